// The furniture's sounds, synthesised at start-up: the breaking props, the switch click, the warp, the
// turret's beam and the four tones of the melody puzzle, which are the notes C5, E5, G5 and C6 (a major
// chord, so any melody of them sounds in tune).
#include "assets.hpp"
#include "core/catalogue_sounds.hpp"
#include "engine/audio/audio.hpp"
#include "rooms/rooms_art.hpp"

namespace game {

namespace {

using eng::audio::Wave;

// A struck bell-like tone: a quick attack, a short ring and a long fade, with a touch of vibrato.
eng::audio::SfxParams tone(double hz) {
    eng::audio::SfxParams p;
    p.wave = Wave::Triangle;
    p.freq = hz;
    p.attack = 0.004;
    p.sustain = 0.1;
    p.punch = 0.35;
    p.decay = 0.5;
    p.vib_depth = 0.004;
    p.vib_speed = 6;
    p.volume = 0.45;
    return p;
}

// Clay breaking: a burst of filtered noise over a falling knock.
eng::audio::SfxParams clay(double hz) {
    eng::audio::SfxParams p;
    p.wave = Wave::Noise;
    p.freq = hz;
    p.slide = -1.5;
    p.attack = 0.002;
    p.sustain = 0.04;
    p.punch = 0.5;
    p.decay = 0.22;
    p.lowpass = 0.55;
    p.volume = 0.5;
    return p;
}

void custom(int index, const char* name, const eng::audio::SfxParams& p) {
    eng::audio::add_sfx_once(name, index, p);
}

}  // namespace

void register_room_sounds() {
    custom(snd::sndMusicalBlock1, "sndMusicalBlock1", tone(523.25));   // C5
    custom(snd::sndMusicalBlock2, "sndMusicalBlock2", tone(659.26));   // E5
    custom(snd::sndMusicalBlock3, "sndMusicalBlock3", tone(783.99));   // G5
    custom(snd::sndMusicalBlock4, "sndMusicalBlock4", tone(1046.50));  // C6
    custom(snd::snd_Vasija_01, "snd_Vasija_01", clay(1400));
    custom(snd::snd_Vasija_02, "snd_Vasija_02", clay(1100));
    for (int s : {snd::sndRockDestroy, snd::sndBonesDestroy, snd::snd_Interruptor, snd::snd_Eye_Die,
                  snd::snd_Laser2, snd::snd_Heal, snd::sprSpikeBlockHit})
        add_table_sound(s);
}

}  // namespace game
