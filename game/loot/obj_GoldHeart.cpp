/*
 * Picks the sprite, then create_special does the rest for the gold kind.
 */
#include "loot/obj_GoldHeart.hpp"

#include "assets.hpp"
#include "loot/special_hearts.hpp"

namespace game {

void obj_GoldHeart::create() {
    sprite_index = spr::sprGoldHeart;
    create_special(HeartKind::Gold);
}

}  // namespace game
