/*
 * Step grows and fades the sprite, and draw then overwrites its position, so where it was created
 * does not matter.
 */
#include "core/fx_Sprite_Grow.hpp"

#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

void fx_Sprite_Grow::create() {
    image_xscale = 1;
    image_yscale = 1;
    image_alpha = 1;
}

void fx_Sprite_Grow::step() {
    image_xscale += 0.25;
    image_yscale += 0.25;
    // 40 steps use up the opacity, by which time the scale has reached 11.
    image_alpha -= 0.025;
    if (image_alpha <= 0) eng::instance_destroy(this);
}

void fx_Sprite_Grow::draw() {
    const eng::View& v = eng::view();
    x = v.x + v.w / 2;
    y = v.y + v.h / 2;
    eng::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, image_blend,
                         image_alpha);
}

}  // namespace game
