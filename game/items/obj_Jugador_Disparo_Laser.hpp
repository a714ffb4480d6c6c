// The laser beam (obj_Jugador_Disparo_Laser): a beam that follows the player who fired it. Its object type
// is not in the game yet; until it is, the beam keeps no owner.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// The beam's owner (its field Parent): the instance id of the player who fired it.
void set_laser_parent(eng::Instance& beam, double parent);

}  // namespace game
