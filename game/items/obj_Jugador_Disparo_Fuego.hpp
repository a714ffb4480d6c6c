// The player's fire shot (obj_Jugador_Disparo_Fuego), which items throw from enemies. Its object type is not
// in the game yet; until it is, one is made only when the type is registered.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// A fire shot at (x, y); answers it, or null while its type is not in the game.
eng::Instance* create_fire_shot(double x, double y);

}  // namespace game
