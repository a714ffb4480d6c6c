// The Gang's return fire (objJefeGangslimeShoot), set off when one of its members is hit. Its object type
// is not in the game yet; until it is, one is made only when the type is registered.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// The Gang's return fire at (x, y); answers it, or null while its type is not in the game.
eng::Instance* create_gangslime_shoot(double x, double y);

}  // namespace game
