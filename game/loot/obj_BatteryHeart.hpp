// The battery heart pickup: one special heart of kind HeartKind::Battery for the player's stack.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_BatteryHeart : public SpecialHeartPickup {
public:
    TOWER_OBJECT(obj_BatteryHeart)
    void create() override;
};

}  // namespace game
