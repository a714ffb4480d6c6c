// The player's object types (the player, its shots, the gamepad controller and the two sticks) and the
// instances it places in the run's first room.
#pragma once
#include <string>

#include "engine/core/registry.hpp"
#include "game.hpp"

namespace game {

void register_player_objects(eng::Registry& reg);
// The player and the two sticks stand in room_RunStart (after the floor controller); the gamepad controller
// is made by the logo room, once for the whole program.
void install_player_rooms(RoomTable& rooms);
// The run's camera stands in room_RunStart beside the player (when nobody has placed it there).
void install_run_camera(RoomTable& rooms);
// The developer run: the logo room, after its boot, starts a run of `mode` (a normal run by default) with
// `character` on "Normal", on a fresh map seed.
void install_developer_run(RoomTable& rooms, double character, const std::string& mode = "Normal");

// Where the sticks rest on the interface layer.
constexpr double kMoveStickX = 80, kMoveStickY = 280, kFireStickX = 560, kFireStickY = 280;

}  // namespace game
