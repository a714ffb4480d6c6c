// A body segment of the snake bosses (objJefeBigsnakePart): it follows the one in front of it (its Parent,
// the head for the first), hurts the player on touch by TakeOneDamage and is gone on its next step once
// its leader is, so a cut drops everything behind it and the head's death the whole body.
//
// A direct child of the enemy base, so that shots find it as an enemy; its own events replace the base's:
//   create     the enemy base's (network id, camera marker), then HP 1, ID -1, Fuerza 2, the body frame
//   beginStep  nothing: no off-view removal (the Big Snake's body trails out of the fixed view by design),
//              no pause hold, no death at no health (hit resolution destroys a cut segment at once)
//   step       (also while paused) depth, the leader test, HP back to 1, the trail beyond 16 pixels, and
//              shown only while its leader is (hidden until the boss reveal)
//   endStep    nothing: no movement base
//   destroy    one puff; no enemy or boss death (no rewards, no counters)
//   draw       its sprite at its own scale and angle, the hurt fog; no shadow, no health strip
// Not a boss: the boss bar does not add it and the boss reveal does not show it.
#pragma once
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objJefeBigsnakePart : public parent_Enemigo {
public:
    TOWER_OBJECT(objJefeBigsnakePart)
    static constexpr double kTrailGap = 16;
    static constexpr int kBlood = eng::make_colour_rgb(160, 81, 12);

    void create() override;
    void beginStep() override {}
    void step() override;
    void endStep() override {}
    void destroy() override;
    void draw() override;
    void fields(eng::Archive& a) override;
    bool health_strip_shown() const override { return false; }

    double Parent = -1;     // the leader it follows
    double hitParent = -1;  // the head whose life shields it from shots (the Eater Slime's), or -1
    double Depth = -499;
};

// The segment absorbs the player's shots while the head it names as its hitParent still lives.
bool snake_part_shielded(const eng::Instance& part);

}  // namespace game
