// A player character's flash: the short tint a player character shows when it gains something (an
// experience orb taken) or is struck.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// Starts the flash of `who` (its timer 2) for `frames`, unless it already runs. The local player obj_Jugador
// and a partner's avatar obj_Jugador_Networking also take `colour` as their flashColor; a local companion
// keeps its own colour.
void player_flash(eng::Instance& who, double frames, int colour);

}  // namespace game
