// The mixer's play state on the timed null back end (what several game rules wait on), and the device path.
#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/limiter.hpp"

namespace {

using namespace eng;

class Audio : public ::testing::Test {
protected:
    int blip = -1, track = -1;
    void SetUp() override {
        audio::reset();
        audio::set_device_active(false);
        blip = audio::add_sfx("test_blip", 7000, audio::SfxKind::Hit, 1);
        audio::MusicStyle st;
        st.bars = 2;
        st.bpm = 120;
        track = audio::add_music("test_track", 7001, st);
    }
    void TearDown() override { audio::reset(); }
    void frames(int n) {
        for (int k = 0; k < n; ++k) audio::advance(1.0 / 60);
    }
};

TEST_F(Audio, SoundsEndByTheirLengthUnlessLooping) {
    const double len = audio_sound_length(blip);
    ASSERT_GT(len, 0.05);
    double v = audio_play_sound(blip, 0, false);
    double l = audio_play_sound(blip, 0, true);
    EXPECT_GE(v, audio::kFirstVoiceId);
    EXPECT_NE(v, l);
    EXPECT_TRUE(audio_is_playing(blip));
    EXPECT_EQ(audio_voices_of(blip), 2);
    frames(int(std::floor(len * 60)) - 1);
    EXPECT_TRUE(audio_is_playing(v));
    frames(2);
    EXPECT_FALSE(audio_is_playing(v));  // ended on its own
    EXPECT_TRUE(audio_is_playing(l));   // the looping one goes on
    audio_stop_sound(l);                // a voice id stops that voice
    EXPECT_FALSE(audio_is_playing(blip));
    audio_play_sound(blip, 0, true);
    audio_play_sound(blip, 0, true);
    audio_stop_sound(blip);  // a sound id stops all of its voices
    EXPECT_EQ(audio_voices_of(blip), 0);
    EXPECT_EQ(audio_play_sound(123456 % 7000 + 1, 0, false), -1);  // no such sound
    // Pitch plays the sound faster, so it ends sooner.
    double fast = audio_play_sound(blip, 0, false);
    audio_sound_pitch(fast, 2);
    frames(int(std::ceil(len * 30)) + 1);
    EXPECT_FALSE(audio_is_playing(fast));
}

TEST_F(Audio, MusicLengthFollowsItsPatternAndTrackPosition) {
    // 2 bars of 16 steps at 120 beats a minute, 4 steps a beat: 32 x 0.125 s.
    EXPECT_NEAR(audio_sound_length(track), 4.0, 1e-9);
    audio_sound_set_track_position(track, 3.5);  // no voice yet: the next one starts there
    double v = audio_play_sound(track, 1, false);
    EXPECT_NEAR(audio_sound_get_track_position(v), 3.5, 1e-9);
    frames(29);
    EXPECT_TRUE(audio_is_playing(track));
    frames(2);
    EXPECT_FALSE(audio_is_playing(track));
}

TEST_F(Audio, GainsRampLinearlyOnSoundsVoicesAndGroups) {
    double v = audio_play_sound(track, 1, true);
    audio_sound_gain(track, 0.1, 250);  // 0.9 down over 15 frames
    frames(5);
    EXPECT_NEAR(audio_sound_get_gain(track), 1 - 0.9 / 3, 1e-6);
    frames(20);
    EXPECT_NEAR(audio_sound_get_gain(track), 0.1, 1e-9);
    audio_sound_gain(v, 0.5, 0);  // a voice's own gain, at once
    EXPECT_NEAR(audio_sound_get_gain(v), 0.5, 1e-9);
    EXPECT_NEAR(audio_sound_get_gain(track), 0.1, 1e-9);
    audio_group_set_gain(audio::kGroupMusic, 0, 1000);
    frames(30);
    EXPECT_NEAR(audio_group_get_gain(audio::kGroupMusic), 0.5, 1e-6);
    EXPECT_NEAR(audio_group_get_gain(audio::kGroupEffects), 1, 1e-9);
    audio_master_gain(0);
    EXPECT_EQ(audio_get_master_gain(), 0);
}

TEST_F(Audio, PriorityDecidesWhoGetsAVoiceWhenAllAreBusy) {
    for (int k = 0; k < audio::kMaxVoices; ++k) ASSERT_GT(audio_play_sound(blip, 1, true), 0);
    EXPECT_EQ(audio_play_sound(blip, 0, false), -1);  // lower than every voice: refused
    double v = audio_play_sound(track, 2, false);     // higher: the oldest lowest voice gives way
    EXPECT_GT(v, 0);
    EXPECT_TRUE(audio_is_playing(v));
    EXPECT_EQ(audio_voices_of(blip), audio::kMaxVoices - 1);
    audio_stop_all();
    EXPECT_FALSE(audio_is_playing(blip));
}

TEST_F(Audio, TheDevicePathMixesSamplesUnderTheGains) {
    audio::set_device_active(true);
    audio_play_sound(blip, 0, false);
    std::vector<int16_t> buf(2 * 2048);
    audio::mix_s16_stereo(buf.data(), 2048, audio::kSampleRate);
    int peak = 0;
    for (int16_t s : buf) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 1000);
    EXPECT_EQ(buf[0], buf[1]);  // the same on both sides
    audio_master_gain(0);
    audio::mix_s16_stereo(buf.data(), 2048, audio::kSampleRate);
    for (int16_t s : buf) ASSERT_EQ(s, 0);
    // The device's samples move the play state on: the short sound has ended after its length.
    audio_master_gain(1);
    double v = audio_play_sound(blip, 0, false);
    int n = int(audio_sound_length(blip) * audio::kSampleRate) + 64;
    std::vector<int16_t> big(size_t(n) * 2);
    audio::mix_s16_stereo(big.data(), n, audio::kSampleRate);
    EXPECT_FALSE(audio_is_playing(v));
    audio::set_device_active(false);
}

