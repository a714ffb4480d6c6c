#include "items/obj_Jugador_Disparo_Laser.hpp"

namespace game {

void set_laser_parent(eng::Instance&, double) {}

}  // namespace game
