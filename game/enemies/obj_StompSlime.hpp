// The stomp slime: the jumper that leaps at where its target stands, on a timer of 100 to 300 frames, and
// lands with a thud, a shake and a ring of dust, leaving a blood trail (three splats every 10 frames while
// it acts). Three kinds: 3 Stomp Slime; 34 Planetoid, at half the interval and with one of six jump
// sounds; 73 Magic Sword, drawn flat on the ground (its height still counts for shots and contact; shots
// ignore it), which removes itself once no enemy of another kind is left (checked every 60 frames).
//
// Step, in this order: death at no health; while paused the motion stops and nothing more; nothing during
// a room transition; the target rule (the player, its partner when online and nearer, or a decoy); a
// frozen one on the ground waits, one in the air finishes its jump; nothing without a target; the jump;
// the reveal; the Magic Sword's check and the trail armed when not running; the landing; the clamp and
// depth -y.
//
// Alarms: 0 the jump (none and no more without a player or decoy); 1 the trail; 3 the Magic Sword's check.
#pragma once
#include "enemies/enemy_jumper.hpp"

namespace game {

class obj_StompSlime : public EnemyJumper {
public:
    TOWER_OBJECT(obj_StompSlime)

    static constexpr double kPlanetoid = 34;
    static constexpr double kMagicSword = 73;
    static constexpr int kAlarmSwordCheck = 3;
    static constexpr double kSwordCheckPeriod = 60;

    void SetupFromCatalogue() override;
    void step() override;
    void alarmEvent(int n) override;
    void draw() override;

    bool planetoid() const { return eng::eq(ID, kPlanetoid); }
    bool magic_sword() const { return eng::eq(ID, kMagicSword); }

private:
    void jump();
    void landing();
};

// The Planetoid's six jump sounds.
extern const int kPlanetoidJumpSounds[6];

}  // namespace game
