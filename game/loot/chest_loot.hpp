// The loot tables of the six small chests. Each runs as the opening chest and makes its pickups at the
// chest's position, where they hop out and wait out their no-collect time (experience orbs spring away);
// every roll is uniform over the table's outcomes.
#pragma once
#include <string_view>

#include "engine/core/instance.hpp"

namespace game {

// 16 outcomes: 3 two full hearts, 5 a key or a bomb (even odds), 3 two coins, 1 five coins, 1 each a time,
// skull, shield and gold heart.
void chp_mini(eng::Instance& chest);
// 11 outcomes: 2 each a time, skull, shield, gold and battery heart; 1 two hearts, each a time, skull or
// shield heart.
void chp_blue(eng::Instance& chest);
// One or two gold hearts (even odds).
void chp_gold(eng::Instance& chest);
// 6 to 10 experience orbs worth 5 each.
void chp_experience(eng::Instance& chest);
// One key (2/3) or two (1/3).
void chp_keys(eng::Instance& chest);
// One bomb pickup (2/3) or two (1/3).
void chp_bombs(eng::Instance& chest);

// Runs the loot table named `pool` ("chp_mini" ... "chp_bombs") as `chest`; an unknown name is logged and
// spills nothing.
void run_chest_loot(std::string_view pool, eng::Instance& chest);

}  // namespace game
