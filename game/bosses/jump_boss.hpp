// The jumping bosses, the Blue Slime (boss 0) and the Mad Slime (boss 14): each leaps at the spot where the
// player stood at take-off in a flat arc drawn as a height above the ground, lands with a squash and a camera
// shake, and drips blood every 10 frames. The Blue Slime jumps every 100 to 300 frames and now and then calls
// small slimes; the Mad Slime jumps in series of four or five, 75 frames apart, with a Little Slime at each.
//
// Events:
//   create     the skeleton's set-up, the jump fields, the first jump 100 to 300 frames away (alarm 0)
//   alarmEvent 0 the jump start; 1 the blood drip; 9 and 10 the enemy base's ticks
//   step       the guards, the flight (the engine's direction-and-speed motion, over walls and gaps), the
//              height, the drip's re-arming, the landing, the speed's clamp and damping, the death test
//   endStep    the squash eased back toward 1 by 0.02; no movement base (pushes do not move these bosses)
//   destroy    the boss death, then the skeleton's death effects with the boss's own splash
//   draw       the shadow shrinking with the height, the body raised by it, the hurt flash
#pragma once
#include "bosses/boss_sprites.hpp"
#include "bosses/parent_Jefe.hpp"

namespace game {

// The blood drip the jumping bosses and the Great Papasa share: three stains of `sprBlood` within 6 pixels
// of `self` on either axis, tinted `blood`, alpha 0.8, each scaled by a random real in [0.25, 0.7).
void boss_blood_drip(const eng::Instance& self, int blood);
// One of the three slime squash sounds, by chance.
void play_slime_squash();

class JumpBoss : public parent_Jefe {
public:
    static constexpr int kAlarmJump = 0;
    static constexpr int kAlarmDrip = 1;
    static constexpr double kDripPeriod = 10;
    static constexpr double kLandingReach = 5;  // |dx| + |dy| below this lands

    void create() override;
    void step() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double Salto_Inicio_X = -1, Salto_Inicio_Y = -1;
    double Waypoint_X = -1, Waypoint_Y = -1;
    double Velocidad = 0, Aceleracion = 1, Velocidad_Max = 3;

    bool airborne() const { return !eng::eq(Waypoint_X, -1) || !eng::eq(Waypoint_Y, -1); }
    // The take-off toward where the player stands now.
    void take_off();

protected:
    // What the type adds to the jump start (calls, the next jump's timer).
    virtual void jump_start() = 0;
    // The Mad Slime's step also holds during the spawn freeze and the room transition.
    virtual bool step_holds_in_freeze() const { return false; }
    virtual int blood() const = 0;
    virtual BossSplash splash() const = 0;
    virtual bool lands_with_impact() const { return false; }
};

}  // namespace game
