// The phase-timer bosses: a phase counter that moves on every five seconds, one spawn timer that paces the
// action of the current phase (never reset by a phase change), and in some phases a slow walk straight at
// the player. The members (Lodeslime, Bomb Slime, The Gang, Rockslime, Planet Slime, Boneslime, Bulb Slime,
// Spider Slime) differ in what each phase does, their pacing, the order of their guards and a few extras
// at creation and death.
//
// Events:
//   create     the skeleton's set-up with the member's blood colour; phase 1, both timers 0
//   step       the member's guards in its order (room transition, pause, spawn freeze, the death test);
//              the phase timer; with a player, the action of the current phase
//   endStep    the movement base (pushes and knock-back only), then the squash eased back by 0.07
//   alarmEvent 9 and 10 the enemy base's ticks
//   destroy    the boss death, then the skeleton's death effects with the member's splash; the member's
//              death extra right after the camera shake
//   draw       the skeleton's, at the mini-boss scale
#pragma once
#include <span>

#include "bosses/parent_Jefe.hpp"
#include "bosses/phase_timer.hpp"

namespace game {

class obj_Jugador;

class PhaseBoss : public parent_Jefe {
public:
    static constexpr double kPhaseLength = 300;
    static constexpr double kWalk = 0.5;    // px per frame straight at the player
    static constexpr double kSquash = 1.4;  // the squash an action sets

    // The tests of the step's start, each member in its own order.
    enum class Guard { Transition, Pause, Freeze, Death };

    void create() override;
    void step() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double phase = 1, phase_max = 2;
    double phase_timer = 0, phase_timer_max = kPhaseLength;
    double spawn_timer = 0, spawn_timer_max = 60;

    // Pacing: count up to `limit`, then reset to `reset` and act (every limit - reset + 1 frames after the
    // first action; limit + 1 with reset 0).
    bool count_then_act(double limit, double reset);
    // Pacing: count, and act once the count goes past `limit` (every limit + 1 frames).
    bool act_past_limit(double limit);
    // 0.5 px straight at the player, x first and then y, each only onto a place free of solids.
    void walk(const obj_Jugador& p);
    void squash() { xscale = yscale = kSquash; }

protected:
    // The guards, in the member's order (most: transition, freeze, death).
    virtual std::span<const Guard> guards() const;
    // Where the phase counter returns (most: after phase_max, to 1).
    virtual PhaseWrap wrap() const { return {phase_max, 1}; }
    // The action of the current phase, run while the player exists.
    virtual void act(obj_Jugador& p) = 0;
    virtual int blood() const = 0;
    virtual int splash_sprite() const = 0;
};

// One of the three slime squash sounds, chosen with equal chance.
void play_phase_squash();
// One of The Gang's three members (enemies 31 to 33).
bool is_gang_member(const parent_Enemigo& e);
// Destroys every enemy but `self` (each runs its own death): The Gang's and the Rockslime's death.
void destroy_other_enemies(const eng::Instance& self);

}  // namespace game
