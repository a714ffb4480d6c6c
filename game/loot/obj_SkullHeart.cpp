/*
 * Picks the sprite, then create_special does the rest for the skull kind.
 */
#include "loot/obj_SkullHeart.hpp"

#include "assets.hpp"
#include "loot/special_hearts.hpp"

namespace game {

void obj_SkullHeart::create() {
    sprite_index = spr::sprSkullHeart;
    create_special(HeartKind::Skull);
}

}  // namespace game
