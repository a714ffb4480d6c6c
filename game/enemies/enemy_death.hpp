// The death of an enemy: what every removal of an enemy instance pays out, and the effects a co-op guest
// replays for an enemy the host reported dead.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

class parent_Enemigo;

// Runs in the destroy event of every enemy (and first in a boss's): the pet kill counter, the co-op
// report, the player's on-kill items and pet abilities, sounds and effects, the champion's death effect,
// then experience, loot, keys and bombs (none with item 160, none for no_drops, none in the boss cell),
// and the Mob Doctor and Mob Thief rolls.
void enemy_death(parent_Enemigo& e);

// The effects alone of a death at `at` (its position and box): sounds, shake, sparks, splats, chunks and
// the gore of the kind's shape. `boss` says that `id` is a boss id (a guest's proxy of a boss): its sound
// comes from the boss catalogue and it bleeds the common way. Answers 0 when the quality level is 0
// (nothing is shown or played), else 1.
double enemy_perform_death_fx(double id, eng::Instance& at, bool boss = false);

// The effects of step 14 of the death (flash, sparks, splats, chunks) at an instance's box, tinted with
// `blood`; nothing at quality level 0.
void enemy_death_sparks(eng::Instance& at, int blood);

}  // namespace game
