#include "rooms/obj_Decoracion.hpp"

#include "assets.hpp"

namespace game {

// The frame is the one the design placed it with (0 unless it says otherwise).
void obj_Decoracion::create() {
    sprite_index = spr::sprDecoracion;
    image_speed = 0;
}

}  // namespace game
