// The Black Slime (boss 6), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_RealBlackSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_RealBlackSlime)
};

}  // namespace game
