// A thrown member of the movement family: a height above its ground point that falls along an arc, with a
// shadow on the ground. It ends when it lands or runs into a wall.
#pragma once
#include "core/objObject.hpp"

namespace game {

class objProjectile : public objObject {
public:
    TOWER_OBJECT(objProjectile)

    void create() override;
    // The root movement, then the height arc; the arc goes on while the game is paused.
    void endStep() override;
    void HitWall() override;
    // The sprite as the root draws it, then its shadow at the ground point (x, y + z).
    void draw() override;
    void fields(eng::Archive& a) override;

    double z = 10;  // height above the ground point; drawn position is z above (x, y + z)
    double vz = 0;  // rate of fall, negative while rising
    double weight = 0.01;
    double shadow_size = 4;               // half width of the shadow ellipse
    eng::InstanceId parent = eng::noone;  // the thrower; read by the targets' code only
    double damage = 0;
};

}  // namespace game
