/*
 * An animated icon, about seven steps a frame at speed 0.15.
 */
#include "frontend/obj_Menu_Icon_Objetos.hpp"

#include "engine/gfx/draw.hpp"
#include "frontend/road_art.hpp"

namespace game {

obj_Menu_Icon_Objetos::obj_Menu_Icon_Objetos() {
    sprite_index = road_spr::spr_Menu_Icon_Objetos;
}

void obj_Menu_Icon_Objetos::create() {
    image_speed = 0.15;
    image_index = 0;
    // A low depth is drawn late, so it is also in front during the normal pass.
    depth = -1000;
}

void obj_Menu_Icon_Objetos::drawEnd() {
    eng::draw_self_now(*this);
}

}  // namespace game
