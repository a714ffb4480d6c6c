/*
 * Turns small sets of numbers into mono float buffers, along two separate paths. For effects, a
 * kind and a seed become an SfxParams, which is then rendered sample by sample through pitch,
 * envelope, oscillator and filters. For music, a mood and a seed become a MusicDef whose channels
 * are plain text patterns, and the renderer parses that text again, so hand-written patterns take
 * the same route as composed ones. The paths share helpers but no mutable state: random numbers
 * come from local generators with seeds passed in or fixed, so equal input gives equal output.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/random/random.hpp"

namespace eng::audio {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Own tiny generator for sound design (independent of the game's generators: a sound is the same every
// time it is made).
struct Lcg {
    uint32_t s;
    // The multiplication spreads neighbouring seeds far apart, so seeds 1 and 2 do not start with
    // nearly equal draws. Unsigned arithmetic wraps, which is well defined here.
    explicit Lcg(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    double next() {
        s = s * 1664525u + 1013904223u;
        // Drops the low 8 bits, which repeat after short periods in a generator of this type, and
        // scales the other 24 to 0 up to but not including 1. Code that turns a draw into an array
        // index relies on that open upper end.
        return double(s >> 8) / double(1u << 24);
    }
    double range(double a, double b) { return a + (b - a) * next(); }
};
}  // namespace

// Fields a case does not set keep the defaults of SfxParams, for instance the 0.005 s attack. The
// draws come from one sequence, so adding or reordering r calls within a case changes the sounds
// that existing seeds give.
SfxParams sfx_preset(SfxKind kind, uint32_t seed) {
    Lcg r(seed + uint32_t(kind) * 977u);
    SfxParams p;
    switch (kind) {
        case SfxKind::Blip:
            p.wave = Wave::Square;
            p.freq = r.range(700, 1100);
            p.sustain = 0.03;
            p.decay = 0.04;
            p.volume = 0.35;
            break;
        case SfxKind::Select:
            p.wave = Wave::Square;
            p.freq = r.range(500, 700);
            p.arp_mul = 1.5;
            p.arp_time = 0.05;
            p.sustain = 0.06;
            p.decay = 0.08;
            p.volume = 0.35;
            break;
        case SfxKind::Coin:
            p.wave = Wave::Square;
            p.duty = 0.3;
            p.freq = r.range(900, 1300);
            p.arp_mul = r.range(1.3, 1.6);
            p.arp_time = 0.06;
            p.sustain = 0.05;
            p.punch = 0.4;
            p.decay = 0.2;
            p.volume = 0.35;
            break;
        case SfxKind::Pickup:
            p.wave = Wave::Square;
            p.freq = r.range(400, 600);
            p.slide = r.range(2, 4);
            p.sustain = 0.08;
            p.decay = 0.12;
            break;
        case SfxKind::PowerUp:
            p.wave = Wave::Square;
            p.duty = 0.25;
            p.freq = r.range(250, 400);
            p.slide = r.range(1.5, 2.5);
            // The pitch sweep starts again about every 0.1 s while the envelope runs on. With a
            // slide of 2 octaves per second each sweep climbs about 0.2 octaves, and the 0.605 s
            // sound holds around six of them.
            p.repeat = r.range(0.08, 0.12);
            p.vib_depth = 0.03;
            p.vib_speed = 14;
            p.sustain = 0.35;
            p.decay = 0.25;
            break;
        case SfxKind::Shoot:
            p.wave = r.next() < 0.5 ? Wave::Square : Wave::Saw;
            p.freq = r.range(600, 1000);
            // At -5 octaves per second an 800 Hz start falls 0.725 octaves over the 0.145 s sound,
            // to about 484 Hz. Even the lowest start with the steepest slide stays above min_freq,
            // so the sound is not cut short.
            p.slide = -r.range(4, 7);
            p.duty = 0.2;
            p.sustain = 0.04;
            p.decay = 0.1;
            p.lowpass = 0.7;
            p.volume = 0.3;
            break;
        case SfxKind::Laser:
            p.wave = Wave::Saw;
            p.freq = r.range(900, 1400);
            p.slide = -r.range(2, 3);
            p.vib_depth = 0.05;
            p.vib_speed = 30;
            p.sustain = 0.12;
            p.decay = 0.12;
            p.volume = 0.28;
            break;
        case SfxKind::Hit:
            p.wave = Wave::Noise;
            p.freq = r.range(600, 1200);
            p.slide = -r.range(2, 4);
            p.sustain = 0.02;
            p.punch = 0.5;
            p.decay = 0.1;
            p.volume = 0.45;
            break;
        case SfxKind::Hurt:
            p.wave = Wave::Square;
            p.freq = r.range(300, 450);
            p.slide = -r.range(2, 3);
            p.duty = 0.4;
            p.sustain = 0.06;
            p.punch = 0.3;
            p.decay = 0.18;
            p.volume = 0.45;
            break;
        case SfxKind::Explosion:
            p.wave = Wave::Noise;
            // For noise the frequency sets how often the random level changes: 120 Hz means 240
            // new levels per second, heard as a low rumble rather than a hiss.
            p.freq = r.range(120, 260);
            p.slide = -r.range(0.4, 1.0);
            p.sustain = 0.15;
            p.punch = 0.6;
            p.decay = r.range(0.5, 0.8);
            p.lowpass = 0.5;
            p.volume = 0.6;
            break;
        case SfxKind::Thud:  // heavy impacts, slamming doors and blocks
            p.wave = Wave::Noise;
            p.freq = r.range(70, 120);
            p.slide = -1.5;
            p.sustain = 0.04;
            p.punch = 0.8;
            p.decay = 0.22;
            p.lowpass = 0.3;
            p.volume = 0.7;
            break;
        case SfxKind::Jump:
            p.wave = Wave::Square;
            p.freq = r.range(250, 350);
            p.slide = r.range(3, 5);
            p.duty = 0.35;
            p.sustain = 0.08;
            p.decay = 0.1;
            break;
        case SfxKind::Magic:
            p.wave = Wave::Sine;
            p.freq = r.range(500, 800);
            p.slide = r.range(0.5, 1.5);
            p.vib_depth = 0.08;
            p.vib_speed = 9;
            p.sustain = 0.3;
            p.decay = 0.4;
            p.volume = 0.4;
            break;
        case SfxKind::Step:
            p.wave = Wave::Noise;
            p.freq = r.range(1500, 2500);
            p.sustain = 0.01;
            p.decay = 0.04;
            p.lowpass = 0.4;
            p.volume = 0.2;
            break;
        case SfxKind::Door:
            p.wave = Wave::Saw;
            p.freq = r.range(90, 140);
            p.slide = -0.5;
            p.vib_depth = 0.1;
            p.vib_speed = 20;
            p.sustain = 0.2;
            p.decay = 0.2;
            p.lowpass = 0.5;
            p.volume = 0.45;
            break;
        case SfxKind::Alarm:
            p.wave = Wave::Square;
            p.freq = r.range(600, 800);
            p.arp_mul = 0.75;
            p.arp_time = 0.12;
            // Twice arp_time, so two pitches alternate for 0.12 s each: a 700 Hz start gives 700,
            // 525, 700 and so on until the sound ends.
            p.repeat = 0.24;
            p.sustain = 0.7;
            p.decay = 0.1;
            p.volume = 0.3;
            break;
        case SfxKind::Death:
            p.wave = Wave::Square;
            p.freq = r.range(500, 650);
            p.slide = -1.2;
            p.vib_depth = 0.06;
            p.vib_speed = 8;
            p.sustain = 0.5;
            p.decay = 0.5;
            p.volume = 0.45;
            break;
        case SfxKind::Bubble:
            p.wave = Wave::Sine;
            p.freq = r.range(300, 500);
            p.slide = r.range(4, 6);
            p.sustain = 0.03;
            p.decay = 0.06;
            p.volume = 0.4;
            break;
    }
    return p;
}

// The floor of 1 ms keeps the buffer from being empty when the envelope times are all zero: it
// still gets 44 samples. A sound that stops early at min_freq keeps this full length, with silence
// at the end.
double sfx_length(const SfxParams& p) {
    return std::max(0.001, p.attack + p.sustain + p.decay);
}

std::vector<float> render_sfx(const SfxParams& p) {
    const double len = sfx_length(p);
    const size_t n = size_t(len * kSampleRate);
    std::vector<float> out(n, 0.0f);
    double phase = 0, lp = 0, hp_prev_in = 0, hp = 0;
    // The noise generator below needs a state other than zero, since shifts and exclusive-ors of
    // zero stay zero. A fixed start makes every rendering of the same parameters identical.
    uint32_t noise_state = 0x9E3779B9u;
    double noise_val = 0;
    double rt = 0;  // time since the last repeat
    // At 0 the low-pass would not move at all and the sound would be silent, hence the lower limit
    // of 0.01.
    const double lp_k = std::clamp(p.lowpass, 0.01, 1.0);
    const double hp_k = std::clamp(p.highpass, 0.0, 0.99);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        // Only rt starts again. The envelope, vibrato and duty sweep follow t, and the phase
        // carries on, so a repeat changes the pitch without a break in the wave.
        if (p.repeat > 0 && rt >= p.repeat) rt = 0;
        // The exponent is the slide integrated over time, in octaves. With a slide of 2 and no
        // acceleration, after 0.25 s the factor is 2 to the power 0.5, which takes 440 Hz to about
        // 622 Hz.
        double f = p.freq * std::pow(2.0, p.slide * rt + 0.5 * p.slide_accel * rt * rt);
        if (p.arp_time > 0 && rt >= p.arp_time) f *= p.arp_mul;
        if (p.vib_depth > 0) f *= 1 + p.vib_depth * std::sin(2 * kPi * p.vib_speed * t);
        rt += 1.0 / kSampleRate;
        // Tested after the jump and the vibrato, so a vibrato dip can end the sound too. The rest
        // of the buffer is already zero.
        if (f < p.min_freq) break;
        double env;
        // The level climbs from 0 to 1 in the attack, starts the sustain at 1 + punch and sinks
        // back to 1, then falls to 0 in the decay. With a punch of 0.5 it is 1.25 halfway through
        // the sustain. The small minimums keep a stage of zero length from dividing by zero.
        if (t < p.attack) {
            env = t / std::max(1e-6, p.attack);
        } else if (t < p.attack + p.sustain) {
            double s = (t - p.attack) / std::max(1e-6, p.sustain);
            env = 1 + p.punch * (1 - s);
        } else {
            env = std::max(0.0, 1 - (t - p.attack - p.sustain) / std::max(1e-6, p.decay));
        }
        double prev_phase = phase;
        // The phase counts periods and is kept from 0 to below 1. Adding up steps, rather than
        // computing frequency times time, keeps the wave continuous while the pitch changes.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        // The limits keep both halves of the square present: at 0 or 1 it would be a constant
        // level with no tone.
        double duty = std::clamp(p.duty + p.duty_sweep * t, 0.05, 0.95);
        double v = 0;
        switch (p.wave) {
            case Wave::Square:
                v = phase < duty ? 0.6 : -0.6;
                break;
            case Wave::Saw:
                v = 1 - 2 * phase;
                break;
            case Wave::Sine:
                v = std::sin(2 * kPi * phase);
                break;
            case Wave::Triangle:
                v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
                break;
            case Wave::Noise:
                // a new random level twice per period gives noise a pitch
                if (std::floor(prev_phase * 2) != std::floor(phase * 2) || phase < prev_phase) {
                    // One xorshift step. The level changes at half a period and at the wrap; the
                    // comparison with prev_phase also catches a wrap that lands in the same half
                    // it left. Until the first change noise_val is still 0.
                    noise_state ^= noise_state << 13;
                    noise_state ^= noise_state >> 17;
                    noise_state ^= noise_state << 5;
                    noise_val = double(noise_state) / 2147483648.0 - 1.0;
                }
                v = noise_val;
                break;
        }
        // Moves a share of the way to the new value: 1 passes the wave through unchanged, 0.5
        // closes half the gap at each sample and so dulls fast changes.
        lp += (v - lp) * lp_k;
        double y = lp;
        if (hp_k > 0) {
            // The high-pass works on the change since the previous input, so hp_prev_in has to be
            // updated after this line, and with the low-passed value rather than with the result.
            hp = hp_k * (hp + y - hp_prev_in);
            hp_prev_in = y;
            y = hp;
        }
        // The punch can lift the level past full scale: a value of 1 with punch 0.8 and volume 0.7
        // reaches 1.26 and is cut to 1.
        out[i] = float(std::clamp(y * env * p.volume, -1.0, 1.0));
    }
    return out;
}

// ---------------------------------------------------------------- music

namespace {

// Splits on any run of white space, so the trailing space that compose leaves adds no empty token.
// An empty pattern gives an empty list, which callers must check before taking a remainder by its
// size.
std::vector<std::string> tokens(const std::string& s) {
    std::vector<std::string> v;
    std::istringstream in(s);
    std::string t;
    while (in >> t) v.push_back(t);
    return v;
}

// MIDI note of a token ("C4" = 60), -1 for silence, -2 for hold.
int note_of(const std::string& t) {
    if (t.empty() || t == "-") return -1;
    if (t == ".") return -2;
    // Semitones above C, because octave numbers change at C: A and B sit at the top of their
    // octave, at 9 and 11.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // Lower case works as well, and since the first letter is always the note, "bb3" reads as B
    // flat. The cast matters because toupper is undefined for negative char values.
    char c = char(std::toupper(static_cast<unsigned char>(t[0])));
    if (c < 'A' || c > 'G') return -1;
    int n = base[c - 'A'];
    size_t i = 1;
    if (i < t.size() && t[i] == '#')
        ++n, ++i;
    else if (i < t.size() && t[i] == 'b')
        --n, ++i;
    int oct = 4;
    if (i < t.size()) oct = std::atoi(t.c_str() + i);
    // "Bb3" gives 11 - 1 = 10 and 12 * 4 + 10 = 58. Without an octave number the fourth is taken,
    // so "C" is 60.
    return 12 * (oct + 1) + n;
}

double hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Semitones of the seven scale degrees above the root. degree_note takes remainders by 7, so a new
// scale needs exactly seven entries.
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kHarmonic[7] = {0, 2, 3, 5, 7, 8, 11};
const int kDim[7] = {0, 1, 3, 5, 6, 8, 10};

// The reverse of note_of, spelling black keys as sharps: 57 gives "A3", which note_of reads back
// as 9 + 48 = 57.
std::string name_of(int midi) {
    static const char* n[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return std::string(n[((midi % 12) + 12) % 12]) + std::to_string(midi / 12 - 1);
}

}  // namespace

// Every step adds exactly one token to each of the four channels, which keeps them aligned when
// rendered. The melody and drums draw from the same generator, so one more draw anywhere alters
// everything composed after it.
MusicDef compose(const MusicStyle& st) {
    Lcg r(st.seed * 31u + uint32_t(st.mood) * 7u + 1u);
    MusicDef m;
    const int* scale = kMinor;
    double bpm = 110;
    int density = 2;  // 1 sparse .. 3 busy
    switch (st.mood) {
        case Mood::Dungeon:
            scale = kMinor;
            bpm = 108;
            density = 2;
            break;
        case Mood::Boss:
            scale = kHarmonic;
            bpm = 150;
            density = 3;
            break;
        case Mood::Menu:
            scale = kMajor;
            bpm = 96;
            density = 2;
            break;
        case Mood::Jingle:
            scale = kMajor;
            bpm = 140;
            density = 3;
            break;
        case Mood::Eerie:
            scale = kDim;
            bpm = 72;
            density = 1;
            break;
        case Mood::Victory:
            scale = kMajor;
            bpm = 126;
            density = 3;
            break;
        case Mood::Calm:
            scale = kMajor;
            bpm = 84;
            density = 1;
            break;
        case Mood::Chase:
            scale = kMinor;
            bpm = 164;
            density = 3;
            break;
    }
    m.bpm = st.bpm > 0 ? st.bpm : bpm;
    m.steps_per_beat = 4;
    m.loop = st.mood != Mood::Jingle && st.mood != Mood::Victory;
    const int bars = std::max(1, st.bars);
    const int steps = bars * 16;
    // chord roots per bar (scale degrees)
    static const int progs[6][4] = {{0, 5, 3, 4}, {0, 3, 4, 0}, {0, 6, 5, 4},
                                    {0, 4, 5, 3}, {0, 2, 3, 4}, {0, 5, 6, 4}};
    const int* prog = progs[int(r.next() * 6) % 6];
    // Degrees outside 0 to 6 move into other octaves. C++ division truncates toward zero, so
    // negative remainders are corrected: degree -2 becomes degree 5 one octave down, which in
    // minor is 8 - 12 = -4, or 53 for a root of 57.
    auto degree_note = [&](int deg, int octave_shift) {
        int o = deg / 7, d = deg % 7;
        if (d < 0) d += 7, --o;
        return st.root + scale[d] + 12 * (o + octave_shift);
    };
    std::string lead, harm, bass, drums;
    int last = 0;
    // a motif of 8 steps reused with variation gives the melody shape
    int motif[8];
    // Truncation toward zero sends everything between -1 and 1 to 0, so 0 comes up about twice as
    // often as 1 or 2 and the melody stays near the chord root.
    for (int k = 0; k < 8; ++k) motif[k] = int(r.range(-2, 3));
    for (int s = 0; s < steps; ++s) {
        int bar = s / 16, pos = s % 16;
        int chord = prog[bar % 4];
        // lead
        bool play = (pos % 2 == 0) ? (r.next() < 0.55 + 0.15 * density) : (density >= 3 && r.next() < 0.35);
        if (pos == 0) play = true;
        if (play) {
            // The motif moves on every two steps, so it spans one bar. Odd bars raise its second
            // half by one degree, as an answer to the bar before.
            int step = motif[(pos / 2) % 8] + (bar % 2 == 1 && pos >= 8 ? 1 : 0);
            int deg = chord + step + (r.next() < 0.2 ? 2 : 0);
            // Leaps of more than five degrees shrink to two in the same direction: from 0, a
            // wanted 7 becomes 2. As last survives the bar line, chord changes are smoothed as
            // well.
            if (std::abs(deg - last) > 5) deg = last + (deg > last ? 2 : -2);
            last = deg;
            lead += name_of(degree_note(deg, 1)) + " ";
        } else {
            lead += (r.next() < 0.6 ? ". " : "- ");
        }
        // harmony: chord tones on beats
        if (pos % 4 == 0)
            harm += name_of(degree_note(chord + ((pos / 4) % 2 ? 4 : 2), 0)) + " ";
        else
            harm += ". ";
        // bass: root on the beat, fifth between for busier moods
        if (pos % 4 == 0)
            bass += name_of(degree_note(chord, -1)) + " ";
        else if (density >= 2 && pos % 4 == 2)
            bass += name_of(degree_note(chord + (density >= 3 ? 4 : 0), -1)) + " ";
        else
            bass += ". ";
        // drums
        if (st.mood == Mood::Eerie || st.mood == Mood::Calm) {
            drums += pos == 0 ? "k " : (pos == 8 ? "h " : "- ");
        } else {
            if (pos % 8 == 0)
                drums += "k ";
            else if (pos % 8 == 4)
                drums += "s ";
            else if (density >= 3 && pos % 2 == 0)
                drums += "h ";
            else if (pos % 4 == 2)
                drums += "h ";
            else
                drums += (density >= 3 && r.next() < 0.2) ? "k " : "- ";
        }
    }
    if (!m.loop) {  // jingles end on the root, held
        // Each channel gets twelve tokens here. A channel with fewer would start its pattern over
        // in render_music while the others are still ending.
        lead += name_of(degree_note(0, 1)) + " . . . . . . . - - - -";
        bass += name_of(degree_note(0, -1)) + " . . . . . . . - - - -";
        harm += name_of(degree_note(2, 0)) + " . . . . . . . - - - -";
        drums += "k - - - - - - - - - - -";
    }
    m.lead = lead;
    m.harmony = harm;
    m.bass = bass;
    m.drums = drums;
    return m;
}

namespace {
// The longest channel sets the length. The minimum of 1 makes a definition without any patterns
// one silent step.
size_t steps_of(const MusicDef& m) {
    return std::max({tokens(m.lead).size(), tokens(m.harmony).size(), tokens(m.bass).size(),
                     tokens(m.drums).size(), size_t(1)});
}
}  // namespace

double music_length(const MusicDef& m) {
    // The limits guard against division by zero. The result is the nominal length: render_music
    // cuts each step to whole samples, so at 164 bpm it loses about half a sample per step, nearly
    // 69 over 128 steps.
    double step = 60.0 / std::max(1.0, m.bpm) / std::max(1, m.steps_per_beat);
    return double(steps_of(m)) * step;
}

std::vector<float> render_music(const MusicDef& m) {
    const size_t nsteps = steps_of(m);
    const double step_s = 60.0 / std::max(1.0, m.bpm) / std::max(1, m.steps_per_beat);
    const size_t step_n = size_t(step_s * kSampleRate);
    std::vector<float> out(nsteps * step_n, 0.0f);
    // Adds one channel into the shared buffer. The phase persists from note to note, and since
    // counts samples from the latest note start, across held steps too. A hold before the first
    // note stays silent because note is still -1.
    auto melodic = [&](const std::string& pat, const Instrument& ins, double gain) {
        auto tk = tokens(pat);
        if (tk.empty()) return;
        double phase = 0;
        int note = -1;
        size_t since = 0;
        for (size_t s = 0; s < nsteps; ++s) {
            // The remainder repeats a shorter channel. A hold returns -2 and passes both branches
            // below, leaving note and since as they are.
            int n = note_of(tk[s % tk.size()]);
            if (n == -1) {
                note = -1;
            } else if (n >= 0) {
                note = n + 12 * ins.octave;
                since = 0;
            }
            for (size_t i = 0; i < step_n; ++i, ++since) {
                if (note < 0) continue;
                double t = double(since) / kSampleRate;
                double f = hz(note);
                if (ins.vib_depth > 0) f *= 1 + ins.vib_depth * std::sin(2 * kPi * ins.vib_speed * t);
                phase += f / kSampleRate;
                phase -= std::floor(phase);
                double v;
                switch (ins.wave) {
                    case Wave::Triangle:
                        v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
                        break;
                    case Wave::Saw:
                        v = 0.8 * (1 - 2 * phase);
                        break;
                    case Wave::Sine:
                        v = std::sin(2 * kPi * phase);
                        break;
                    default:
                        v = phase < ins.duty ? 0.6 : -0.6;
                        break;
                }
                // A 4 ms ramp from zero softens the click of a new note, then the level falls from
                // 1 toward 0.65. With a decay of 6 it is about 0.84 after 0.1 s.
                double env = std::min(1.0, t / 0.004) * (0.65 + 0.35 * std::exp(-t * ins.decay));
                out[s * step_n + i] += float(v * env * gain);
            }
        }
    };
    melodic(m.lead, m.lead_voice, m.lead_gain);
    melodic(m.harmony, m.harmony_voice, m.harmony_gain);
    melodic(m.bass, m.bass_voice, m.bass_gain);
    auto tk = tokens(m.drums);
    uint32_t ns = 0x1234567u;
    for (size_t s = 0; s < nsteps && !tk.empty(); ++s) {
        const std::string& d = tk[s % tk.size()];
        if (d == "-" || d == ".") continue;
        double len = d == "k" ? 0.12 : d == "s" ? 0.1 : d == "o" ? 0.12 : 0.03;
        // A hit may outlast its step and overlap the next, but is cut at the end of the buffer.
        // The subtraction cannot wrap, since s is below nsteps.
        size_t n = std::min(size_t(len * kSampleRate), out.size() - s * step_n);
        double ph = 0;
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / kSampleRate, env = 1 - t / len;
            double v;
            if (d == "k") {
                // The kick's pitch drops from 195 Hz toward 45 Hz. Because it changes at every
                // sample, the phase is summed up rather than computed from t.
                ph += (150 * std::exp(-t * 30) + 45) / kSampleRate;
                v = std::sin(2 * kPi * ph);
            } else {
                ns ^= ns << 13;
                ns ^= ns >> 17;
                ns ^= ns << 5;
                v = (double(ns) / 2147483648.0 - 1.0) * (d == "s" ? 0.7 : 0.35);
            }
            out[s * step_n + i] += float(v * env * env * m.drum_gain);
        }
    }
    // Clamped after all channels are added, so loud parts of one channel can still be offset by
    // another before anything is cut.
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

}  // namespace eng::audio
