#include "items/objFleshSoul.hpp"

namespace game {

void flesh_soul_steer(eng::Instance&, double, double) {}
void flesh_soul_set_velocity(eng::Instance&, double, double) {}

}  // namespace game
