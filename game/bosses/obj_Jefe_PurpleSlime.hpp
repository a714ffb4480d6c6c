// The Purple Slime (boss 2), a giant slime with a charger behaviour of its own: it always dashes (every 2
// to 4 seconds after the first), keeps its acceleration of 0.05 and has no squash; every 3 to 5 seconds
// it swells and bursts into 30 slime balls; it stamps its blood into the floor while it dashes and
// bursts, and dies into blood fragments and two eyes.
//
// Events:
//   create        the charger's, then its burst timer (60 to 180 frames before or after the first dash)
//   endStep       the movement base, then its walk, wind-up, dash and burst start
//   animationEnd  the swell's end bursts (30 balls), the burst's end walks again
//   destroy       the boss death, then the skeleton's death effects with blood fragments and the eyes,
//                 without the new-floor sound
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_PurpleSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_PurpleSlime)
    static constexpr int kBalls = 30;

    void create() override;
    void endStep() override;
    void animationEnd() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double attack_timer = 0;  // walking and winding-up frames left before the next burst
    double attacking = 0;     // 1 while a swell and burst play

private:
    void purple_behaviour();
    // A blood splat stamped into the floor decals within (dx, dy) of the body.
    void stamp_blood(double dx, double dy, double scale_lo, double scale_hi, double alpha);
};

}  // namespace game
