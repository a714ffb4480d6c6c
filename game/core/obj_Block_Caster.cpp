/*
 * Destroys each instance within its own create event.
 */
#include "core/obj_Block_Caster.hpp"

#include "engine/core/api.hpp"

namespace game {

void obj_Block_Caster::create() {
    eng::instance_destroy(this);
}

}  // namespace game
