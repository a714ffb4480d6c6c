// The Mad Slime (boss 14) fights as a charger, with its own catalogue numbers and look, until its own
// behaviour is in the game.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeMadSlime : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeMadSlime)
};

}  // namespace game
