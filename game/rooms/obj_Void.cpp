/*
 * Starts the pit cell, then joins it to its neighbours on alarm 0.
 */
#include "rooms/obj_Void.hpp"

#include "assets.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Void::create() {
    sprite_index = spr::sprVoid;
    start_body_cell(*this);
}

void obj_Void::alarmEvent(int n) {
    if (n == 0) join_body_cell(*this);
}

}  // namespace game
