/*
 * Looks the portrait up in the boss catalogue, leaving sprite_index as it was when the entry is
 * not a number.
 */
#include "dungeon/transicion_Jefe.hpp"

#include "bosses/boss_catalogue.hpp"
#include "dungeon/control_Dungeon.hpp"

namespace game {

void transicion_Jefe::create() {
    control_Dungeon* d = dungeon();
    eng::Value portrait = get_boss(d ? d->Dungeon_Boss : -1, BOSS_SPRITE);
    if (portrait.is_number()) sprite_index = int(portrait.num());
    image_speed = 0.2;
}

}  // namespace game
