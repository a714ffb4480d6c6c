/*
 * Removes every new instance as soon as it is created.
 */
#include "core/obj_Light_Environment.hpp"

#include "engine/core/api.hpp"

namespace game {

void obj_Light_Environment::create() {
    eng::instance_destroy(this);
}

}  // namespace game
