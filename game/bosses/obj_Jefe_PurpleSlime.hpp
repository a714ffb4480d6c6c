// The Purple Slime (boss 2), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_PurpleSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_PurpleSlime)
};

}  // namespace game
