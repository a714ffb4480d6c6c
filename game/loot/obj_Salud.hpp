// A full red heart lying on the floor: two more half hearts of health, up to the maximum.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_Salud : public HeartPickup {
public:
    TOWER_OBJECT(obj_Salud)
    void create() override;

protected:
    double halves() const override { return 2; }
};

}  // namespace game
