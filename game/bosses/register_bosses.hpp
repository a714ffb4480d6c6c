// The boss code's object types, sprites and sounds.
#pragma once
#include "engine/core/registry.hpp"

namespace game {

// parent_Jefe and the 38 boss types.
void register_boss_objects(eng::Registry& reg);
// Paints the bosses' sprites and makes their sounds (once per program).
void install_bosses();

}  // namespace game
