// The Orange Slime (boss 3), a bouncing boss: each body that dies splits into two smaller ones while its
// Expansion is above 0, 63 bodies in a fight (see bounce_boss.hpp).
#pragma once
#include "bosses/bounce_boss.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_OrangeSlime : public BounceBoss {
public:
    TOWER_OBJECT(obj_Jefe_OrangeSlime)

protected:
    bool splits() const override { return true; }
    bool grows() const override { return false; }
    bool has_shadow() const override { return true; }
};

}  // namespace game
