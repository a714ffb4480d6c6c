// The Glow Slime (boss 10), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_GlowSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_GlowSlime)

    // The Glow Slime heals from the player's shots while it regenerates. As a charger it never does.
    bool regenerating() const { return false; }
};

}  // namespace game
