/*
 * Draws a flyer's body by hand to make it half clear, and gives each draw of its top speed a
 * random value; movement is left to EnemyFlyer.
 */
#include "enemies/obj_Shadow_Spawn.hpp"

#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

double obj_Shadow_Spawn::draw_top_speed() {
    return eng::random_range(0.75, 1.75);
}

void obj_Shadow_Spawn::draw() {
    draw_shadow();
    int tint = image_blend;
    if (frozen()) tint = kFrozenGrey;
    // Tested last so that it wins: a frozen champion keeps its champion colour instead of the
    // grey.
    if (champion_xscale > 1) tint = champion_color;
    const int body = body_sprite();
    if (body >= 0) {
        const double sx = champion_xscale * xscale * image_xscale,
                     sy = champion_yscale * yscale * image_yscale;
        eng::draw_sprite_ext(body, image_index, x, y, sx, sy, image_angle, tint, 0.5);
        if (flashing()) eng::draw_sprite_flat(body, image_index, x, y, sx, sy, image_angle, flash_colour, 1);
    }
    parent_Enemigo::draw();
}

}  // namespace game
