// The breakable kind: what the player's shots, the player's lasers and the laser turret break on touch
// (pots; rocks and bone piles are not of it and stop shots).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class parent_Destruible : public eng::Instance {
public:
    TOWER_OBJECT(parent_Destruible)
};

}  // namespace game
