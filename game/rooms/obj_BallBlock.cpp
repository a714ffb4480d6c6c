#include "rooms/obj_BallBlock.hpp"

#include "assets.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

void obj_BallBlock::create() {
    sprite_index = spr::sprBallBlock;
    image_speed = 0;
    image_xscale = 0.75;
    image_yscale = 0.75;
    // In front of the block it sits on, whose box ends at the cell's bottom.
    depth = -(y + 13);
}

void obj_BallBlock::draw() {
    image_xscale = 0.6;
    image_yscale = 0.6;
    eng::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, eng::c_white, 1);
}

}  // namespace game
