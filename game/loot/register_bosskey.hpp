// The boss-key challenge: its two object types and the mini-boss room's design (its spawn markers and the
// challenge marker, placed after the room set-up so that the marker sees a remembered boss key).
#pragma once
#include "engine/core/registry.hpp"
#include "game.hpp"

namespace game {

void register_bosskey_objects(eng::Registry& reg);
void install_bosskey_rooms(RoomTable& rooms);

// Where the mini-boss room places the challenge marker (the mini-boss appears there).
constexpr double kBosskeyMarkerX = 312, kBosskeyMarkerY = 168;

}  // namespace game
