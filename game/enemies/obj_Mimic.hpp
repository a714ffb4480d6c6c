// The Mimic (id 15): a jumper that sits disguised as the floor's treasure chest, the floor's treasure item
// bobbing above it, until it is hurt (which grants "L_HUNTER") or the player comes within 24 px of it (box
// distance); then it wakes and leaps at its target over and over, biting at each leap, with a heavy shake
// at each landing and a blood trail. It gives no drops; it is never drawn with a champion's tint or scale
// (a champion keeps its hit points and death effect); its health strip shows only once it is awake. With
// pet 81, except on floor type 16, its death leaves an item chest holding a "treasure" draw.
//
// Its create sets its own ID and runs its own set-up, so an instance made by any means is a Mimic (a
// creator's second set-up changes nothing). The Master Mimic makes awake Mimics: it writes `Fase` 1 and
// the jump timer (alarm 0) from outside.
//
// Step, in this order: death at no health; nothing during a room transition; while paused the motion
// stops and nothing more; the motion cleared; the reveal (the chest's puff and sndChestAppears); the
// waking; asleep, nothing more; awake: the target rule, a frozen one on the ground waits, nothing without
// a target, the jump, the trail armed when not running, the landing, the clamp and depth -y.
//
// Alarms: 0 the leap (every 50 to 100 frames; none and no more without a player or decoy), which shows the
// biting chest until its animation ends (kBiteFrames frames at 0.2); 1 the trail.
#pragma once
#include "enemies/enemy_jumper.hpp"

namespace game {

class obj_Mimic : public EnemyJumper {
public:
    TOWER_OBJECT(obj_Mimic)

    static constexpr double kMimicId = 15;
    // The biting chest's frames: at 0.2 a bite lasts 30 frames.
    static constexpr int kBiteFrames = 6;
    // The closed chest's frames (a glint played once at creation).
    static constexpr int kChestFrames = 4;
    static constexpr double kWakeReach = 24;
    static constexpr double kAvarice = 16;

    void create() override;
    void SetupFromCatalogue() override;
    void step() override;
    void alarmEvent(int n) override;
    void animationEnd() override;
    void draw() override;
    void drawEnd() override;
    void fields(eng::Archive& a) override;
    bool health_strip_shown() const override;

    double Fase = 0;  // 0 asleep (a chest), 1 awake
    // The bob of the item icon over the sleeping chest: offset upward, speed, acceleration, speed limit, the
    // acceleration's sign.
    double Item_Y = 0, Item_V = 0, Item_A = 0.01, Item_L = 0.25, Item_D = 1;
    double IDT = -1;       // the treasure item whose icon was looked up
    double ItemIcon = -1;  // that icon

protected:
    void releases() override;

private:
    void wake();
    void leap();
};

}  // namespace game
