// The floor code's object types and the rooms a floor leads to, for the game's registry and room table.
#pragma once
#include "engine/core/registry.hpp"
#include "game.hpp"

namespace game {

void register_dungeon_objects(eng::Registry& reg);
// The start room, the fight rooms, the special rooms, the shops, the boss rooms and the boss introduction,
// and the floor controller's place in room_RunStart.
void install_dungeon_rooms(RoomTable& rooms);

}  // namespace game
