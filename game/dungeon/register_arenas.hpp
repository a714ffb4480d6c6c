// The arenas of the arcade and the boss rush: their controllers' types, and what the two rooms hold besides
// their shell and spawn markers (the controller pedestal, the reward pedestal, the arcade's heart stand).
#pragma once
#include "engine/core/registry.hpp"
#include "game.hpp"

namespace game {

void register_arena_objects(eng::Registry& reg);
void install_arena_rooms(RoomTable& rooms);

// Where the arenas place their pedestals: the controller on the floor's bottom row, the reward pedestal on
// its top row, both on the middle column; the arcade's heart stand on the bottom row to the right.
constexpr double kArenaPedestalX = 312, kArenaPedestalY = 228;
constexpr double kArenaRewardX = 312, kArenaRewardY = 96;
constexpr double kArcadeHeartStandX = 396, kArcadeHeartStandY = 228;

}  // namespace game
