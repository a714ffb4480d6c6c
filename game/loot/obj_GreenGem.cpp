/*
 * Shares the coin sprite, where frame 2 shows a gem worth 10.
 */
#include "loot/obj_GreenGem.hpp"

#include "assets.hpp"

namespace game {

void obj_GreenGem::create() {
    sprite_index = spr::sprMoneda;
    create_coin(10, 2);
}

}  // namespace game
