/*
 * Picks the sprite, then create_special does the rest for the time kind.
 */
#include "loot/obj_TimeHeart.hpp"

#include "assets.hpp"
#include "loot/special_hearts.hpp"

namespace game {

void obj_TimeHeart::create() {
    sprite_index = spr::sprTimeHeart;
    create_special(HeartKind::Time);
}

}  // namespace game
