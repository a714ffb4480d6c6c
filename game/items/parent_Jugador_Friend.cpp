#include "items/parent_Jugador_Friend.hpp"

#include "engine/core/api.hpp"
#include "engine/core/world.hpp"

namespace game {

eng::Instance* create_companion(double x, double y, eng::ObjIndex type) {
    if (!eng::world().registry().get(type)) return nullptr;
    return eng::instance_create(x, y, type);
}

}  // namespace game
