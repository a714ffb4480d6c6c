/*
 * A still icon that stops its animation and is drawn again over the others in the draw-end pass.
 */
#include "frontend/obj_Menu_Icon_Moneda.hpp"

#include "engine/gfx/draw.hpp"
#include "frontend/road_art.hpp"

namespace game {

obj_Menu_Icon_Moneda::obj_Menu_Icon_Moneda() {
    sprite_index = road_spr::spr_Menu_Icon_Moneda;
}

void obj_Menu_Icon_Moneda::create() {
    image_speed = 0;
}

void obj_Menu_Icon_Moneda::drawEnd() {
    eng::draw_self_now(*this);
}

}  // namespace game
