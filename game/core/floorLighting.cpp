#include "core/floorLighting.hpp"

#include "assets.hpp"
#include "core/control.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "rooms_index.hpp"

namespace game {

// Below the instances of the room (their depth follows their height in the room), above the floor.
void floorLighting::create() {
    depth = 9000;
}

void floorLighting::draw() {
    const int room = eng::room();
    if (room == rm::room_Arcade || room == rm::room_Rush || is_front_end_room(room) || is_large_arena(room))
        return;
    if (room == rm::room_Bigger)
        eng::draw_sprite_ext(spr::sprFloorLightingBigger, 0, 156, 83, 1, 1, 0, 0xFFFFFF, 0.6);
    else
        eng::draw_sprite_ext(spr::sprFloorLighting, 0, eng::view().x, eng::view().y, 1, 1, 0, 0xFFFFFF, 0.6);
}

}  // namespace game
