// The jumping variant of the slime body, shared by the stomp slime, the rabbit and the mimic: no walking and
// no movement base. It moves only by the engine's own direction-and-speed motion, set toward the landing
// point of a jump, so a jump passes over walls, blocks and pits; pushes between enemies still shift it.
//
// The jump: each step while a landing point is set, the jump speed `Velocidad` grows by `Aceleracion` (1)
// before the move, the jumper is set moving toward the point at that speed, and its height `Altura` is
// (distance from the start to the midpoint - distance from its position to the midpoint) / 2: a quarter of
// the jump's length at the midpoint. At the end of the step the speed is clamped to +-`Velocidad_Max` (1.5)
// and damped by 0.95, so the moves are 1, 1.95, then 2.425 px per frame. It lands once |dx| + |dy| to the
// point is below 5: the point back to (-1, -1), no motion, speed 0 and the squash (1.5, 0.5).
//
// Events:
//   endStep     the squash recovery only
//   alarmEvent  1 the blood trail (three persistent splats within 6 px); then the template's timers
//   draw        the shadow spr_Sombras shrinking with the height, the body lifted by the height
#pragma once
#include "enemies/slime_body.hpp"

namespace game {

class EnemyJumper : public SlimeBody {
public:
    static constexpr int kAlarmJump = 0;
    static constexpr int kAlarmTrail = 1;
    static constexpr double kTrailPeriod = 10;
    static constexpr double kLandingReach = 5;
    // The height at which the shadow would vanish.
    static constexpr double kShadowFade = 80;

    void create() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    // A landing point is set: the jumper is in a jump.
    bool airborne() const { return !eng::eq(Waypoint_X, -1) && !eng::eq(Waypoint_Y, -1); }
    // Starts a jump from its position to (tx, ty), stretched (0.5, 1.5).
    void jump_start(double tx, double ty);

    double Waypoint_X = -1, Waypoint_Y = -1;
    double Salto_Inicio_X = -1, Salto_Inicio_Y = -1;
    double Velocidad_Max = 1.5, Aceleracion = 1;

protected:
    // The jump fields at their ground values (no landing point, no speed, no height).
    void ground_values();
    // The move of a jump under way (speed added, motion toward the point, the height); else height 0.
    void jump_move();
    // The landing test: answers true on the frame the jumper lands (point cleared, motion and speed 0,
    // squashed).
    bool land();
    // The end of the jumper's step: the speed clamped and damped, depth -y.
    void jump_end();
    // Arms the blood trail when it is not running.
    void keep_trail();
    // The trail's three splats in the blood colour.
    void blood_trail();
    // The step's opening: false while paused (with the motion stopped) and during a room transition.
    bool jumper_may_act();
    // The local player, or the decoy whenever one exists; null with neither.
    eng::Instance* jump_target() const;
    // The drawing: the shadow (frame `shadow_frame` at (x, y + shadow_dy)) and the body at the height
    // `height` above the ground, then the hurt flash; the champion's colour and scale when `champion_look`.
    void draw_jumper(int shadow_frame, double shadow_dy, double height, bool champion_look);
};

}  // namespace game
