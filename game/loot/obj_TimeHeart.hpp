// The time heart pickup: one special heart of kind HeartKind::Time for the player's stack.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_TimeHeart : public SpecialHeartPickup {
public:
    TOWER_OBJECT(obj_TimeHeart)
    void create() override;
};

}  // namespace game
