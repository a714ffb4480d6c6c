// The floor's boss key: always taken, it marks the key as held (the boss door opens while it is). Its mere
// appearance earns an achievement.
#pragma once
#include "loot/pickup_kinds.hpp"

namespace game {

class obj_BossKey : public PickupKind {
public:
    TOWER_OBJECT(obj_BossKey)
    void create() override;

protected:
    bool take(obj_Jugador& p, PickupFeedback& fb) override;
    int appear_sound() const override;
    double drawn_frame() const override { return 0; }
};

}  // namespace game
