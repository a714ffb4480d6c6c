// The rooms' own sprites: the floor and wall tile sheets with a look per floor type, the floor, wall,
// corner, water and ceiling looks the floor catalogue names, the pit, and the furniture and props a layout
// places. All are painted by our code at start-up.
#pragma once
#include <vector>

#include "engine/gfx/image.hpp"

namespace game {

// How many floor variants (frames of the floor look) each floor type has, 1 to 16.
int floor_variant_count(int type);

struct RoomSprite {
    int index = -1;
    int frames = 1, w = 24, h = 24;
    double xorig = 0, yorig = 0;
    int bbox_left = 0, bbox_top = 0, bbox_right = 23, bbox_bottom = 23;
    double speed = 1;
};
// Every sprite this module paints.
const std::vector<RoomSprite>& room_sprites();
// The sprite bank entries with their geometry only (no pixels): enough for every rule and test.
void register_room_sprite_geometry();
// The entries with their painted frames.
void register_room_sprites();
// The furniture's sounds (each unless another module made it first).
void register_room_sounds();
// One painted frame.
eng::Image paint_room_frame(int index, int frame);

}  // namespace game
