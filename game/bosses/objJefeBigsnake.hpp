// The Big Snake (boss 25) fights as a charger, with its own catalogue numbers and look, until its own
// behaviour is in the game.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeBigsnake : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeBigsnake)
};

}  // namespace game