// A fight's worth of sounds at once: thirty explosions and hits started together (in phase, the worst
// sum) stay below full scale, while one quiet sound alone comes out sample for sample as it was made.
TEST_F(Audio, TheMixBusLimitsManySoundsAndLeavesAQuietOneAlone) {
    audio::set_device_active(true);
    const int boom = audio::add_sfx("test_boom", 7002, audio::SfxKind::Explosion, 3);
    for (int k = 0; k < 30; ++k) ASSERT_GT(audio_play_sound(k % 2 ? boom : blip, 0, false), 0);
    const int n =
        int(std::max(audio_sound_length(boom), audio_sound_length(blip)) * audio::kSampleRate) + 735;
    std::vector<int16_t> loud(size_t(n) * 2);
    for (int at = 0; at < n; at += 735)  // a frame's worth (1/60 s) per pull, as a device pulls
        audio::mix_s16_stereo(loud.data() + 2 * at, std::min(735, n - at), audio::kSampleRate);
    int peak = 0;
    for (int16_t v : loud) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 20000);  // loud indeed
    EXPECT_LE(peak, int(audio::Limiter::kThreshold * 32000) + 1);
    EXPECT_FALSE(audio_is_playing(boom));

    audio::reset();
    const auto pcm = audio::render_sfx(audio::sfx_preset(audio::SfxKind::Hit, 1));
    const double v = audio_play_sound(blip, 0, false);
    audio_sound_gain(v, 0.5, 0);
    std::vector<int16_t> quiet(pcm.size() * 2);
    audio::mix_s16_stereo(quiet.data(), int(pcm.size()), audio::kSampleRate);
    int differ = 0;
    for (size_t i = 0; i < pcm.size(); ++i) differ += quiet[2 * i] != int16_t(float(pcm[i] * 0.5) * 32000.0f);
    EXPECT_EQ(differ, 0);
    audio::set_device_active(false);
}

// The limiter on its own: below the threshold nothing changes; a burst is held under the threshold with a
// gain that moves in small steps (a ramp, not a jump), also across the blocks a device pulls, and once the
// burst has passed and the gain has come back, quiet samples pass unchanged again.
TEST(AudioLimiter, HoldsPeaksUnderTheThresholdSmoothlyAndPassesQuietSamples) {
    audio::Limiter lim(audio::kSampleRate);
    const float T = audio::Limiter::kThreshold;
    auto tone = [](int n, double amp, int from = 0) {
        std::vector<float> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) v[size_t(i)] = float(amp * std::sin((from + i) * 0.05));
        return v;
    };
    std::vector<float> q = tone(4000, T * 0.99), orig = q;
    lim.process(q.data(), int(q.size()));
    EXPECT_EQ(q, orig);
    // Quiet, then a sudden burst of four times the threshold (a square step), then quiet: pulled in blocks
    // of 512 samples with the burst's start inside a block and its end across a block's border.
    std::vector<float> in(6 * 512, 0.25f);
    for (size_t i = 700; i < 1536 + 20; ++i) in[i] = (i / 37) % 2 ? 4 * T : -4 * T;
    std::vector<float> out = in;
    for (size_t at = 0; at < out.size(); at += 512) lim.process(&out[at], 512);
    double step = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_LE(std::fabs(out[i]), T * 1.0001f) << i;
        const double g = out[i] / in[i];
        if (i > 0) step = std::max(step, std::fabs(g - out[i - 1] / in[i - 1]));
    }
    EXPECT_LT(out[650] / in[650], 0.9);          // the look-ahead starts the ramp before the burst
    EXPECT_GT(out[600] / in[600], 0.99);         // but not long before
    EXPECT_NEAR(std::fabs(out[1000]), T, 1e-3);  // held at the threshold, not below it
    EXPECT_LT(step, 0.02);                       // no jump of the gain anywhere
    // About 80 ms of release and the quiet tone is back to itself.
    std::vector<float> after = tone(int(1.5 * audio::kSampleRate), 0.5);
    lim.process(after.data(), int(after.size()));
    std::vector<float> later = tone(2000, 0.5, int(after.size())), later_in = later;
    lim.process(later.data(), int(later.size()));
    EXPECT_EQ(later, later_in);
    EXPECT_EQ(lim.gain(), 1);
}

TEST(AudioSynth, PresetsAndCompositionsAreRepeatableAndBounded) {
    auto a = audio::render_sfx(audio::sfx_preset(audio::SfxKind::Explosion, 9));
    auto b = audio::render_sfx(audio::sfx_preset(audio::SfxKind::Explosion, 9));
    EXPECT_EQ(a, b);
    for (float s : a) ASSERT_LE(std::fabs(s), 1.0f);
    audio::MusicStyle st;
    st.mood = audio::Mood::Boss;
    st.seed = 4;
    auto m1 = audio::compose(st), m2 = audio::compose(st);
    EXPECT_EQ(m1.lead, m2.lead);
    st.seed = 5;
    EXPECT_NE(audio::compose(st).lead, m1.lead);
    st.mood = audio::Mood::Jingle;
    st.bars = 1;
    EXPECT_FALSE(audio::compose(st).loop);
}

}  // namespace
