/*
 * Drives a jumper whose leaps are paced by an alarm. The jump alarm picks a target, rearms itself
 * and starts the leap; step() then carries the leap forward frame by frame through the inherited
 * jump helpers and calls landing() on touchdown. The kind, read from `ID`, alters the interval,
 * the sound and the drawing, and gives the Magic Sword a second alarm that ends it when only its
 * own kind remains.
 */
#include "enemies/obj_StompSlime.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/effects.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"

namespace game {

const int kPlanetoidJumpSounds[6] = {snd::sndPlanetoidJump1, snd::sndPlanetoidJump2, snd::sndPlanetoidJump3,
                                     snd::sndPlanetoidJump4, snd::sndPlanetoidJump5, snd::sndPlanetoidJump6};

void obj_StompSlime::SetupFromCatalogue() {
    load_slime_body();
    ground_values();
    if (magic_sword()) {
        Velocidad = 0.5;
        sprite_index = spr::sprMagicSwordFlat;
    }
    image_speed = 0.2;
    alarm[kAlarmJump] = 100 + eng::random(200);
}

void obj_StompSlime::step() {
    // Catches health lost since the begin step, which makes the same test.
    if (HP <= 0) {
        eng::instance_destroy(this);
        return;
    }
    if (!jumper_may_act()) return;
    player_target_rule();
    // Height 0 means on the ground; a frozen slime in mid-air goes on, so it does not hang there.
    if (frozen() && eng::eq(Altura, 0)) return;
    if (!target()) return;
    jump_move();
    reveal();
    if (magic_sword() && alarm[kAlarmSwordCheck] <= 0) alarm[kAlarmSwordCheck] = kSwordCheckPeriod;
    keep_trail();
    if (land()) landing();
    jump_end();
}

void obj_StompSlime::landing() {
    shake_camera(eng::choose({1.0, 2.0}), eng::choose({1.0, 2.0}));
    eng::audio_stop_sound(snd::sprSpikeBlockHit);
    eng::audio_play_sound(snd::sprSpikeBlockHit, 0, false);
    create_effect(*this, x, y, spr::sprJumperDust, 0.5);
}

void obj_StompSlime::jump() {
    eng::Instance* t = jump_target();
    if (!t) return;
    // 100 to 300 frames; a Planetoid that draws 240 waits 120.
    double wait = 100 + eng::random(200);
    if (planetoid()) wait /= 2;
    alarm[kAlarmJump] = wait;
    jump_start(t->x, t->y);
    // irandom(5) includes 5, so it covers indices 0 to 5 of the six sounds; the bound must follow
    // the array's size.
    if (planetoid()) eng::audio_play_sound(kPlanetoidJumpSounds[size_t(eng::irandom(5))], 0, false);
}

void obj_StompSlime::alarmEvent(int n) {
    if (n == kAlarmJump) {
        jump();
        return;
    }
    if (n == kAlarmSwordCheck && magic_sword()) {
        // The sword is in this list too, but its own id does not hold it back; one enemy of
        // another id does.
        for (parent_Enemigo* e : enemies())
            if (!eng::eq(e->ID, kMagicSword)) return;
        eng::instance_destroy(this);
        return;
    }
    EnemyJumper::alarmEvent(n);
}

void obj_StompSlime::draw() {
    draw_jumper(0, 7, magic_sword() ? 0 : Altura, true);
    parent_Enemigo::draw();
}

}  // namespace game
