// The Green Slime (boss 4), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_GreenSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_GreenSlime)
};

}  // namespace game
