// Making an instance of an object type that may not be in the game yet: without its type registered in the
// current world nothing is made and nothing is logged.
#pragma once
#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"

namespace game {

// An instance of `type` at (x, y), or null when there is no world or the type is not registered.
eng::Instance* create_if_known(double x, double y, eng::ObjIndex type);

}  // namespace game
