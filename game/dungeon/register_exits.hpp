// The floor exits and the boss introduction: their object types, and where the rooms place them (the
// stairs in the boss arenas, the trapdoor in the start room, the introduction's four instances).
#pragma once
#include "engine/core/registry.hpp"
#include "game.hpp"

namespace game {

void register_exit_objects(eng::Registry& reg);
void install_exit_rooms(RoomTable& rooms);

// Where the rooms place them.
constexpr double kStairsX = 400, kStairsY = 162;
constexpr double kTrapdoorX = 396, kTrapdoorY = 132;
// The introduction's view is 480 x 270 from (75, 32): the two portraits stand 100 pixels either side of its
// middle, the player's drawn three times its size and the boss's one and a half times.
constexpr double kIntroPlayerX = 215, kIntroBossX = 415, kIntroPortraitY = 190;
constexpr double kIntroPlayerScale = 3, kIntroBossScale = 1.5;

}  // namespace game
