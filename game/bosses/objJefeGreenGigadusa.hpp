// The Green Gigadusa (boss 13), a charger of the slime family that dashes at 3 pixels per frame.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeGreenGigadusa : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeGreenGigadusa)
};

}  // namespace game
