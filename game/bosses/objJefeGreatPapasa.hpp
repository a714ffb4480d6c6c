// The Great Papasa (boss 15) stands still and fills the room with fireballs in two alternating patterns: a
// spiral of single fireballs every 15 frames, each 30 degrees on, and a cross stretch of fourteen four-armed
// crosses (arms 91 degrees apart, each cross turned 4 degrees from the one before), with a teleport to a free
// spot of the arena 240 frames into the stretch. It drips blood like the jumping bosses.
//
// Events:
//   create     the skeleton's set-up, D 45, a random cross offset, body at 0.15
//   step       the guards (transition, spawn freeze, pause, no player), the pattern's timers, the teleport
//              on the frame alarm 6 reads 60, the drip's re-arming, the death test
//   alarmEvent 1 the blood drip; 6 a single fireball; 7 a cross; 9 and 10 the enemy base's ticks
//   endStep    the squash eased back toward 1 by 0.02; no movement base
//   destroy    the boss death, then the skeleton's death effects
//   draw       a wide shadow, the body, the hurt flash
#pragma once
#include "bosses/parent_Jefe.hpp"
#include "objects.hpp"

namespace game {

class objJefeGreatPapasa : public parent_Jefe {
public:
    TOWER_OBJECT(objJefeGreatPapasa)
    static constexpr int kAlarmDrip = 1;
    static constexpr int kAlarmSingle = 6;
    static constexpr int kAlarmCross = 7;
    static constexpr double kPatternPeriod = 15, kCrossStretch = 300, kTeleportAt = 60;

    void create() override;
    void step() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double D = 45;      // direction of the next single fireball
    double offset = 0;  // direction of the next cross's first arm

    // Up to 999 whole-pixel spots of the arena, the first free of solids and more than 16 pixels from the
    // player taken: smoke where it stood, then the move. Answers whether it moved.
    bool teleport();

protected:
    int shadow_frame() const override { return 2; }
    double shadow_drop() const override { return 6; }
};

}  // namespace game
