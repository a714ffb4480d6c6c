/*
 * Flies a bolt at constant speed until alarm 0 sets the fade flag, after which the step lowers its
 * alpha until it is gone.
 */
#include "bosses/objJefeBulbslimeLazer.hpp"

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objJefeBulbslimeLazer::create() {
    sprite_index = spr::sprJefeBulbslimeLazer;
    image_speed = 0;
    alarm[0] = kFullStrength;
    alarm[1] = 1;
    disappear = 0;
    // Stopping the sound first keeps the two bolts of a pair from playing it twice over.
    eng::audio_stop_sound(snd::snd_Laser);
    eng::audio_play_sound(snd::snd_Laser, 0, false);
    speed = kSpeed;
}

void objJefeBulbslimeLazer::alarmEvent(int n) {
    if (n == 0) disappear = 1;
}

void objJefeBulbslimeLazer::step() {
    if (!eng::eq(disappear, 1)) return;
    image_alpha -= 0.1;
    // Ten subtractions of 0.1 from 1 leave a tiny positive remainder, which the eng::eq test
    // catches.
    if (image_alpha <= 0 || eng::eq(image_alpha, 0)) eng::instance_destroy(this);
}

void objJefeBulbslimeLazer::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("disappear", disappear);
}

}  // namespace game
