// The challenge catalogue: the 20 challenges (ids 0 to 19), each a normal tower run with changed rules.
//
// The query form `get_challenge(id, word)` answers "name" (text 6700 + 2 * id), "description" (text
// 6701 + 2 * id) or "basement" (1 when the challenge is won at the end of the basement, 0 at the top of the
// tower); any other word answers -1; ids outside 0..19 have empty texts and basement 0.
// The apply form `get_challenge(id, -1, 1)`, run by the floor controller while it sets up every floor of a
// challenge run, records the running challenge, changes the floor about to grow and, on the first floor,
// puts the run's starting goods in place (the items into global.Challenge_Items for the player's set-up).
//
// Every call of either form first empties global.Challenge_Items, so no call may come between the first
// floor's set-up and the player's set-up.
#pragma once
#include <string_view>

#include "engine/core/value.hpp"

namespace game {

constexpr int LANG_CHALLENGE_NAME = 6700;
constexpr int LANG_CHALLENGE_DESCRIPTION = 6701;

eng::Value get_challenge(double id, std::string_view word);
// The apply form (apply 1); with any other third value only the clearing happens. Answers -1.
double get_challenge(double id, double field, double apply);

}  // namespace game
