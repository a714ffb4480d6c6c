// What the boss code reaches outside itself and that another issue owns: the experience orbs (pickups),
// the floor spikes (room furniture). Every such access goes through this one file, so each link is made in
// one place and the owner of the real thing replaces the body here.
#pragma once
#include "engine/core/instance.hpp"

namespace game::boss_link {

// An experience orb (objExperienceOrb) at (x, y), made when its type is in the game.
void experience_orb(double x, double y);
// A floor spike (obj_Pinchos_Suelo) at (x, y) that rises after `rise_after` frames and vanishes once fully
// risen; answers it, or null while its type is not in the game.
eng::Instance* rising_floor_spike(double x, double y, double rise_after);

// What the links whose owners are not in the build yet did; tests read them.
struct StandIns {
    int experience_orbs = 0;
    int floor_spikes = 0;
};
StandIns& stand_ins();

}  // namespace game::boss_link
