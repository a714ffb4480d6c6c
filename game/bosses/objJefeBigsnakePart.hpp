// A body segment of the Big Snake (objJefeBigsnakePart). The segment object type is not in the game yet:
// the Big Snake fights as a charger without segments, so no segment is ever shielded by its head.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// The segment absorbs the player's shots while the head it belongs to (its hitParent) still lives. False
// while the segment type is not in the game.
bool snake_part_shielded(const eng::Instance& part);

}  // namespace game
