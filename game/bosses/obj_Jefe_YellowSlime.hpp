// The Yellow Slime (boss 7), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_YellowSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_YellowSlime)
};

}  // namespace game
