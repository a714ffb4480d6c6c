// The Aqua Slime (boss 9), a charger that heals while the player keeps away: each step, while the gap
// between its collision box and the player's is more than 128 pixels and the player lacks the Aqua Slime
// pet, it regains 1 HP (up to its maximum) with a healing sparkle. It makes the aura
// (obj_Jefe_AquaSlime_Aura) that shows the range. The regeneration does not wait for the spawn freeze and
// runs through the pause.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_AquaSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_AquaSlime)
    static constexpr double kRange = 128;

    void create() override;
    void step() override;
};

}  // namespace game
