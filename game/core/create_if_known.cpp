/*
 * Looks the type up in the current world's registry first, so an unregistered type never reaches
 * the world's create call.
 */
#include "core/create_if_known.hpp"

#include "engine/core/api.hpp"
#include "engine/core/world.hpp"

namespace game {

eng::Instance* create_if_known(double x, double y, eng::ObjIndex type) {
    eng::World* w = eng::current_world();
    if (!w || !w->registry().get(type)) return nullptr;
    return w->create(x, y, type);
}

}  // namespace game
