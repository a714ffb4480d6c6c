#include "rooms/obj_Pinchos.hpp"

#include "assets.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Pinchos::create() {
    sprite_index = spr::sprPinchos;
    image_speed = 0;
    depth = kFlatHazardDepth;
}

}  // namespace game
