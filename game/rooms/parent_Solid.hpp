// The solid family: everything that blocks movement (walls, blocks, rocks, water, pits, torches...). The
// movement base, the player's shots and line tests such as the laser turret's beam look at membership
// here; free-position tests look at each instance's own solid flag.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class parent_Solid : public eng::Instance {
public:
    TOWER_OBJECT(parent_Solid)
};

}  // namespace game
