// Registers the object types of the core runtime that this build has.
#pragma once
#include "engine/core/registry.hpp"

namespace game {

void register_core_objects(eng::Registry& reg);

}  // namespace game
