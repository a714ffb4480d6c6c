#include "engine/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace eng::audio {

void Limiter::set_rate(int rate) {
    rate_ = std::max(1, rate);
    window_ = std::max(1, int(std::lround(kLookAhead * rate_))) + 1;
    release_ = 1 - std::exp(-1.0 / (kRelease * rate_));
    reset();
}

void Limiter::reset() {
    ring_.assign(size_t(window_), 1.0);
    at_ = 0;
    sum_ = double(window_);
    below_ = 0;
    env_ = 1;
    last_gain_ = 1;
}

void Limiter::process(float* x, int n) {
    if (n <= 0) return;
    const size_t count = size_t(n);
    need_.resize(count);
    bool loud = false;
    for (size_t i = 0; i < count; ++i) {
        const float a = std::fabs(x[i]);
        need_[i] = a > kThreshold ? kThreshold / a : 1.0f;
        loud = loud || a > kThreshold;
    }
    if (!loud && below_ == 0 && env_ >= 1) return;  // nothing to do: the block passes unchanged
    // The smallest needed gain over each sample's look-ahead (the samples of this block only), from the end
    // backwards with the indices of rising needs in a queue: each index goes in and out once.
    ahead_.resize(count);
    queue_.resize(count);
    const size_t reach = size_t(window_ - 1);
    size_t head = 0, tail = 0;
    for (size_t i = count; i-- > 0;) {
        while (tail > head && need_[queue_[tail - 1]] >= need_[i]) --tail;
        queue_[tail++] = i;
        if (queue_[head] > i + reach) ++head;
        ahead_[i] = need_[queue_[head]];
    }
    for (size_t i = 0; i < count; ++i) {
        const double m = ahead_[i];
        // Held: down at once to what is needed ahead, back up smoothly.
        if (m < env_) {
            env_ = m;
        } else {
            env_ += (m - env_) * release_;
            if (env_ > 1 - 1e-6) env_ = 1;
        }
        // The average over the window turns the drops into straight ramps.
        const double old = ring_[at_];
        if (old < 1) --below_;
        if (env_ < 1) ++below_;
        ring_[at_] = env_;
        at_ = (at_ + 1) % ring_.size();
        sum_ += env_ - old;
        double g = 1;
        if (below_ > 0) {
            g = std::min(1.0, sum_ / double(window_));
        } else {
            sum_ = double(window_);  // every entry is 1: start the sum afresh
        }
        g = std::min(g, double(need_[i]));
        last_gain_ = g;
        if (g < 1) x[i] = float(double(x[i]) * g);
    }
}

}  // namespace eng::audio
