// The Ghost Murkmaw (boss 20), a charger of the slime family that dashes at 3 pixels per frame.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_GhostMurkmaw : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_GhostMurkmaw)
};

}  // namespace game
