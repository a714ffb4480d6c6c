/*
 * Keeps a bank of sounds and a list of playing voices in one shared state behind a single lock.
 * Playing a sound adds a voice; time then moves on either through mix_s16_stereo, as the device
 * pulls samples, or through advance, once a frame when no device is active. Both use step_ramps
 * and advance_voices, so gains, loops and endings follow the same rules. Samples are rendered at
 * the first play with a device active and kept in the bank. The calls in namespace eng take one
 * number for a sound or a voice and tell them apart by size.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/limiter.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng::audio {

namespace {

// A gain moving in a straight line to a target. per_sec is a speed without sign; step picks the
// direction. From 1, set(0, 500) gives per_sec = 1 / 0.5 = 2, so 0.1 s later the value is 0.8.
struct Ramp {
    double value = 1, target = 1, per_sec = 0;
    void set(double v, double ms) {
        v = std::clamp(v, 0.0, 1.0);
        // Asking again for the target a ramp is already heading to keeps its pace, so a caller that repeats
        // its request every frame still arrives in the time it first gave.
        if (ms > 0 && v == target && per_sec > 0 && value != target) return;
        target = v;
        if (ms <= 0) {
            value = v;
            per_sec = 0;
        } else {
            per_sec = std::fabs(v - value) / (ms / 1000.0);
        }
    }
    void step(double dt) {
        if (value == target || per_sec <= 0) {
            value = target;
            return;
        }
        // min and max stop the last step exactly on the target, so the equality test above can end
        // the ramp.
        double d = per_sec * dt;
        value = value < target ? std::min(target, value + d) : std::max(target, value - d);
    }
};

using Pcm = std::shared_ptr<const std::vector<float>>;

// A bank slot. `exists` is false for gaps left by fixed indices, pcm stays null until rendered,
// and start_pos serves one play only.
struct Sound {
    bool exists = false;
    SoundDef def;
    double length = 0;
    Pcm pcm;
    Ramp gain;
    double start_pos = 0;
};

// The voice shares ownership of its samples, so they outlive a replaced bank entry. An snd of -1
// marks an ended voice until it is erased.
struct Voice {
    double id = 0;
    int snd = -1;
    double pos = 0;  // seconds into the sound
    double pitch = 1;
    Ramp gain;
    bool loop = false;
    double priority = 0;
    Pcm pcm;
};

// The mutex is recursive because restart calls reset while already holding it.
struct State {
    std::recursive_mutex m;
    std::vector<Sound> sounds;
    std::unordered_map<std::string, int> by_name;
    std::vector<Voice> voices;
    double next_voice = kFirstVoiceId;
    Ramp group[kGroupCount];
    Ramp master;
    bool device = false;
    Limiter limiter;  // on the mix bus, at the device's rate
};

State& S() {
    static State s;
    return s;
}

using Lock = std::lock_guard<std::recursive_mutex>;

// Null for negative, too large or unused indices. The pointer is good only while the lock is held,
// since add_sound may resize the vector.
Sound* sound_at(int snd) {
    auto& s = S();
    return snd >= 0 && size_t(snd) < s.sounds.size() && s.sounds[size_t(snd)].exists ? &s.sounds[size_t(snd)]
                                                                                     : nullptr;
}

bool is_voice(double v) {
    return v >= kFirstVoiceId;
}

Pcm render(const Sound& s) {
    auto v = std::make_shared<std::vector<float>>(s.def.is_music ? render_music(s.def.music)
                                                                 : render_sfx(s.def.sfx));
    return v;
}

// The caller holds the lock. Sounds without a voice are stepped too, so their fades finish on
// time.
void step_ramps(double dt) {
    auto& s = S();
    for (auto& g : s.group) g.step(dt);
    s.master.step(dt);
    for (auto& snd : s.sounds)
        if (snd.exists) snd.gain.step(dt);
    for (auto& v : s.voices) v.gain.step(dt);
}

// Moves every voice on by dt seconds of output; ended voices are dropped.
void advance_voices(double dt) {
    auto& s = S();
    for (auto& v : s.voices) {
        const Sound* snd = sound_at(v.snd);
        double len = snd ? snd->length : 0;
        v.pos += dt * v.pitch;
        if (len <= 0) {
            v.snd = -1;
        } else if (v.pos >= len) {
            if (v.loop) {
                // With a length of 2 s, position 2.3 becomes 0.3; fmod also copes with a step
                // longer than the sound.
                v.pos = std::fmod(v.pos, len);
            } else {
                v.snd = -1;  // ended
            }
        }
    }
    // Erasing keeps the remaining voices oldest first, an order that voice stealing and the
    // searches for the newest voice rely on.
    s.voices.erase(std::remove_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return v.snd < 0; }),
                   s.voices.end());
}

}  // namespace

// Replaces whatever the index held, including its rendered samples. A negative index appends; one
// beyond the end grows the bank and leaves unused slots between.
int add_sound(const SoundDef& d) {
    Lock l(S().m);
    auto& s = S();
    int index = d.index;
    if (index < 0) index = int(s.sounds.size());
    if (size_t(index) >= s.sounds.size()) s.sounds.resize(size_t(index) + 1);
    Sound& snd = s.sounds[size_t(index)];
    snd = Sound{};
    snd.exists = true;
    snd.def = d;
    snd.def.index = index;
    // The length comes from the definition, so endings work without rendering.
    snd.length = d.is_music ? music_length(d.music) : sfx_length(d.sfx);
    snd.gain.set(d.gain, 0);
    s.by_name[d.name] = index;
    return index;
}

int add_sfx(const std::string& name, int index, SfxKind kind, uint32_t seed, int group) {
    SoundDef d;
    d.name = name;
    d.index = index;
    d.group = group;
    // Seed 0 means one derived from the name, so a name gives the same seed each time: "ab" gives
    // 97 * 31 + 98 = 3105.
    if (seed == 0)
        for (char c : name) seed = seed * 31u + uint8_t(c);
    d.sfx = sfx_preset(kind, seed);
    return add_sound(d);
}

int add_sfx_once(const std::string& name, int index, const SfxParams& p, int group) {
    // A negative index never counts as taken, so it adds a new sound on each call.
    if (sound_exists(index)) return index;
    SoundDef d;
    d.name = name;
    d.index = index;
    d.group = group;
    d.sfx = p;
    return add_sound(d);
}

int add_music(const std::string& name, int index, const MusicStyle& style) {
    SoundDef d;
    d.name = name;
    d.index = index;
    d.group = kGroupMusic;
    d.is_music = true;
    d.music = compose(style);
    return add_sound(d);
}

int sound_find(const std::string& name) {
    Lock l(S().m);
    auto it = S().by_name.find(name);
    return it == S().by_name.end() ? -1 : it->second;
}
bool sound_exists(int snd) {
    Lock l(S().m);
    return sound_at(snd) != nullptr;
}
double sound_length(int snd) {
    Lock l(S().m);
    const Sound* s = sound_at(snd);
    return s ? s->length : 0;
}
std::string sound_name(int snd) {
    Lock l(S().m);
    const Sound* s = sound_at(snd);
    return s ? s->def.name : std::string();
}

// This flag decides both whether a play renders samples and whether the frame hook moves time.
void set_device_active(bool on) {
    Lock l(S().m);
    S().device = on;
    S().limiter.reset();
}
bool device_active() {
    Lock l(S().m);
    return S().device;
}

void advance(double seconds) {
    Lock l(S().m);
    step_ramps(seconds);
    advance_voices(seconds);
}

void mix_s16_stereo(int16_t* out, int frames, int rate) {
    Lock l(S().m);
    auto& s = S();
    std::fill(out, out + size_t(frames) * 2, int16_t(0));
    if (rate <= 0) return;
    const int chunk = 64;
    // One channel is mixed and later written to both left and right.
    std::vector<float> acc(size_t(frames), 0.0f);
    // Gains are read once per chunk of 64 frames, about 1.3 ms at 48000 Hz, so ramps move in small
    // steps.
    for (int base = 0; base < frames; base += chunk) {
        int n = std::min(chunk, frames - base);
        double dt = double(n) / rate;
        for (auto& v : s.voices) {
            const Sound* snd = sound_at(v.snd);
            // A voice started without a device may have no samples; it is silent here but still
            // advances below.
            if (!snd || !v.pcm || v.pcm->empty()) continue;
            // The four gains multiply: 0.5 * 0.8 * 1 * 0.5 = 0.2. The clamp keeps a stray group
            // number inside the array.
            double g = v.gain.value * snd->gain.value *
                       s.group[std::clamp(snd->def.group, 0, kGroupCount - 1)].value * s.master.value;
            if (g <= 0) continue;
            const auto& pcm = *v.pcm;
            const double len = double(pcm.size());
            double p = v.pos * kSampleRate;
            const double inc = v.pitch * double(kSampleRate) / rate;
            for (int i = 0; i < n; ++i) {
                if (p >= len) {
                    if (!v.loop) break;
                    p = std::fmod(p, len);
                }
                size_t i0 = size_t(p);
                double fr = p - double(i0);
                // Blends neighbouring samples: 0.2 and 0.6 at fraction 0.25 give 0.3. After the
                // last sample a loop blends into its first, other sounds into silence.
                float a = pcm[i0], b = i0 + 1 < pcm.size() ? pcm[i0 + 1] : (v.loop ? pcm[0] : 0.0f);
                acc[size_t(base + i)] += float((a + (b - a) * fr) * g);
                p += inc;
            }
        }
        // State moves only after the chunk is mixed; p was a local copy, and the next chunk starts
        // from the new v.pos.
        step_ramps(dt);
        advance_voices(dt);
    }
    if (s.limiter.rate() != rate) s.limiter.set_rate(rate);
    s.limiter.process(acc.data(), frames);
    for (int i = 0; i < frames; ++i) {
        float v = std::clamp(acc[size_t(i)], -1.0f, 1.0f);
        // Full scale maps to 32000, inside the 16-bit limit of 32767.
        int16_t q = int16_t(v * 32000.0f);
        out[2 * i] = q;
        out[2 * i + 1] = q;
    }
}

// Chains onto the hook already there. Each call adds another link, so a second install on one
// world would make headless time run twice as fast.
void install(World& w) {
    auto prev = w.hooks.end_frame;
    w.hooks.end_frame = [prev] {
        if (prev) prev();
        if (!device_active()) advance(1.0 / 60.0);
    };
}

// Registered sounds and their samples stay, as do the device flag and the voice counter, so ids
// given out earlier don't match new voices.
void reset() {
    Lock l(S().m);
    auto& s = S();
    s.voices.clear();
    for (auto& g : s.group) g = Ramp{};
    s.master = Ramp{};
    s.limiter.reset();
    for (auto& snd : s.sounds)
        if (snd.exists) snd.gain.set(snd.def.gain, 0), snd.start_pos = 0;
}

// Here ids do repeat, so voice ids kept from before must be dropped.
void restart() {
    Lock l(S().m);
    reset();
    S().next_voice = kFirstVoiceId;
}

}  // namespace eng::audio

namespace eng {

using namespace audio;

// Works in three locked steps with rendering between them, so the sound is looked up afresh each
// time: the bank may have changed meanwhile.
double audio_play_sound(int snd, double priority, bool loop) {
    Pcm pcm;
    bool need_pcm = false;
    {
        Lock l(S().m);
        Sound* s = sound_at(snd);
        if (!s) {
            log("audio: sound {} does not exist; nothing plays", snd);
            return -1;
        }
        need_pcm = S().device && !s->pcm;
        pcm = s->pcm;
    }
    if (need_pcm) {
        // Rendering happens outside the lock so that the device keeps playing meanwhile.
        Sound copy;
        {
            Lock l(S().m);
            copy = *sound_at(snd);
        }
        pcm = render(copy);
        Lock l(S().m);
        if (Sound* s = sound_at(snd)) s->pcm = pcm;
    }
    Lock l(S().m);
    auto& st = S();
    Sound* s = sound_at(snd);
    if (!s) return -1;
    // The strict comparison picks the oldest among equals. If all 48 voices have priority 5, a new
    // 5 replaces the oldest, while a new 4 is refused with -1.
    if (int(st.voices.size()) >= kMaxVoices) {
        auto weakest = st.voices.end();
        for (auto it = st.voices.begin(); it != st.voices.end(); ++it)
            if (weakest == st.voices.end() || it->priority < weakest->priority) weakest = it;
        if (weakest == st.voices.end() || weakest->priority > priority) return -1;
        st.voices.erase(weakest);
    }
    Voice v;
    v.id = st.next_voice++;
    v.snd = snd;
    v.loop = loop;
    v.priority = priority;
    v.pcm = pcm;
    v.pos = std::clamp(s->start_pos, 0.0, std::max(0.0, s->length));
    // Used up by this play; a refused play above leaves it for the next.
    s->start_pos = 0;
    st.voices.push_back(v);
    return v.id;
}

void audio_stop_sound(double id) {
    Lock l(S().m);
    auto& v = S().voices;
    if (is_voice(id)) {
        v.erase(std::remove_if(v.begin(), v.end(), [id](const Voice& x) { return x.id == id; }), v.end());
    } else {
        int snd = int(id);
        v.erase(std::remove_if(v.begin(), v.end(), [snd](const Voice& x) { return x.snd == snd; }), v.end());
    }
}

void audio_stop_all() {
    Lock l(S().m);
    S().voices.clear();
}

bool audio_is_playing(double id) {
    Lock l(S().m);
    // Ended voices are already erased, so being in the list means playing, even at gain 0.
    for (auto& v : S().voices)
        if (is_voice(id) ? v.id == id : v.snd == int(id)) return true;
    return false;
}

int audio_voices_of(int snd) {
    Lock l(S().m);
    int n = 0;
    for (auto& v : S().voices) n += v.snd == snd;
    return n;
}

void audio_sound_gain(double id, double gain, double ms) {
    Lock l(S().m);
    if (is_voice(id)) {
        for (auto& v : S().voices)
            if (v.id == id) v.gain.set(gain, ms);
        // An ended voice's id must stop here rather than be looked up as a sound index.
        return;
    }
    if (Sound* s = sound_at(int(id))) s->gain.set(gain, ms);
}

// Answers the gain reached so far, not the ramp's target; 0 when nothing matches.
double audio_sound_get_gain(double id) {
    Lock l(S().m);
    if (is_voice(id)) {
        for (auto& v : S().voices)
            if (v.id == id) return v.gain.value;
        return 0;
    }
    const Sound* s = sound_at(int(id));
    return s ? s->gain.value : 0;
}

// On a sound this changes only the voices playing now; later ones start at pitch 1. The lower
// limit keeps positions moving forward.
void audio_sound_pitch(double id, double pitch) {
    Lock l(S().m);
    pitch = std::clamp(pitch, 0.01, 16.0);
    for (auto& v : S().voices)
        if (is_voice(id) ? v.id == id : v.snd == int(id)) v.pitch = pitch;
}

double audio_sound_get_pitch(double id) {
    Lock l(S().m);
    // Walks backwards because new voices are added at the end, so the first match is the newest.
    for (auto it = S().voices.rbegin(); it != S().voices.rend(); ++it)
        if (is_voice(id) ? it->id == id : it->snd == int(id)) return it->pitch;
    return 1;
}

void audio_sound_set_track_position(double id, double seconds) {
    Lock l(S().m);
    if (!is_voice(id)) {
        // No voice yet: the next one starts there.
        bool any = false;
        // Moves each voice of the sound. Negative times become 0, as the mixer turns positions
        // into unsigned sample indices.
        for (auto& v : S().voices)
            if (v.snd == int(id)) v.pos = std::max(0.0, seconds), any = true;
        if (!any)
            if (Sound* s = sound_at(int(id))) s->start_pos = std::max(0.0, seconds);
        return;
    }
    for (auto& v : S().voices)
        if (v.id == id) v.pos = std::max(0.0, seconds);
}

double audio_sound_get_track_position(double id) {
    Lock l(S().m);
    for (auto it = S().voices.rbegin(); it != S().voices.rend(); ++it)
        if (is_voice(id) ? it->id == id : it->snd == int(id)) return it->pos;
    return 0;
}

void audio_sound_start_position(int snd, double seconds) {
    Lock l(S().m);
    if (Sound* s = sound_at(snd)) s->start_pos = std::max(0.0, seconds);
}

double audio_sound_length(int snd) {
    return sound_length(snd);
}

void audio_group_set_gain(int group, double gain, double ms) {
    Lock l(S().m);
    // Unknown groups are ignored; reading one back answers 0.
    if (group >= 0 && group < kGroupCount) S().group[group].set(gain, ms);
}
double audio_group_get_gain(int group) {
    Lock l(S().m);
    return group >= 0 && group < kGroupCount ? S().group[group].value : 0;
}
// There is nothing to load, so this only checks that the group number is valid.
bool audio_group_load(int group) {
    return group >= 0 && group < kGroupCount;
}
bool audio_group_is_loaded(int group) {
    return group >= 0 && group < kGroupCount;
}
void audio_master_gain(double gain) {
    Lock l(S().m);
    S().master.set(gain, 0);
}
double audio_get_master_gain() {
    Lock l(S().m);
    return S().master.value;
}
int audio_get_index(const std::string& name) {
    return sound_find(name);
}
bool audio_exists(int snd) {
    return sound_exists(snd);
}

}  // namespace eng
