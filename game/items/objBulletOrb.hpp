// The bullet-nova orb (objBulletOrb): an orb that drifts away from the player and bursts into shots. Its
// object type is not in the game yet; until it is, an orb is made only when the type is registered.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// A nova orb at (x, y) drifting along `dir`; answers it, or null while its type is not in the game.
eng::Instance* create_bullet_orb(double x, double y, double dir);

}  // namespace game
