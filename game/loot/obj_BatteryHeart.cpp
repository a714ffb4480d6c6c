/*
 * Picks the sprite, then leaves the remaining set-up to the shared create_special().
 */
#include "loot/obj_BatteryHeart.hpp"

#include "assets.hpp"
#include "loot/special_hearts.hpp"

namespace game {

void obj_BatteryHeart::create() {
    sprite_index = spr::sprBatteryHeart;
    create_special(HeartKind::Battery);
}

}  // namespace game
