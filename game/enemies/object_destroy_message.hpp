// The message that tells the guests of an online game that an enemy projectile or leftover is gone.
#pragma once
#include <string>

#include "engine/core/types.hpp"

namespace game {

// Online, on the host: "objectDestroy" with the net id and object index of the instance that is gone, so
// the guests remove their copy. Offline or on a guest: nothing.
void send_object_destroy(const std::string& netid, eng::ObjIndex object);

}  // namespace game
