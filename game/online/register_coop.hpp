// The co-op proxies' object types: the partner's avatar, the guest's copies of the host's enemies and of its
// rockets and companions. Registered after the player types (the avatar is a parent_Jugador).
#pragma once
#include "engine/core/registry.hpp"

namespace game {

void register_coop_objects(eng::Registry& reg);

}  // namespace game
