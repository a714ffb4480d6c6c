// The gold coin lying on the floor: worth 1 gold to the purse.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_Moneda : public CoinPickup {
public:
    TOWER_OBJECT(obj_Moneda)
    void create() override;
};

}  // namespace game
