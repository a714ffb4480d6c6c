// The mix bus's limiter: keeps many sounds at once below full scale without clipping them.
//
// A peak limiter with look-ahead inside the block it is given: each sample's needed gain (threshold / |x|,
// or 1 below the threshold) is taken as the smallest over the next kLookAhead seconds, held and released
// smoothly (kRelease), and averaged over the look-ahead window, so the gain falls in a straight line to
// meet a peak and never jumps. The block is the device's buffer, mixed whole before it is limited, so the
// limiter adds no delay; a peak within the look-ahead of a block's start, which the previous block could not
// see, is met by the gain that sample needs (no sample is ever above the threshold). Below the threshold
// and with no reduction still releasing, samples pass unchanged.
#pragma once
#include <cstddef>
#include <vector>

namespace eng::audio {

class Limiter {
public:
    static constexpr float kThreshold = 0.891f;                    // -1 dB of full scale
    static constexpr double kLookAhead = 0.0015, kRelease = 0.08;  // seconds

    explicit Limiter(int rate = 44100) { set_rate(rate); }
    // The sample rate of the blocks to come (a new rate starts afresh).
    void set_rate(int rate);
    int rate() const { return rate_; }
    // No reduction under way.
    void reset();
    // Limits `n` mono samples in place.
    void process(float* x, int n);
    // The gain applied to the last sample (1: none).
    double gain() const { return last_gain_; }
    int lookahead_samples() const { return window_ - 1; }

private:
    int rate_ = 0, window_ = 1;
    double release_ = 0;        // the share of the way back to the needed gain made per sample
    double env_ = 1;            // the held and released gain
    std::vector<double> ring_;  // the last `window_` values of env_, for the average
    std::size_t at_ = 0;
    double sum_ = 0;
    int below_ = 0;  // entries of ring_ below 1 (none: the average is exactly 1)
    double last_gain_ = 1;
    std::vector<float> need_, ahead_;
    std::vector<std::size_t> queue_;
};

}  // namespace eng::audio
