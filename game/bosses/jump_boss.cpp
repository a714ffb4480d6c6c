/*
 * Carries a boss through leaps whose whole state is a start point and a waypoint, with -1 in both
 * waypoint fields meaning it stands on the ground. The jump alarm calls the type's jump_start()
 * and then take_off(), which sets the points; step() steers toward the waypoint, derives the
 * height and clears the waypoint on landing. The height only changes the drawing, while x and y
 * follow the ground.
 */
#include "bosses/jump_boss.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void boss_blood_drip(const eng::Instance& self, int blood) {
    for (int k = 0; k < 3; ++k) {
        const double bx = self.x + eng::random_range(-6, 6), by = self.y + eng::random_range(-6, 6);
        const double scale = eng::random_range(0.25, 0.7);
        if (auto* b = eng::instance_create<fx_Sprite_Persistent>(bx, by)) {
            b->sprite_index = spr::sprBlood;
            b->image_blend = blood;
            b->image_alpha = 0.8;
            b->image_xscale = scale;
            b->image_yscale = scale;
        }
    }
}

void play_slime_squash() {
    eng::audio_play_sound(eng::choose({snd::sndBossGrunt01, snd::sndBossGrunt02, snd::sndBossGrunt03}), 0,
                          false);
}

void JumpBoss::create() {
    parent_Jefe::create();
    skeleton_create(blood());
    Salto_Inicio_X = Salto_Inicio_Y = -1;
    Waypoint_X = Waypoint_Y = -1;
    Altura = 0;
    Velocidad = 0;
    Aceleracion = 1;
    alarm[kAlarmJump] = 100 + eng::random(200);
}

void JumpBoss::take_off() {
    obj_Jugador* p = player();
    if (!p) return;
    Salto_Inicio_X = x;
    Salto_Inicio_Y = y;
    // The target is fixed here, so the leap goes to where the player was, not where the player is.
    Waypoint_X = p->x;
    Waypoint_Y = p->y;
    xscale = 0.5;
    yscale = 1.5;
    play_slime_squash();
}

void JumpBoss::alarmEvent(int n) {
    if (n == kAlarmJump) {
        // No player: no jump, and no later one either.
        if (!player()) return;
        // Runs before take_off(), so it still sees the old waypoint. The next jump's timer is its
        // job too: a type that sets none jumps once.
        jump_start();
        take_off();
        return;
    }
    if (n == kAlarmDrip) {
        boss_blood_drip(*this, Color_Sangre);
        return;
    }
    parent_Enemigo::alarmEvent(n);
}

void JumpBoss::step() {
    if (eng::truthy(global.Pausado) || !player()) return;
    if (step_holds_in_freeze() && skeleton_guarded()) return;
    if (airborne()) {
        // The clamp and damping come after the move, so the speed used is 1, 1.95, 2.85, 3.71 and
        // then steady at 3.85, above Velocidad_Max of 3.
        Velocidad += Aceleracion;
        move_towards_point(Waypoint_X, Waypoint_Y, Velocidad);
        const double mx = (Salto_Inicio_X + Waypoint_X) / 2, my = (Salto_Inicio_Y + Waypoint_Y) / 2;
        // Half the leap's length less the distance to its middle, halved: a 100 pixel leap gives 0
        // at the start, 12.5 after 25 pixels and 25 at the middle.
        Altura = (eng::point_distance(Salto_Inicio_X, Salto_Inicio_Y, mx, my) -
                  eng::point_distance(x, y, mx, my)) /
                 2;
    } else {
        Altura = 0;
    }
    // A negative alarm has run out. The re-arming does not ask for a leap, so the blood drips on
    // the ground as well.
    if (alarm[kAlarmDrip] < 0) alarm[kAlarmDrip] = kDripPeriod;
    // A boss standing at (200, 150) with its waypoint at -1 gives 352 and does not land again. In
    // flight the reach is wide enough that a 3.85 pixel step cannot skip over it.
    if (std::abs(x - Waypoint_X) + std::abs(y - Waypoint_Y) < kLandingReach) {
        Waypoint_X = Waypoint_Y = -1;
        // The engine keeps moving the body at its last speed, so clearing the waypoint alone would
        // let it slide on.
        speed = 0;
        Velocidad = 0;
        xscale = 1.5;
        yscale = 0.5;
        const double sx = eng::choose({4.0, 5.0}), sy = eng::choose({4.0, 5.0});
        shake_camera(sx, sy);
        if (lands_with_impact()) {
            eng::audio_stop_sound(snd::sprSpikeBlockHit);
            eng::audio_play_sound(snd::sprSpikeBlockHit, 0, false);
        }
    }
    Velocidad = eng::clamp(Velocidad, -Velocidad_Max, Velocidad_Max) * 0.95;
    depth = -y;
    skeleton_death_test();
}

void JumpBoss::endStep() {
    // The stretch of a take-off or the squash of a landing, 0.5 off, takes 25 frames to fade.
    xscale = approach(xscale, 1, 0.02);
    yscale = approach(yscale, 1, 0.02);
}

void JumpBoss::destroy() {
    parent_Jefe::destroy();
    skeleton_destroy(boss_splash_sprite(splash()));
}

void JumpBoss::draw() {
    // The shadow stays on the ground and shrinks with height: at 25 it is drawn at about 0.69 of
    // its size.
    const double size = miniboss * 0.5, lift = 1 - Altura / 80;
    eng::draw_sprite_ext(spr::spr_Sombras, shadow_frame(), x, y + shadow_drop(), xscale * size * lift,
                         yscale * size * lift, 0, eng::c_black, 0.3);
    const double sx = xscale * size, sy = yscale * size, by = y - Altura;
    eng::draw_sprite_ext(sprite_index, image_index, x, by, sx, sy, image_angle, image_blend, image_alpha);
    if (alarm[ENEMY_ALARM_HURT_FLASH] > 0)
        eng::draw_sprite_flat(sprite_index, image_index, x, by, sx, sy, image_angle, kHurtColour,
                              image_alpha);
}

void JumpBoss::fields(eng::Archive& a) {
    parent_Jefe::fields(a);
    // The start point is kept beside the waypoint because the height of a leap under way is worked
    // out from both.
    a("Salto_Inicio_X", Salto_Inicio_X)("Salto_Inicio_Y", Salto_Inicio_Y)("Waypoint_X", Waypoint_X)(
        "Waypoint_Y", Waypoint_Y)("Velocidad", Velocidad)("Aceleracion", Aceleracion)("Velocidad_Max",
                                                                                      Velocidad_Max);
}

}  // namespace game
