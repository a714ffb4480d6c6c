/*
 * Drifts an orb across the room while it fires shots in a turning pattern, then ends it with sound
 * and smoke. The life alarm is set once at creation, whereas step() sets the shot alarm anew each
 * time it has run out. The alarm event fires along rot, which is separate from the travel
 * direction dir.
 */
#include "items/objBulletOrb.hpp"

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/helpers.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "items/parent_Bullet.hpp"
#include "items/weapon_common.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void objBulletOrb::create() {
    sprite_index = spr::sprBulletNovaOrb;
    // 1.
    spd = 1;
    dir = 0;
    cadence = 10;
    rot = 0;
    alarm[kAlarmLife] = 180;
    create_effect(*this, x, y, spr::sprPickupBurst, 0.5);
    eng::audio_sound_pitch(eng::audio_play_sound(snd::sndChestAppears, 0, false), 1.5);
}

void objBulletOrb::step() {
    // 2.
    if (weapon_paused() || weapon_room_transition()) return;
    if (!player()) {
        eng::instance_destroy(this);
        return;
    }
    depth = -y;
    x = x + eng::lengthdir_x(spd, dir);
    y = y + eng::lengthdir_y(spd, dir);
    // Setting the alarm here, after the pause test, means a shot already counting down can still
    // fire in a pause but no further one is started.
    if (alarm[kAlarmShot] <= 0) alarm[kAlarmShot] = cadence;
    image_xscale = wave(0.8, 1.2, 0.5, 0);
    image_yscale = wave(1.2, 0.8, 0.5, 0);
}

void objBulletOrb::alarmEvent(int n) {
    if (n == kAlarmShot) {
        // 3.
        if (player()) bullet_spawn(x, y, 2, 2, rot);
        // The angle turns even when no shot was made. Nine shots, 0 to 320, complete a circle.
        rot += 40;
    } else if (n == kAlarmLife) {
        eng::instance_destroy(this);  // 4
    }
}

void objBulletOrb::destroy() {
    // 5.
    eng::audio_sound_pitch(eng::audio_play_sound(snd::snd_Interruptor, 0, false),
                           eng::random_range(1.7, 2.1));
    eng::audio_play_sound(snd::snd_Eye_Die, 0, false);
    fx_smoke_cloud(*this, x, y);
}

void objBulletOrb::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("spd", spd)("dir", dir)("cadence", cadence)("rot", rot);
}

eng::Instance* create_bullet_orb(double x, double y, double dir) {
    auto* orb = eng::as<objBulletOrb>(create_if_known(x, y, obj::objBulletOrb));
    // Set after creation, since create() puts dir back to 0.
    if (orb) orb->dir = dir;
    return orb;
}

}  // namespace game
