/*
 * Shows a still spike cell at the flat hazard depth and leaves smoke when destroyed.
 */
#include "rooms/obj_Pinchos.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "engine/core/api.hpp"
#include "rooms/room_props.hpp"

namespace game {

void obj_Pinchos::create() {
    sprite_index = spr::sprPinchos;
    image_speed = 0;
    depth = kFlatHazardDepth;
}

void obj_Pinchos::destroy() {
    // The position is the cell's corner, so 12 each way reaches the centre; puffs land within 8 of
    // it.
    const double cx = x + 12, cy = y + 12;
    for (int k = 0; k < 4; ++k) {
        const double dx = eng::random_range(-8, 8), dy = eng::random_range(-8, 8);
        const int puff = eng::choose({spr::sprFxSmoke, spr::sprFxSmoke2});
        create_effect(*this, cx + dx, cy + dy, puff, eng::random_range(0.1, 0.4));
    }
}

}  // namespace game
