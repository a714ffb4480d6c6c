// Registers the loot's object types: the pickup base and the fourteen pickups, the experience orb, the bomb
// and the blast, with their collision events.
#pragma once
#include "engine/core/registry.hpp"

namespace game {

void register_loot_objects(eng::Registry& reg);

}  // namespace game
