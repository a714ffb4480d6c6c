/*
 * Picks the sprite, then create_special does the rest for the shield kind.
 */
#include "loot/obj_ShieldHeart.hpp"

#include "assets.hpp"
#include "loot/special_hearts.hpp"

namespace game {

void obj_ShieldHeart::create() {
    sprite_index = spr::sprShieldHeart;
    create_special(HeartKind::Shield);
}

}  // namespace game
