/*
 * Passing false keeps create_heart from rolling for a half-heart swap.
 */
#include "loot/obj_HalfHeart.hpp"

#include "assets.hpp"

namespace game {

void obj_HalfHeart::create() {
    sprite_index = spr::sprHalfHeart;
    create_heart(false);
}

}  // namespace game
