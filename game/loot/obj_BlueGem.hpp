// The blue gem lying on the floor: worth 5 gold to the purse.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_BlueGem : public CoinPickup {
public:
    TOWER_OBJECT(obj_BlueGem)
    void create() override;
};

}  // namespace game
