// Our own parametric retro sound-effect synthesiser and chiptune sequencer. Sounds are made from a few
// numbers (wave, pitch and its slides, envelope, filters) and music from short note patterns, all
// rendered to mono float samples at kSampleRate.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng::audio {

constexpr int kSampleRate = 44100;

enum class Wave : uint8_t { Square, Saw, Sine, Triangle, Noise };

struct SfxParams {
    Wave wave = Wave::Square;
    double freq = 440;       // start pitch in Hz
    double slide = 0;        // octaves per second
    double slide_accel = 0;  // octaves per second per second
    double min_freq = 20;    // the sound ends early when the pitch falls below this
    double vib_depth = 0;    // fraction of the pitch
    double vib_speed = 0;    // Hz
    double arp_mul = 1;      // pitch multiplier after arp_time
    double arp_time = 0;     // seconds (0: no jump)
    double duty = 0.5;       // square duty cycle
    double duty_sweep = 0;   // per second
    double attack = 0.005, sustain = 0.08, punch = 0,
           decay = 0.15;  // seconds; punch lifts the sustain's start
    double lowpass = 1;   // 0..1 (1 = open)
    double highpass = 0;  // 0..1 (0 = open)
    double repeat = 0;    // seconds: the pitch parameters restart this often (0: never)
    double volume = 0.5;
};

enum class SfxKind : uint8_t {
    Blip,
    Select,
    Coin,
    Pickup,
    PowerUp,
    Shoot,
    Laser,
    Hit,
    Hurt,
    Explosion,
    Thud,
    Jump,
    Magic,
    Step,
    Door,
    Alarm,
    Death,
    Bubble
};
// A preset of a kind, varied by seed (the same seed gives the same sound).
SfxParams sfx_preset(SfxKind kind, uint32_t seed = 0);
double sfx_length(const SfxParams& p);
std::vector<float> render_sfx(const SfxParams& p);

// ---- music ----
// Patterns: one token per step, separated by spaces. Melodic channels take notes such as "C4", "D#5",
// "Bb3", "-" for silence and "." to hold the previous note; the drum channel takes "k" (kick), "s"
// (snare), "h" (hat), "o" (open hat) or "-".
// The voice of one melodic channel: its wave (Square, Saw, Sine or Triangle; Noise plays as Square), the
// square's duty, a vibrato and how fast a note fades after its attack (per second: 0 holds it level).
struct Instrument {
    Wave wave = Wave::Square;
    double duty = 0.5;
    double vib_depth = 0;  // fraction of the pitch
    double vib_speed = 0;  // Hz
    double decay = 6;      // the note falls toward 65 % of its level at this rate
    int octave = 0;        // shifts every note of the channel by whole octaves
};

struct MusicDef {
    double bpm = 120;
    int steps_per_beat = 4;
    std::string lead, harmony, bass, drums;  // each repeated to the longest channel's length
    bool loop = true;
    double lead_gain = 0.22, harmony_gain = 0.12, bass_gain = 0.3, drum_gain = 0.25;
    Instrument lead_voice{Wave::Square, 0.25}, harmony_voice{Wave::Square, 0.5},
        bass_voice{Wave::Triangle, 0.5};
};

enum class Mood : uint8_t { Dungeon, Boss, Menu, Jingle, Eerie, Victory, Calm, Chase };
struct MusicStyle {
    Mood mood = Mood::Dungeon;
    uint32_t seed = 1;
    double bpm = 0;  // 0: the mood's own
    int bars = 8;    // length of the loop (jingles: 1 or 2)
    int root = 57;   // MIDI note of the key (57 = A3)
};
// Composes a track in a mood from a seed (the same seed gives the same track).
MusicDef compose(const MusicStyle& s);
double music_length(const MusicDef& m);
std::vector<float> render_music(const MusicDef& m);

}  // namespace eng::audio
