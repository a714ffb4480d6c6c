// The Master Mimic (boss 104, "Treasure Chest?"), the fixed boss of floor type 16 and the boss rush's last,
// a giant treasure chest on the boss skeleton with red blood, drawn with the large shadow (frame 2) on the
// ground and its body raised by the hop height `Y`.
//
//   create        the skeleton's set-up; the appearing sprite from the start (so no idle animation ends,
//                 and no Mimic comes, during the spawn freeze); phase 1, the phase timer at 0
//   step          the guards (room transition, pause, spawn freeze), the death test; the hop (gravity 2.25
//                 above half health, 0.25 at or below; the thud on a hard landing), `Altura` = -`Y`; the
//                 phase timer wrapping from 3 to 2; with a player: 1 appears, 2 idles with the rock timer
//                 (alarm 8) armed at 20, 3 lunges at the player (1.5 on frames 1, 2, 4, 5 of the attack
//                 animation, else 1; x, then y, each where its mask is free), the bomb thud on frames 1 and
//                 4 on the ground
//   alarmEvent    8 a coin rock on the arena's 24-pixel grid and a hop (it runs also while paused, and a
//                 pending one fires after the idle phase)
//   animationEnd  no guards: the appearing ends phase 1 (the timer runs on); each idle cycle an awake Mimic
//                 (first leap after 50 frames) while fewer than 10 Mimics exist
//   destroy       the boss death; the floor's boss beaten, the portal (not in the boss rush), "BRU" "B"
//                 with the boss-rush notice, character 13, progress mark 5, the shake and splash, every
//                 other enemy destroyed (bosses too), blood, gore and the new-floor sound
#pragma once
#include "bosses/parent_Jefe.hpp"
#include "bosses/phase_timer.hpp"
#include "objects.hpp"

namespace game {

class objJefeMasterMimic : public parent_Jefe {
public:
    TOWER_OBJECT(objJefeMasterMimic)
    static constexpr double kPhaseLength = 300;
    static constexpr int kAlarmRock = 8;
    static constexpr double kRockPeriod = 20;
    static constexpr double kHopSpeed = -10;
    static constexpr double kGravity = 0.25, kHeavyGravity = 2;  // the extra above half health
    static constexpr double kThudSpeed = 2.5;
    static constexpr double kMimicId = 15, kMimicCap = 10, kMimicFirstLeap = 50;
    static constexpr double kLunge = 1, kFastLunge = 1.5;

    void create() override;
    void step() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void animationEnd() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double phase = 1, phase_max = 3;
    double phase_timer = 0, phase_timer_max = kPhaseLength;
    double Y = 0, yspeed = 0, yacc = kGravity;

    // One frame of the hop: gravity, the height, the landing.
    void hop();
    // The rock timer's drop: a coin rock on the arena's grid, and the chest hops.
    void drop_rock();
    // The idle animation's end: an awake Mimic at the chest, below the cap.
    void call_mimic();
    // The attack phase's lunge toward (px, py).
    void lunge(double px, double py);

protected:
    int shadow_frame() const override { return 2; }
    double body_raise() const override { return Y; }
    void death_after_shake() override;
};

// A rock spot of the Master Mimic's arena: the multiple of 24 nearest to `v` (a value halfway between two
// goes up).
double master_mimic_grid(double v);

}  // namespace game
