// The Skeleton King (boss 102) fights as a charger, with its own catalogue numbers and look, until its own
// behaviour is in the game.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeSkeletonKing : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeSkeletonKing)
};

}  // namespace game
