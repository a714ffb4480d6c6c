// The enemy catalogue: the statistics of the 74 enemy kinds (ids 0 to 73), each carried out by one of the
// 19 enemy object types. `get_enemy(id, field)` answers one field of one kind.
//
// Hit points and contact damage come back scaled to the run (difficulty, the floor type's enemy level, the
// co-op companions and, in the arcade arena, the round); every other field is a constant of the kind, but
// for the random speed of the ghost rival (65) and the death sounds of the kinds that have several, which
// are drawn afresh at every call.
#pragma once
#include <string_view>

namespace game {

constexpr int ENEMY_AI = 0;         // behaviour object type (object index 119 to 137)
constexpr int ENEMY_HP = 1;         // hit points, scaled, not rounded
constexpr int ENEMY_SPEED = 2;      // walking speed, pixels per frame
constexpr int ENEMY_DAMAGE = 3;     // contact damage in half hearts, scaled
constexpr int ENEMY_SPRITE_UP = 4;  // walking sprites of the four-direction kinds
constexpr int ENEMY_SPRITE_DOWN = 5;
constexpr int ENEMY_SPRITE_LEFT = 6;
constexpr int ENEMY_SPRITE_RIGHT = 7;
constexpr int ENEMY_SPRITE = 8;      // body sprite of the kinds that do not turn
constexpr int ENEMY_SPRITE_DIE = 9;  // death splash
constexpr int ENEMY_SPRITE_LEFTOVER = 10;
constexpr int ENEMY_BLOOD_COLOUR = 11;
constexpr int ENEMY_SPRITE_GUTS = 12;
constexpr int ENEMY_SUMMONER = 13;     // enemy id summoned periodically, -1 none
constexpr int ENEMY_SUMMON_TIME = 14;  // summon period in frames, -1 none
constexpr int ENEMY_FRICTION = 15;     // push strength between touching entities
constexpr int ENEMY_CHARGER = 16;
constexpr int ENEMY_DEATH_SOUND = 17;
constexpr int ENEMY_COUNT = 18;     // 12 for every id: random basic enemies are 0 to 12
constexpr int ENEMY_TELEPORT = 19;  // frames to a caster's first teleport
constexpr int ENEMY_SHOOT = 20;     // frames to a caster's first cast
constexpr int ENEMY_PET = 21;       // pet unlocked by killing the kind, -1 none
constexpr int ENEMY_TARGET_PLAYER = 22;
constexpr int ENEMY_ACTION_COLOR = 23;
constexpr int ENEMY_ACTION_TIME = 24;
constexpr int ENEMY_IMMUNE = 25;

constexpr int kEnemyKinds = 74;

// A field of a kind. A field the kind has no value for (a walking sprite of a kind that does not turn,
// the teleport time of a kind that does not teleport), and every field of an id outside the table, answers
// -1, except the fields whose default applies to every id (ENEMY_COUNT, ENEMY_PET ...).
double get_enemy(double id, int field);
// The same with the id as room enemy lists hold it (its decimal text); a text that is no number reads as
// an id outside the table.
double get_enemy(std::string_view id, int field);
// Whether an id names a kind of the table.
bool enemy_kind_known(double id);

// The scaling factors, as the catalogue applies them (exposed for the arcade and the tests):
// 1 Normal, 2 Hard, 5 Insane.
double enemy_difficulty_ratio();
// The current floor type's enemy level.
double enemy_level();

}  // namespace game
