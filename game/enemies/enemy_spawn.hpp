// Making enemies from catalogue ids, champions, and the Priestslime test.
#pragma once
#include <string_view>

#include "engine/core/types.hpp"
#include "engine/gfx/colour.hpp"

namespace game {

class parent_Enemigo;

// The champion kinds: the body tint and the death effect.
namespace ChampionColor {
constexpr int Red = eng::c_red;          // x4 health
constexpr int Yellow = eng::c_yellow;    // x2 health, x2 damage
constexpr int Green = eng::c_green;      // x2 health; dies into a lit bomb
constexpr int Blue = eng::c_blue;        // x2 health; dies into a copy of itself
constexpr int Orange = eng::c_orange;    // x2 health, x2 damage; dies into three rockets for the player
constexpr int Fuchsia = eng::c_fuchsia;  // x2 health, x2 damage; dies into a heart or a special heart
}  // namespace ChampionColor

// The object type that carries an enemy id in this build: the catalogue's ENEMY_AI, or the walker
// (obj_Skeleton) while that type is not in the game yet. -1 for an id the catalogue does not hold.
eng::ObjIndex enemy_object(double id);

// The creation every creator shares: the enemy's type at (x, y), its ID, its SetupFromCatalogue. It
// stands at full size at once (summons, releases, the blue champion's copy). Null for an unknown id
// (logged).
parent_Enemigo* enemy_create(double x, double y, double id);
// spawn(x, y, id): the same, growing in from a quarter of its size.
parent_Enemigo* spawn(double x, double y, double id);
// The id as a room's enemy list holds it (decimal text).
parent_Enemigo* spawn(double x, double y, std::string_view id);

// Performed as a freshly spawned enemy: with the chance of the floor (every one in the champion
// challenges 0 and 19) it becomes a champion of one of the six kinds, healed to its new maximum.
void mob_become_champion(parent_Enemigo& e);

// Any enemy or boss of id 54 (Priestslime) alive.
bool priestslime_exists();

}  // namespace game
