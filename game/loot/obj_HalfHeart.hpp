// A half red heart lying on the floor: one more half heart of health, up to the maximum.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_HalfHeart : public HeartPickup {
public:
    TOWER_OBJECT(obj_HalfHeart)
    void create() override;

protected:
    double halves() const override { return 1; }
};

}  // namespace game
