// The boss catalogue: for each of the 39 bosses the object type to create, the portrait and name the boss
// introduction shows, the death sound, the hit points scaled to the difficulty and the floor, the pet that
// repeated kills unlock, the contact damage and whether it belongs to the boss rush.
#pragma once
#include <string>

#include "engine/core/types.hpp"
#include "engine/core/value.hpp"

namespace game {

// Field numbers of get_boss.
constexpr int BOSS_OBJECT = 0;
constexpr int BOSS_SPRITE = 1;
constexpr int BOSS_NAME = 2;
constexpr int BOSS_DEATH_SOUND = 3;
constexpr int BOSS_HP = 4;
constexpr int BOSS_PET = 5;
constexpr int BOSS_DAMAGE = 6;
constexpr int BOSS_RUSH_ELIGIBLE = 7;

// Where enemy and boss ids share one number space, a boss id is written as id + BOSS_ID_OFFSET.
constexpr double BOSS_ID_OFFSET = 500;

// The one boss death sound.
constexpr int kBossDeathSound = 50;

// One row of the catalogue, unscaled.
struct BossRow {
    int id;
    const char* name;
    eng::ObjIndex object;
    double hp;  // base hit points, before the scaling
    int pet;    // -1: none
    bool rush;
};

// The row of a boss id, or null for an id that is not a boss.
const BossRow* boss_row(double id);
// Every row, in ascending id order.
const BossRow* boss_rows_begin();
const BossRow* boss_rows_end();

// One field of one boss, read at the moment of the call (the hit points and contact damage follow the
// difficulty, the room, the local companions, the arcade round and the floor's enemy level). An id that is
// not a boss answers the defaults: no object (-1), no portrait, no name, sound 50, base 1 scaled, pet -1,
// the usual damage, not in the rush. Any other field number answers nothing.
eng::Value get_boss(double id, int field);
// The id as its decimal text (the form an enemy list stores); a text that is no number names no boss.
eng::Value get_boss(const std::string& id, int field);

// The difficulty ratio of the scaling: Normal 1.2, Hard 2, Insane 5, anything else 0.
double boss_difficulty_ratio(const std::string& difficulty);

}  // namespace game
