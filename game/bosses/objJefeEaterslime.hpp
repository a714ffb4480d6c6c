// The Eater Slime (boss 26) fights as a charger, with its own catalogue numbers and look, until its own
// behaviour is in the game.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeEaterslime : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeEaterslime)
};

}  // namespace game
