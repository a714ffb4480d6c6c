/*
 * Picks the sprite, then passes its worth of 5 to create_coin().
 */
#include "loot/obj_BlueGem.hpp"

#include "assets.hpp"

namespace game {

void obj_BlueGem::create() {
    sprite_index = spr::sprMoneda;
    create_coin(5, 1);
}

}  // namespace game
