/*
 * Runs a boss whose phases are moved by both a timer and its animations: the end of the appearing
 * sprite starts phase 2, then the timer swaps 2 and 3. `step` picks the sprite from the phase, and
 * `animationEnd` acts on that sprite. The rock alarm launches the hop that `step` then integrates.
 */
#include "bosses/objJefeMasterMimic.hpp"

#include <cmath>

#include "assets.hpp"
#include "bosses/boss_rush_unlock.hpp"
#include "bosses/phase_boss.hpp"
#include "core/globals.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_Mimic.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "frontend/progression.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

double master_mimic_grid(double v) {
    // 165 / 24 is 6.875, which rounds to 7 and gives 168.
    return std::round(v / 24) * 24;
}

void objJefeMasterMimic::create() {
    parent_Jefe::create();
    skeleton_create(eng::make_colour_rgb(160, 0, 0));
    sprite_index = spr::sprMasterMimicAppear;
    image_index = 0;
    phase = 1;
    phase_max = 3;
    phase_timer = 0;
    phase_timer_max = kPhaseLength;
    Y = 0;
    yspeed = 0;
    yacc = kGravity;
    Altura = 0;
    move_x = move_y = 0;
    ground_frict = 0.4;
}

void objJefeMasterMimic::hop() {
    // Heavy gravity lands a launch of -10 on the 8th frame, at a speed of 8. With 0.25 alone it
    // would take 80 frames, longer than the rock period, so later launches come in mid-air and
    // carry the chest higher.
    yspeed += HP > Max_HP / 2 ? yacc + kHeavyGravity : yacc;
    Y += yspeed;
    if (Y > 0) {
        // A chest at rest still gains one frame of gravity, 2.25 at most, before it is put back to
        // 0. The 2.5 threshold keeps that silent.
        if (yspeed > kThudSpeed) eng::audio_play_sound(snd::sprSpikeBlockHit, 0, false);
        Y = 0;
        yspeed = 0;
    }
    Altura = -Y;
}

void objJefeMasterMimic::step() {
    if (eng::instance_exists(obj::fxTransition2)) return;
    if (eng::truthy(global.Pausado)) return;
    if (alarm[ENEMY_ALARM_SPAWN_FREEZE] > 0) return;
    skeleton_death_test();
    // The death test may have destroyed the boss, and nothing below may run then.
    if (!alive()) return;
    hop();
    count_phase(phase, phase_timer, phase_timer_max, {phase_max, 2});
    obj_Jugador* p = player();
    if (!p) return;
    if (eng::eq(phase, 1)) {
        sprite_index = spr::sprMasterMimicAppear;
    } else if (eng::eq(phase, 2)) {
        sprite_index = spr::sprMasterMimicIdle;
        if (alarm[kAlarmRock] < 0) alarm[kAlarmRock] = kRockPeriod;
    } else {
        sprite_index = spr::sprMasterMimicAttack;
        const int f = int(std::floor(image_index));
        if ((f == 1 || f == 4) && eng::eq(Y, 0)) {
            eng::audio_stop_sound(snd::sndBombDrop);
            // The test passes on every step that shows frame 1 or 4, so the sound is restarted
            // each time, not layered.
            eng::audio_play_sound(snd::sndBombDrop, 0, false);
        }
        lunge(p->x, p->y);
    }
}

void objJefeMasterMimic::lunge(double px, double py) {
    const int f = int(std::floor(image_index));
    const double speed = (f == 1 || f == 2 || f == 4 || f == 5) ? kFastLunge : kLunge;
    const double d = eng::point_direction(x, y, px, py);
    const double dx = speed * eng::dcos(d), dy = -speed * eng::dsin(d);
    // Each axis is tested alone, y from the new x, so a blocked axis still lets the chest slide
    // along a wall.
    if (place_free(x + dx, y)) x += dx;
    if (place_free(x, y + dy)) y += dy;
}

void objJefeMasterMimic::endStep() {
    skeleton_end_step();
}

void objJefeMasterMimic::alarmEvent(int n) {
    if (n == kAlarmRock) {
        drop_rock();
        return;
    }
    parent_Enemigo::alarmEvent(n);
}

void objJefeMasterMimic::drop_rock() {
    // After rounding, x lies between 168 and 456 and y between 96 and 240.
    const double rx = master_mimic_grid(eng::irandom_range(165, 450));
    const double ry = master_mimic_grid(eng::irandom_range(90, 230));
    if (auto* rock = eng::instance_create<objFallingRock>(rx, ry)) {
        rock->y2 += eng::random(100);
        rock->sprite_index = spr::spr_Item_Moneda;
    }
    // Set whatever the height, and even if no rock was made.
    yspeed = kHopSpeed;
}

void objJefeMasterMimic::animationEnd() {
    if (sprite_index == spr::sprMasterMimicAppear) {
        // `phase_timer` is not reset, so the appearing time counts toward the first idle phase.
        phase = 2;
    } else if (sprite_index == spr::sprMasterMimicIdle) {
        call_mimic();
    }
}

void objJefeMasterMimic::call_mimic() {
    if (eng::instance_number(obj::obj_Mimic) >= kMimicCap) return;
    // The cast gives null both for a failed spawn and for another type.
    if (auto* m = dynamic_cast<obj_Mimic*>(spawn(x, y, kMimicId))) {
        m->Fase = 1;
        m->alarm[EnemyJumper::kAlarmJump] = kMimicFirstLeap;
    }
}

void objJefeMasterMimic::destroy() {
    parent_Jefe::destroy();
    mark_floor_boss_beaten();
    open_boss_portal();
    write_boss_rush_half("B", "A");
    if (eng::eq(check_character_unlocked(13, 0), 0)) unlock_character(13);
    unlock_character_progression(MARK_MIMIC, global.characterSelected);
    skeleton_destroy(boss_splash_sprite(BossSplash::Red));
}

// Right after the shake: every other enemy, bosses included, falls with its own death.
void objJefeMasterMimic::death_after_shake() {
    destroy_other_enemies(*this);
}

void objJefeMasterMimic::fields(eng::Archive& a) {
    parent_Jefe::fields(a);
    a("phase", phase)("phase_max", phase_max)("phase_timer", phase_timer)("phase_timer_max", phase_timer_max)(
        "Y", Y)("yspeed", yspeed)("yacc", yacc);
}

}  // namespace game
