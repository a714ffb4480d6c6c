// The Dark Murkmaw (boss 101) fights as a charger, with its own catalogue numbers and look, until its own
// behaviour is in the game.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_DarkMurkmaw : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_DarkMurkmaw)
};

}  // namespace game
