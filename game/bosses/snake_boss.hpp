// The segmented snake bosses, the Big Snake (boss 25) and the Eater Slime (boss 26): a head that is the
// boss (hit points, the boss bar, the boss death) and six trailing segments (objJefeBigsnakePart.hpp). The
// Big Snake's head steers after the player and crosses walls; the Eater Slime's bounces diagonally off the
// walls and its segments swallow shots.
//
// Events of the heads:
//   create        the skeleton's set-up, a single frame, depth -500, the six segments
//   step          the guards (no player, transition, spawn freeze; no pause test), the death test, depth
//                 -500, the type's own move
//   endStep       the squash recovery only: no movement base
//   outsideView0  (Big Snake) the heading set at once to the direction of the player
//   onWall        (Eater Slime) the simple bounce of its velocity off the walls (obj_Block) and closed doors
//   destroy       the boss death, then the skeleton's death effects
//   draw          the body turned to image_angle, the hurt flash; no shadow
#pragma once
#include "bosses/parent_Jefe.hpp"
#include "engine/gfx/colour.hpp"

namespace game {

class SnakeBoss : public parent_Jefe {
public:
    static constexpr int kSegments = 6;
    static constexpr double kHeadDepth = -500, kFirstSegmentDepth = -499;
    static constexpr int kBlood = eng::make_colour_rgb(160, 81, 12);

    void create() override;
    void step() override;
    void endStep() override;
    void destroy() override;
    void draw() override;

protected:
    // The type's own move of a counted step.
    virtual void move() = 0;
    // The Eater Slime's segments: shielded by the head and wearing its body sprite.
    virtual bool shields_segments() const { return false; }
    virtual BossSplash splash() const = 0;
};

}  // namespace game
