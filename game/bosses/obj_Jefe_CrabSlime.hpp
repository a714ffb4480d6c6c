// The Crab Slime (boss 29), a walker of the charging family: it never winds up or dashes.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_CrabSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_CrabSlime)
};

}  // namespace game
