// The Gigadusa (boss 12), a charger of the slime family that dashes at 3 pixels per frame.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeGigadusa : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeGigadusa)
};

}  // namespace game
