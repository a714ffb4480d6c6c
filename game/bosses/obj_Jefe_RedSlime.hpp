// The Red Slime (boss 5), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_RedSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_RedSlime)
};

}  // namespace game
