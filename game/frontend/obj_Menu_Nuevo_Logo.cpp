/*
 * Draws the logo in the draw-end step with an offset computed from the clock, so no position is
 * stored or changed.
 */
#include "frontend/obj_Menu_Nuevo_Logo.hpp"

#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

obj_Menu_Nuevo_Logo::obj_Menu_Nuevo_Logo() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Logo");
}

double obj_Menu_Nuevo_Logo::bob() {
    const double t = eng::current_time_ms() / 1000;
    // At t = 0.3 the sine is 1 and the offset 2; at t = 0.9 it is -2.
    return 2 * std::sin(2 * M_PI * t / 1.2);
}

void obj_Menu_Nuevo_Logo::drawEnd() {
    if (sprite_index < 0) return;
    eng::draw_sprite_ext(sprite_index, image_index, x, y + bob(), 1, 1, 0, eng::c_white, 1);
}

}  // namespace game
