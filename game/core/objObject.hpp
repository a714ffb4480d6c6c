// The root of the movement family: moves an instance by its velocity against the solid family one whole
// pixel at a time, keeps the fractions for later frames, tells the instance when it runs into a wall, and
// sorts it for drawing by the bottom edge of its collision box.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objObject : public eng::Instance {
public:
    TOWER_OBJECT(objObject)

    void create() override;
    // The movement of this frame (velocity clamp, stepping, depth). A child that keeps it runs this at the
    // very start of its own End Step; one that replaces the End Step without it gets no movement.
    void endStep() override;
    // Sprite at its frame, scaled by xscale/yscale (not the mask's scale), turned, blended.
    void draw() override;
    // User event 1 is HitWall. A child that handles other user events passes the rest on to its parent.
    void userEvent(int n) override;
    // Runs when the next pixel step would enter a solid; `collide` already holds that solid, and the
    // blocked axis's velocity is zeroed right after it returns (a new velocity on that axis is lost).
    virtual void HitWall() {}
    void fields(eng::Archive& a) override;

    double vx = 0, vy = 0;
    double v_max = 10;      // cap on each velocity component, not on the length
    double cx = 0, cy = 0;  // sub-pixel remainders, in [0, 1) after every movement
    double xscale = 1, yscale = 1;
    double can_collide = 1;  // 0: moves freely through everything, fractions included
    eng::InstanceId collide = eng::noone;

protected:
    // The root movement without the pause test (children that hold their own pause rules reuse it).
    void move_by_velocity();
    void set_depth_from_bottom();
};

}  // namespace game
