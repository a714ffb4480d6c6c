#include "items/obj_Jugador_Disparo_Fuego.hpp"

#include "engine/core/api.hpp"
#include "engine/core/world.hpp"
#include "objects.hpp"

namespace game {

eng::Instance* create_fire_shot(double x, double y) {
    if (!eng::world().registry().get(obj::obj_Jugador_Disparo_Fuego)) return nullptr;
    return eng::instance_create(x, y, obj::obj_Jugador_Disparo_Fuego);
}

}  // namespace game
