/*
 * Destroys each instance within its own creation event.
 */
#include "rooms/obj_Atractor.hpp"

#include "engine/core/api.hpp"

namespace game {

void obj_Atractor::create() {
    eng::instance_destroy(this);
}

}  // namespace game
