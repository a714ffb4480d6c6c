/*
 * Sets a still sprite, solidity and low opacity at creation.
 */
#include "rooms/obj_Block.hpp"

#include "assets.hpp"

namespace game {

void obj_Block::create() {
    sprite_index = spr::sprBlock;
    image_speed = 0;
    solid = true;
    image_alpha = 0.2;
}

}  // namespace game
