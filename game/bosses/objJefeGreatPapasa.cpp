/*
 * Drives two fireball patterns from alarms. `step` turns the aim and re-arms the alarms, and
 * `alarmEvent` does the firing. The single-shot alarm doubles as the pattern clock: at 15 or less
 * the spiral runs, and when `D` passes 360 it is loaded with the long stretch, during which the
 * crosses fire and the teleport comes.
 */
#include "bosses/objJefeGreatPapasa.hpp"

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "bosses/jump_boss.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

void fireball(const eng::Instance& self, double dir) {
    if (auto* f = eng::instance_create<obj_Jefe_Fuego>(self.x, self.y)) {
        f->Direction = dir;
        // The sprite lies a quarter turn from its heading: direction 270 gives 360, the unturned
        // picture.
        f->image_angle = dir + 90;
    }
}

void fireball_sound() {
    // Stopping the last one first restarts the sound, so quick shots do not pile up.
    eng::audio_stop_sound(snd::sndFireball);
    eng::audio_play_sound(snd::sndFireball, 0, false);
}

}  // namespace

void objJefeGreatPapasa::create() {
    parent_Jefe::create();
    skeleton_create(eng::make_colour_rgb(223, 113, 38));
    image_speed = 0.15;
    D = 45;
    offset = eng::random(360);
}

void objJefeGreatPapasa::step() {
    // The fireball alarms are re-armed only below this guard, so while it holds each can fire at
    // most once more.
    if (skeleton_guarded() || eng::truthy(global.Pausado) || !player()) return;
    // Two degrees a frame over a 15-frame alarm gives the 30 between shots. In the long stretch
    // this waits until the last 15 frames.
    if (alarm[kAlarmSingle] <= 15) D += 2;
    if (alarm[kAlarmCross] > 0) D += 1;
    if (D > 360) {
        D = 0;
        offset = eng::random(360);
        alarm[kAlarmSingle] = kCrossStretch;
    }
    // The spiral never loads more than 15, so 60 is read only in the long stretch.
    if (eng::eq(alarm[kAlarmSingle], kTeleportAt)) teleport();
    if (alarm[kAlarmSingle] < 0) alarm[kAlarmSingle] = kPatternPeriod;
    // No cross is armed in the stretch's last 100 frames, which leaves a lull around the teleport.
    if (alarm[kAlarmCross] < 0 && alarm[kAlarmSingle] > 100) alarm[kAlarmCross] = kPatternPeriod;
    if (alarm[kAlarmDrip] < 0) alarm[kAlarmDrip] = JumpBoss::kDripPeriod;
    depth = -y;
    skeleton_death_test();
}

void objJefeGreatPapasa::alarmEvent(int n) {
    switch (n) {
        case kAlarmDrip:
            boss_blood_drip(*this, Color_Sangre);
            return;
        case kAlarmSingle:
            fireball(*this, D);
            fireball_sound();
            return;
        case kAlarmCross:
            for (int k = 0; k < 4; ++k) {
                fireball(*this, offset);
                // `offset` is kept between crosses and not wrapped: from 350 the arms go out at
                // 350, 441, 532 and 623.
                offset += 91;
            }
            fireball_sound();
            return;
        default:
            parent_Enemigo::alarmEvent(n);
    }
}

bool objJefeGreatPapasa::teleport() {
    obj_Jugador* p = player();
    if (!p) return false;
    for (int k = 0; k < 999; ++k) {
        const double nx = eng::irandom_range(168, 432), ny = eng::irandom_range(96, 216);
        if (!place_free(nx, ny) || place_meeting(nx, ny, obj::parent_Solid)) continue;
        if (eng::point_distance(nx, ny, p->x, p->y) <= 16) continue;
        // The smoke uses the old `x` and `y`, so it must come before the move.
        for (int s = 0; s < 8; ++s) {
            const double px = x + eng::random_range(-16, 16), py = y + eng::random_range(-16, 16);
            const int sprite = eng::choose({spr::sprFxSmoke, spr::sprFxSmoke2});
            create_effect(*this, px, py, sprite, eng::random_range(0.1, 0.4));
        }
        x = nx;
        y = ny;
        play_slime_squash();
        eng::audio_play_sound(snd::sndUseItem, 0, false);
        return true;
    }
    return false;
}

void objJefeGreatPapasa::endStep() {
    xscale = approach(xscale, 1, 0.02);
    yscale = approach(yscale, 1, 0.02);
}

void objJefeGreatPapasa::destroy() {
    parent_Jefe::destroy();
    skeleton_destroy(boss_splash_sprite(BossSplash::Orange));
}

void objJefeGreatPapasa::draw() {
    // `miniboss` acts as a scale: 2 draws the body at full size, 1 at half.
    const double size = miniboss * 0.5;
    eng::draw_sprite_ext(spr::spr_Sombras, shadow_frame(), x, y + shadow_drop(), xscale * size * 1.6,
                         yscale * size * 1.3, 0, eng::c_black, 0.3);
    const double sx = xscale * size, sy = yscale * size;
    eng::draw_sprite_ext(sprite_index, image_index, x, y, sx, sy, image_angle, image_blend, image_alpha);
    if (alarm[ENEMY_ALARM_HURT_FLASH] > 0)
        eng::draw_sprite_flat(sprite_index, image_index, x, y, sx, sy, image_angle, kHurtColour, image_alpha);
}

void objJefeGreatPapasa::fields(eng::Archive& a) {
    parent_Jefe::fields(a);
    a("D", D)("offset", offset);
}

}  // namespace game
