// The Aqua Slime (boss 9), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_AquaSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_AquaSlime)
};

}  // namespace game
