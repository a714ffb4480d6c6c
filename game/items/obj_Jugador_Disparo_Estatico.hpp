// The static orb (obj_Jugador_Disparo_Estatico): a shot that hovers around the player and is steered by the
// fire orders. Its object type is not in the game yet; until it is, the steering changes nothing.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// The orb's velocity changed by (dh, dv) times its own acceleration.
void static_orb_steer(eng::Instance& orb, double dh, double dv);
// The orb's velocity set outright.
void static_orb_set_velocity(eng::Instance& orb, double vh, double vv);

}  // namespace game
