// The green gem lying on the floor: worth 10 gold to the purse.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_GreenGem : public CoinPickup {
public:
    TOWER_OBJECT(obj_GreenGem)
    void create() override;
};

}  // namespace game
