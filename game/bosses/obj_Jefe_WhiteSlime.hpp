// The White Slime (boss 8), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_WhiteSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_WhiteSlime)
};

}  // namespace game
