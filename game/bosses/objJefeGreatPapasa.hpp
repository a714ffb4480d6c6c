// The Great Papasa (boss 15) fights as a charger, with its own catalogue numbers and look, until its own
// behaviour is in the game.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeGreatPapasa : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeGreatPapasa)
};

}  // namespace game
