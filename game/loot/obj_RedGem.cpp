/*
 * Shares the coin sprite, where frame 3 shows a gem worth 20.
 */
#include "loot/obj_RedGem.hpp"

#include "assets.hpp"

namespace game {

void obj_RedGem::create() {
    sprite_index = spr::sprMoneda;
    create_coin(20, 3);
}

}  // namespace game
