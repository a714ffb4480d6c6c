// The enemy code's object types, sprites and sounds.
#pragma once
#include "engine/core/registry.hpp"
#include "game.hpp"

namespace game {

// parent_Enemigo, the enemy types built so far, and the enemy projectiles and hazards.
void register_enemy_objects(eng::Registry& reg);
// Paints the enemies' sprites and makes their sounds (once per program).
void install_enemies();
// The enemies' own placements in the floor's rooms: the thief slime of room_Challenge.
void install_enemy_rooms(RoomTable& rooms);

}  // namespace game
