/*
 * An animated icon, changing frame every five steps at speed 0.2, and drawn again in the draw-end
 * pass.
 */
#include "frontend/obj_Menu_Icon_ModoTorre.hpp"

#include "engine/gfx/draw.hpp"
#include "frontend/road_art.hpp"

namespace game {

obj_Menu_Icon_ModoTorre::obj_Menu_Icon_ModoTorre() {
    sprite_index = road_spr::spr_Menu_Icon_ModoTorre;
}

void obj_Menu_Icon_ModoTorre::create() {
    image_speed = 0.2;
}

void obj_Menu_Icon_ModoTorre::drawEnd() {
    eng::draw_self_now(*this);
}

}  // namespace game
