/*
 * Gives the end of each body animation a chance to fire a homing bolt, leaving everything else to
 * the charger base.
 */
#include "bosses/obj_Jefe_CasterSlime.hpp"

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "core/effects.hpp"
#include "core/helpers.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "engine/audio/audio.hpp"

namespace game {

void obj_Jefe_CasterSlime::animationEnd() {
    if (chance(40)) cast_bolt();
}

void obj_Jefe_CasterSlime::cast_bolt() {
    if (obj_MageSkeleton_Fireball* b = enemy_shot(x, y, spr::sprSkeletonMageProjectile)) {
        // The bolt's own alarm ends the homing, so both must be set together.
        b->follow = 1;
        b->alarm[obj_MageSkeleton_Fireball::kAlarmStopFollowing] = kFollowFrames;
    }
    // Stopping the sound first makes a new cast restart it instead of overlapping.
    eng::audio_stop_sound(snd::sndSkeletonMageFire);
    eng::audio_play_sound(snd::sndSkeletonMageFire, 0, false);
    create_effect(*this, x, y, spr::sprBossCastFlash, 1);
}

}  // namespace game
