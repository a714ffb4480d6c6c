// The arcade round table: which enemy each spawn of an arcade round is.
#pragma once
#include "bosses/boss_catalogue.hpp"  // BOSS_ID_OFFSET: enemy and boss ids in one number space

namespace game {

// One combined id for a spawn of `round`, drawn with equal chance among the round's entries (an entry
// listed twice is twice as likely). Rounds 39 to 500 draw from round 38's list; from round 501 on every
// spawn is the tower's ruler (599). A round below 0 reads as round 0.
double get_arcade_enemy(double round);

}  // namespace game
