// The Shadow Slime (boss 11), a charger of the slime family.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_ShadowSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_ShadowSlime)
};

}  // namespace game
