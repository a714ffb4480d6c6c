// The shield heart pickup: one special heart of kind HeartKind::Shield for the player's stack.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_ShieldHeart : public SpecialHeartPickup {
public:
    TOWER_OBJECT(obj_ShieldHeart)
    void create() override;
};

}  // namespace game
