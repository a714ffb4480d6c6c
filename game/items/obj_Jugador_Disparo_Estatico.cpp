#include "items/obj_Jugador_Disparo_Estatico.hpp"

namespace game {

void static_orb_steer(eng::Instance&, double, double) {}
void static_orb_set_velocity(eng::Instance&, double, double) {}

}  // namespace game
