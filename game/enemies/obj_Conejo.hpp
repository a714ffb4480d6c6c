// The rabbit: the jumper that hops about the room. Two kinds: 11 Rabbitslime hops to a random free spot
// (x 168 to 432, y 96 to 216, up to 999 tries, the last try taken when none fits) more than 24 px from
// the player, every 50 to 150 frames on the ground; 72 Slime Jockey hops every 30 frames toward its target,
// at most 34 px (its box distance to the target + 5). Each hop turns it toward its target (its four facing
// sprites). Its timer is held while it is in the air, so the interval counts only frames on the ground.
// It takes the player or a decoy as its target, never the remote partner; it leaves no trail.
//
// Step, in this order: death at no health; while paused the motion stops and nothing more; nothing during
// a room transition; the target rule; a frozen one on the ground waits, one in the air finishes its hop;
// nothing without a target; the hop; its timer held in the air; the reveal; the landing (a light shake);
// the clamp and depth -y.
//
// Alarms: 0 the hop (none and no more without a target); 3 once, one frame after creation, the first
// facing: toward the landing point, which is (-1, -1) before any hop, so toward the room's top left.
#pragma once
#include "enemies/enemy_jumper.hpp"

namespace game {

class obj_Conejo : public EnemyJumper {
public:
    TOWER_OBJECT(obj_Conejo)

    static constexpr double kSlimeJockey = 72;
    static constexpr int kAlarmFirstFacing = 3;
    static constexpr int kHopTries = 999;
    static constexpr double kHopLeft = 168, kHopRight = 432, kHopTop = 96, kHopBottom = 216;
    static constexpr double kClearOfPlayer = 24;
    static constexpr double kJockeyReach = 34;
    static constexpr double kJockeyPeriod = 30;

    void SetupFromCatalogue() override;
    void step() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    // Takes the facing sprite toward (px, py): up for 45 < A < 135, left for 135 < A < 225, down for
    // 225 < A < 315, right otherwise; exactly 45, 135, 225 and 315 keep the sprite.
    void face_toward(double px, double py);

    double TargetPlayer = 0;

private:
    void hop();
    // The hop target: a decoy whenever one exists, else the player (online on the host, the nearest one).
    eng::Instance* hop_target() const;
};

}  // namespace game
