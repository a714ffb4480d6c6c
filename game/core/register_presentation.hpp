// The object types of the core presentation (movement family, fades, camera, effects, notices), for the
// game's registry.
#pragma once
#include "engine/core/registry.hpp"

namespace game {

void register_core_presentation(eng::Registry& reg);

}  // namespace game
