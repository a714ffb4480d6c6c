/*
 * Draws repeatable random numbers from a seeded state, and makes fresh seeds that change from call
 * to call. set_seed fills the state, next_u64 steps it, and the ranged draws scale its output
 * through next01. rng() and cosmetic_rng() are separate streams, so draws from one do not shift
 * the other.
 */
#include "engine/random/random.hpp"

#include <cmath>
#include <cstring>

#include "engine/core/clock.hpp"

namespace eng {
namespace {
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
inline uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::set_seed(double seed) {
    seed_ = seed;
    uint64_t key;
    if (seed == 0) {
        key = 0;
    } else if (std::isfinite(seed) && std::trunc(seed) == seed && std::fabs(seed) < 9007199254740992.0) {
        key = uint64_t(int64_t(seed));
    } else {
        std::memcpy(&key, &seed, sizeof key);
        key ^= 0xA5A5A5A5A5A5A5A5ull;  // keeps bit patterns apart from small integers
    }
    // Each call moves x on, so even key 0 gives four different words; an all-zero state would
    // produce only zeros.
    uint64_t x = key;
    for (auto& w : s_) w = splitmix64(x);
}

uint64_t Random::next_u64() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] changes; the order of these steps defines the sequence.
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::next01() {
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return double(next_u64() >> 11) * 0x1.0p-53;
}
double Random::random(double n) {
    return next01() * n;
}
double Random::random_range(double a, double b) {
    return a + next01() * (b - a);
}

// Includes both ends: 2.9 gives 0, 1 or 2. A negative n mirrors the range.
double Random::irandom(double n) {
    if (n < 0) return -irandom(-n);
    double m = std::floor(n);
    double v = std::floor(next01() * (m + 1));
    return v > m ? m : v;
}

double Random::irandom_range(double a, double b) {
    // The ends may come in either order: 3.7 and 1.2 give 1 to 3.
    double lo = std::floor(a < b ? a : b), hi = std::floor(a < b ? b : a);
    return lo + irandom(hi - lo);
}

namespace {
constexpr double kCosmeticSeed = 12345;
}

Random& rng() {
    static Random r;
    return r;
}
Random& cosmetic_rng() {
    static Random r(kCosmeticSeed);
    return r;
}
void cosmetic_rng_restart() {
    cosmetic_rng().set_seed(kCosmeticSeed);
}
void rng_restart() {
    rng().set_seed(0);
}

namespace {
double g_launch_seed = 0;
uint64_t g_fresh_calls = 0;
uint64_t fresh_u64() {
    uint64_t x;
    // Under a virtual clock just the launch seed and the call count matter, so a run can be
    // repeated.
    if (clock_is_virtual()) {
        // A seed beyond the range of a 64-bit integer (set_launch_seed refuses none) counts as 0.
        const double s = std::fabs(g_launch_seed) < 9.2e18 ? g_launch_seed : 0;
        x = uint64_t(int64_t(s)) * 0x9E3779B97F4A7C15ull + (++g_fresh_calls);
    } else {
        x = clock_epoch_micros() ^ (uint64_t(clock_micros()) << 20) ^
            (++g_fresh_calls * 0xD1B54A32D192ED03ull);
    }
    return splitmix64(x);
}
}  // namespace

void set_launch_seed(double seed) {
    g_launch_seed = seed;
    g_fresh_calls = 0;
}

void randomize() {
    rng().set_seed(double(fresh_u64() % 1000000000ull));
}

double random_fresh(double n) {
    if (!(n >= 1)) return 0;  // also NaN; [0, n) holds only 0 below 1
    // The modulus is n cut to a whole number, so 6.5 gives 0 to 5.
    const uint64_t m = n < 1.8e19 ? uint64_t(n) : ~uint64_t(0);
    return double(fresh_u64() % m);
}

}  // namespace eng
