// The shadow spawn (14): a fast flyer (top speed in [0.75, 1.75)) that chases like the bat, drawn at half
// alpha (its hurt flash at full). It pushes a touching player away instead of hurting (the player's contact
// rule, by its type), and while it is the nearest within 48 px of the player the room's darkness overlay
// deepens (the ambient layer's rule).
#pragma once
#include "enemies/enemy_flyer.hpp"

namespace game {

class obj_Shadow_Spawn : public EnemyFlyer {
public:
    TOWER_OBJECT(obj_Shadow_Spawn)

    void draw() override;

protected:
    double draw_top_speed() override;
};

}  // namespace game
