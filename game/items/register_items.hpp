// The object types of the item catalogue's module, for the game's registry.
#pragma once
#include "engine/core/registry.hpp"

namespace game {

void register_item_objects(eng::Registry& reg);

}  // namespace game
