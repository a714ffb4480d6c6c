// The Bulb Slime (boss 23) fights as a charger, with its own catalogue numbers and look, until its own
// behaviour is in the game.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeBulbslime : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeBulbslime)
};

}  // namespace game
