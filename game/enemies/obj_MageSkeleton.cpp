/*
 * Splits a spell between two events. The end step keeps target, timers and facing current, while
 * start_cast counts `Shoot` down and then only sets image_speed. The shots are made when that
 * animation reaches its end and animationEnd calls cast, which picks shot, sound and flash by
 * `ID`. Setting image_speed back to 0 there is what keeps one cast from running into the next.
 */
#include "enemies/obj_MageSkeleton.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/globals.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"

namespace game {

namespace {
constexpr double kSkeletonMage = 57, kSkeletonSummoner = 60;
}  // namespace

void obj_MageSkeleton::create() {
    EnemyCaster::create();
    image_speed = 0;  // still until a cast starts the animation
}

void obj_MageSkeleton::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    if (eng::truthy(global.Pausado)) return;
    target_rule();
    // Leaving here skips count_timers and face_player, so a frozen mage holds its waits and its
    // facing.
    if (frozen()) {
        vx = 0;
        vy = 0;
        return;
    }
    reveal();
    count_timers();
    squash_recovery();
    face_player();
}

void obj_MageSkeleton::start_cast() {
    Shoot -= 1;
    if (Shoot > 0) return;
    // Half the wait is fixed and half random: a Shoot_Max of 120 gives between 60 and 120.
    Shoot = Shoot_Max / 2 + eng::random(Shoot_Max) / 2;
    image_speed = 0.4;
}

void obj_MageSkeleton::animationEnd() {
    cast();
}

void obj_MageSkeleton::cast() {
    if (eng::eq(ID, kSkeletonMage)) {
        image_speed = 0;
        if (obj_MageSkeleton_Fireball* s = enemy_shot(x, y, spr::sprSkeletonMageProjectile)) {
            s->Fuerza = Fuerza;
            s->follow = 1;
            s->alarm[obj_MageSkeleton_Fireball::kAlarmStopFollowing] = 120;
        }
        eng::audio_stop_sound(snd::sndSkeletonMageFire);
        eng::audio_play_sound(snd::sndSkeletonMageFire, 0, false);
        create_effect(*this, x, y, spr::sprEnemyCastFlash, 1);
        return;
    }
    if (eng::eq(ID, kSkeletonSummoner)) {
        const double first = eng::choose({0.0, 90.0, 180.0, 270.0});
        for (double dir : {first, first + 45}) {
            obj_MageSkeleton_Fireball* s = enemy_shot(x, y, spr::sprThrowableSkull);
            if (!s) continue;
            s->Fuerza = Fuerza;
            s->DirectionSpeed = 2;
            s->alarm[obj_MageSkeleton_Fireball::kAlarmLifetime] = 60 + eng::random(120);
            // Replaces the aim taken at creation. A first draw of 90 sends the skulls off at 90
            // and 135, and at 2 degrees a frame each turns at least 120 degrees within its
            // shortest life of 60 frames.
            s->Direction = dir;
        }
        if (eng::random(2) < 1) image_speed = 0;  // else it plays on and casts again at its next end
        return;
    }
    image_speed = 0;
    if (obj_MageSkeleton_Fireball* s = enemy_shot(x, y, spr::sprFireball2)) s->Fuerza = Fuerza;
    eng::audio_stop_sound(snd::sndFireball);
    eng::audio_play_sound(snd::sndFireball, 0, false);
    create_effect(*this, x, y, spr::sprEnemyFireCast, 1);
}

}  // namespace game
