// The Glow Slime (boss 10), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_GlowSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_GlowSlime)
};

}  // namespace game
