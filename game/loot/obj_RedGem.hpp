// The red gem lying on the floor: worth 20 gold to the purse.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_RedGem : public CoinPickup {
public:
    TOWER_OBJECT(obj_RedGem)
    void create() override;
};

}  // namespace game
