#include "items/obj_Jugador_Disparo_Fuego.hpp"

#include "core/create_if_known.hpp"
#include "objects.hpp"

namespace game {

eng::Instance* create_fire_shot(double x, double y) {
    return create_if_known(x, y, obj::obj_Jugador_Disparo_Fuego);
}

}  // namespace game
