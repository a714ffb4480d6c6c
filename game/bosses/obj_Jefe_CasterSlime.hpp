// The Caster Slime (boss 31), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_CasterSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_CasterSlime)
};

}  // namespace game
