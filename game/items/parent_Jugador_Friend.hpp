// The player's companions (the children of parent_Jugador_Friend: the Cthulhu friends and the others). Their
// object types are not in the game yet; until they are, a companion is made only when its type is
// registered.
#pragma once
#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"

namespace game {

// A companion of the given type at (x, y); answers it, or null while its type is not in the game.
eng::Instance* create_companion(double x, double y, eng::ObjIndex type);

}  // namespace game
