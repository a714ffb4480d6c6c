// A lit bomb dropped or thrown by the player.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// A lit bomb (objBomb) at (x, y) sliding at (hspeed, vspeed); answers it, or null while the bomb type is not
// registered.
eng::Instance* create_bomb(double x, double y, double hspeed = 0, double vspeed = 0);

}  // namespace game
