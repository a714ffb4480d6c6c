/*
 * Uses frame 0 of the coin sprite, with a worth of 1.
 */
#include "loot/obj_Moneda.hpp"

#include "assets.hpp"

namespace game {

void obj_Moneda::create() {
    sprite_index = spr::sprMoneda;
    create_coin(1, 0);
}

}  // namespace game
