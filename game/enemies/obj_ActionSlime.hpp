// The action slime: the slime-bodied walker of fifteen kinds. Nine of them count a timer and, when it is
// full, make their kind's action, glowing more and more in their action colour over its second half and
// flashing white after it:
//   38 Fireslime     three standing flames ahead along the axis of its last step (right before any step)
//   40 Minipapasa    four fireballs in a cross, or one time in three a teleport to a free spot
//   41 Bigeye Slime  a laser along the axis nearest its target (it stands still under pet 62)
//   42 Bayo Slime    two fireballs, left then right
//   46 Clockslime    a time-stop flash
//   48 Dinoslime     four spikes on the diagonals
//   52 Slibone       one spinning bone along the axis nearest its target (none under pet 71)
//   67 Jumping Bomb  it destroys itself, trembling before; its death, whatever the cause, is a blast
//   66 Samurai Slime its timer stays at 0; it faces its target and throws a sword at each end of its
//                    animation (8 frames at 0.2: one sword every 40 frames), also while paused or frozen
// The others (39 Iceslime, 44 Kami Slime, 45 Minibomb, 47 Zombieslime, 53 Bouncyslime, 54 Priestslime)
// have no timer; what sets them apart lives in the player's contact rules and in hit resolution (the Kami
// Slime's `Immune`, off under pet 65).
//
// Events (over the slime body): create (animation 0.2, timer 0 of 180), SetupFromCatalogue (the action
// fields, the timer's jitter), endStep (the frame above), alarm 2 (the flash colour back to the hurt
// colour), animationEnd (the sword), draw (tremble, glow, flash colour), destroy (the Jumping Bomb's blast,
// then the slime remains). Online, the host sends "actionTime", "enemyLazer" and "bombExplosionHappened".
#pragma once
#include "enemies/slime_body.hpp"

namespace game {

class obj_ActionSlime : public SlimeBody {
public:
    TOWER_OBJECT(obj_ActionSlime)

    static constexpr int kSamuraiFrames = 8;  // frames of the Samurai Slime's body: one sword per cycle

    void create() override;
    void SetupFromCatalogue() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void animationEnd() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double actionTime = 0;
    double actionTimeMax = 180;
    int actionColor = 0xFFFFFF;

protected:
    void releases() override;

private:
    void act(eng::Instance& target);
    void after_action();
    void teleport(const eng::Instance& target);
};

// The axis nearest a direction in degrees: 0 for d < 45 or d >= 315, 90 below 135, 180 below 225, else 270.
double axis_nearest(double d);

}  // namespace game
