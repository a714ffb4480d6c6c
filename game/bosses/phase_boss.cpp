/*
 * Gives phase bosses a common step: guards decide whether the frame runs, the phase counter
 * advances, then the type's act does the attack. The timing helpers share the single spawn_timer,
 * so a type that uses both in one phase has them count on each other's value. Set-up, squash
 * recovery and death effects come from the parent_Jefe skeleton.
 */
#include "bosses/phase_boss.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

bool is_gang_member(const parent_Enemigo& e) {
    // Bosses keep their catalogue number in the same ID field, so without the IsBoss test a boss
    // numbered 31 to 33 would match.
    return !eng::truthy(e.IsBoss) && (eng::eq(e.ID, 31) || eng::eq(e.ID, 32) || eng::eq(e.ID, 33));
}

void play_phase_squash() {
    eng::audio_play_sound(eng::choose({snd::sndBossGrunt01, snd::sndBossGrunt02, snd::sndBossGrunt03}), 0,
                          false);
}

void destroy_other_enemies(const eng::Instance& self) {
    for (eng::Instance* i : eng::world().list(obj::parent_Enemigo)) {
        auto* e = dynamic_cast<parent_Enemigo*>(i);
        if (!e || e == &self || !e->alive()) continue;
        // The Gang Members' health only marks them as unhurtable: they fall as killed enemies (2 orbs each),
        // not as enemies removed with 999999 health left (99999 orbs each).
        if (is_gang_member(*e)) e->HP = 0;
        eng::instance_destroy(e);
    }
}

void PhaseBoss::create() {
    parent_Jefe::create();
    skeleton_create(blood());
    phase = 1;
    phase_timer = 0;
    phase_timer_max = kPhaseLength;
    spawn_timer = 0;
    Altura = 0;
    move_x = move_y = 0;
    ground_frict = 0.4;
}

// The span points into static storage; an override must also return an array that outlives the
// call.
std::span<const PhaseBoss::Guard> PhaseBoss::guards() const {
    static constexpr Guard kOrder[] = {Guard::Transition, Guard::Freeze, Guard::Death};
    return kOrder;
}

void PhaseBoss::step() {
    // Order matters, because a guard that holds skips those after it. With Death last, a boss at
    // no health is not destroyed during a transition or the freeze.
    for (Guard g : guards()) {
        switch (g) {
            case Guard::Transition:
                if (eng::instance_exists(obj::fxTransition2)) return;
                break;
            case Guard::Pause:
                if (eng::truthy(global.Pausado)) return;
                break;
            case Guard::Freeze:
                if (alarm[ENEMY_ALARM_SPAWN_FREEZE] > 0) return;
                break;
            case Guard::Death:
                // The rest of the step still runs in the frame of the death.
                skeleton_death_test();
                break;
        }
    }
    count_phase(phase, phase_timer, phase_timer_max, wrap());
    // The phase has already been counted, so act sees a new phase in the frame it begins. With no
    // player the phases still run on.
    if (obj_Jugador* p = player()) act(*p);
}

// The reset sets the next wait: with a limit of 30, a reset of 10 makes the following action come
// on the 21st call instead of the 31st.
bool PhaseBoss::count_then_act(double limit, double reset) {
    if (spawn_timer < limit) {
        spawn_timer += 1;
        return false;
    }
    spawn_timer = reset;
    return true;
}

bool PhaseBoss::act_past_limit(double limit) {
    spawn_timer += 1;
    // Counts before testing, so from 0 a limit of 30 acts on the 31st call.
    if (spawn_timer <= limit) return false;
    spawn_timer = 0;
    return true;
}

void PhaseBoss::walk(const obj_Jugador& p) {
    const double d = eng::point_direction(x, y, p.x, p.y);
    const double dx = kWalk * eng::dcos(d), dy = -kWalk * eng::dsin(d);
    // Each axis is tested alone, so a boss blocked on one side slides along the wall; the second
    // test uses the x just reached.
    if (place_free(x + dx, y)) x += dx;
    if (place_free(x, y + dy)) y += dy;
}

void PhaseBoss::endStep() {
    skeleton_end_step();
}

void PhaseBoss::alarmEvent(int n) {
    // Goes straight to the enemy base, bypassing skeleton_alarm, so setting Summoner starts no
    // summons here.
    parent_Enemigo::alarmEvent(n);
}

void PhaseBoss::destroy() {
    parent_Jefe::destroy();
    skeleton_destroy(splash_sprite());
}

void PhaseBoss::fields(eng::Archive& a) {
    parent_Jefe::fields(a);
    a("phase", phase)("phase_max", phase_max)("phase_timer", phase_timer)("phase_timer_max", phase_timer_max)(
        "spawn_timer", spawn_timer)("spawn_timer_max", spawn_timer_max);
}

}  // namespace game
