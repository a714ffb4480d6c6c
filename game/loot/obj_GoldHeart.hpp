// The gold heart pickup: one special heart of kind HeartKind::Gold for the player's stack.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_GoldHeart : public SpecialHeartPickup {
public:
    TOWER_OBJECT(obj_GoldHeart)
    void create() override;
};

}  // namespace game
