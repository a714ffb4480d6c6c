/*
 * Gives the bumper a still sprite and stands it on the floor.
 */
#include "rooms/obj_Rebotador.hpp"

#include "assets.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Rebotador::create() {
    sprite_index = spr::sprRebotador;
    image_speed = 0;
    stand_on_floor(*this);
}

}  // namespace game
