// The flesh soul (objFleshSoul): the tenth character's companion, steered by the fire orders in place of
// shots. Its object type is not in the game yet; until it is, the steering changes nothing.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// The soul's velocity changed by (dh, dv) times its own acceleration.
void flesh_soul_steer(eng::Instance& soul, double dh, double dv);
// The soul's velocity set outright.
void flesh_soul_set_velocity(eng::Instance& soul, double vh, double vv);

}  // namespace game
