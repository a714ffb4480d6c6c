#include "rooms/obj_Decoracion.hpp"

#include "assets.hpp"

namespace game {

void obj_Decoracion::create() {
    sprite_index = spr::sprDecoracion;
    image_index = 0;
    image_speed = 0;
}

}  // namespace game
