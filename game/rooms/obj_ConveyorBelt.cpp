#include "rooms/obj_ConveyorBelt.hpp"

#include "assets.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_ConveyorBelt::create() {
    sprite_index = spr::sprConveyorBelt;
    image_speed = 0.25;
    image_angle = 0;
    depth = kBeltDepth;
}

}  // namespace game
