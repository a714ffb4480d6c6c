// The room layouts and furniture for the game's registry and room table: their object types, the shells of
// the floor's rooms, and their sprites.
#pragma once
#include "engine/core/registry.hpp"
#include "game.hpp"

namespace game {

void register_rooms_objects(eng::Registry& reg);

// The shell of every room a floor cell, a boss fight or an arena leads to (floor, walls, corners, ceiling and
// the invisible blocks that stop movement at the walls), put first in each room's placements: the shell is
// made before the room controller's own reseed, so its draws never shift the layout's, and since the room
// transition reseeds from the cell just before it enters the room, a revisited room shows the same floor.
void install_room_shells(RoomTable& rooms);

// Where the four doors of a room stand: the middle cell of each side of the wall ring.
struct DoorPlaces {
    double up_x, up_y, down_x, down_y, left_x, left_y, right_x, right_y;
};
DoorPlaces room_door_places(int room);
// Whether a room's shell is the big one (13 x 7 cells inside its walls) or the normal one (11 x 5).
bool room_has_big_shell(int room);

}  // namespace game
