/*
 * An animated icon, four steps a frame at speed 0.25, drawn again in the draw-end pass.
 */
#include "frontend/obj_Menu_Icon_Time.hpp"

#include "engine/gfx/draw.hpp"
#include "frontend/road_art.hpp"

namespace game {

obj_Menu_Icon_Time::obj_Menu_Icon_Time() {
    sprite_index = road_spr::spr_Menu_Icon_Time;
}

void obj_Menu_Icon_Time::create() {
    image_speed = 0.25;
}

void obj_Menu_Icon_Time::drawEnd() {
    eng::draw_self_now(*this);
}

}  // namespace game
