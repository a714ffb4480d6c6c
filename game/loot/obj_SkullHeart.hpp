// The skull heart pickup: one special heart of kind HeartKind::Skull for the player's stack.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_SkullHeart : public SpecialHeartPickup {
public:
    TOWER_OBJECT(obj_SkullHeart)
    void create() override;
};

}  // namespace game
