/*
 * Sets the ice's still sprite and the shared ice depth at creation.
 */
#include "rooms/obj_Hielo.hpp"

#include "assets.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Hielo::create() {
    sprite_index = spr::sprHielo;
    image_speed = 0;
    depth = kIceDepth;
}

}  // namespace game
