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
constexpr double kIntroPlayerX = 232, kIntroBossX = 408, kIntroPortraitY = 186;
constexpr double kIntroPlayerScale = 3;

}  // namespace game
