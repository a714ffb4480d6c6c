// What the boss code makes of other subsystems' things: the experience orbs (pickups) and the floor spikes
// (room furniture). Every such access goes through this one file, so each link is made in one place; the
// counts let tests see what was asked for.
#pragma once
#include "engine/core/instance.hpp"

namespace game::boss_link {

// An experience orb (objExperienceOrb) at (x, y).
void experience_orb(double x, double y);
// A floor spike (obj_Pinchos_Suelo) at (x, y) that rises after `rise_after` frames and vanishes once fully
// risen; answers it.
eng::Instance* rising_floor_spike(double x, double y, double rise_after);

// How many of each were asked for; tests read them.
struct StandIns {
    int experience_orbs = 0;
    int floor_spikes = 0;
};
StandIns& stand_ins();

}  // namespace game::boss_link
