// Sound and music as the game plays them. The sound bank holds every sound and music track by its fixed
// index and name, each made by our synthesiser (engine/audio/synth.hpp) when first needed. Playing a
// sound starts a voice; a number can name a sound (all its voices) or one voice, as the game's calls do.
//
// The mixer keeps the whole play state itself: positions, natural ends, loops, gains and their ramps.
// With a device (SDL_mixer in a window) the device pulls mixed samples and the state advances with them;
// without one (headless runs) the state advances 1/60 s per frame, so "is it still playing" and "has it
// ended" answer the same in both.
#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/synth.hpp"

namespace eng {
class World;
}

namespace eng::audio {

constexpr int kGroupEffects = 0, kGroupMusic = 1, kGroupCount = 2;
constexpr double kFirstVoiceId = 200000;  // voice ids: above every sound index, never reused
constexpr int kMaxVoices = 48;

struct SoundDef {
    std::string name;
    int index = -1;  // -1: the next free index
    int group = kGroupEffects;
    bool is_music = false;
    SfxParams sfx;    // effects
    MusicDef music;   // music
    double gain = 1;  // the sound's own starting gain
};

int add_sound(const SoundDef& d);
// Shorthands: an effect from a preset, a track composed in a mood.
int add_sfx(const std::string& name, int index, SfxKind kind, uint32_t seed = 0, int group = kGroupEffects);
// An effect of hand-set parameters, made only when the index holds no sound yet (so a module that painted
// a sound first keeps it); answers the index either way.
int add_sfx_once(const std::string& name, int index, const SfxParams& p, int group = kGroupEffects);
int add_music(const std::string& name, int index, const MusicStyle& style);
int sound_find(const std::string& name);  // -1 when unknown
bool sound_exists(int snd);
double sound_length(int snd);  // seconds
std::string sound_name(int snd);

// The device side: something that pulls mixed samples (SDL_mixer), or nothing (headless).
void set_device_active(bool on);
bool device_active();
// Mixes `frames` stereo frames of interleaved 16-bit samples and advances the play state by them. The mix
// passes the bus limiter (engine/audio/limiter.hpp), so no sum of sounds reaches full scale.
void mix_s16_stereo(int16_t* out, int frames, int device_rate);
// Advances the play state by `seconds` without producing samples (headless).
void advance(double seconds);

// Installs the frame hook (headless advance) and the snapshot's forgetting of voices.
void install(World& w);
// Stops everything and forgets voices (tests).
void reset();
// A new world: reset, and the voice ids start again from kFirstVoiceId, as at launch.
void restart();

}  // namespace eng::audio

namespace eng {

// Starts a sound; answers the voice id, or -1 when the sound does not exist or no voice could be had.
// When every voice is busy, the lowest-priority voice (oldest first) gives way if its priority is not
// above the new one's.
double audio_play_sound(int snd, double priority, bool loop);
// A sound id stops all its voices; a voice id stops that voice.
void audio_stop_sound(double snd_or_voice);
void audio_stop_all();
bool audio_is_playing(double snd_or_voice);
int audio_voices_of(int snd);
// Gain 0..1, ramped linearly over `ms` milliseconds (0: at once). On a sound: its own gain, which every
// voice of it follows (now and later); on a voice: that voice's gain. Asking again for the target that a
// running ramp heads to keeps that ramp as it is (it does not start over from the gain reached).
void audio_sound_gain(double snd_or_voice, double gain, double ms);
double audio_sound_get_gain(double snd_or_voice);
void audio_sound_pitch(double snd_or_voice, double pitch);
double audio_sound_get_pitch(double snd_or_voice);
// Track position in seconds (on a sound: of its newest voice).
void audio_sound_set_track_position(double snd_or_voice, double seconds);
double audio_sound_get_track_position(double snd_or_voice);
// Sets the position at which the next voice of the sound starts.
void audio_sound_start_position(int snd, double seconds);
double audio_sound_length(int snd);
void audio_group_set_gain(int group, double gain, double ms);
double audio_group_get_gain(int group);
bool audio_group_load(int group);
bool audio_group_is_loaded(int group);
void audio_master_gain(double gain);
double audio_get_master_gain();
int audio_get_index(const std::string& name);
bool audio_exists(int snd);

}  // namespace eng
