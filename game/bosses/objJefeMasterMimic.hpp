// The Master Mimic (boss 104) fights as a charger, with its own catalogue numbers and look, until its own
// behaviour is in the game.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeMasterMimic : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeMasterMimic)
};

}  // namespace game
