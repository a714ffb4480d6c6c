// The one seeded random generator of the game (xoshiro256**, seeded through splitmix64).
//
// The same seed gives the same numbers on every machine and build: only integer arithmetic and exact
// double conversions are used. A real-valued seed (a floor seed plus a cell seed) maps to the generator
// like this: a whole number of magnitude below 2^53 is used as that integer; any other value is used by
// its IEEE-754 bit pattern (with -0 read as 0). Both then go through splitmix64 to fill the state.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace eng {

class Random {
public:
    Random() { set_seed(0); }
    explicit Random(double seed) { set_seed(seed); }

    void set_seed(double seed);
    double seed() const { return seed_; }

    uint64_t next_u64();
    double next01();          // [0, 1)
    double random(double n);  // [0, n)
    double random_range(double a, double b);
    double irandom(double n);  // 0..n inclusive (whole numbers)
    double irandom_range(double a, double b);

    template <class T>
    T choose(std::initializer_list<T> values) {
        const T* p = values.begin();
        return p[int(irandom(double(values.size() - 1)))];
    }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            std::size_t j = std::size_t(irandom(double(i - 1)));
            std::swap(v[i - 1], v[j]);
        }
    }

    struct State {
        std::array<uint64_t, 4> s{};
        double seed = 0;
    };
    State state() const { return {s_, seed_}; }
    void set_state(const State& st) {
        s_ = st.s;
        seed_ = st.seed;
    }

private:
    std::array<uint64_t, 4> s_{};
    double seed_ = 0;
};

// The game's generator: every draw a rule of the game names comes from here, in the rule's order.
Random& rng();
// A second generator for our own cosmetic additions (art, renderer noise, particles) that no rule of the
// game mentions, so they never disturb the seeded sequence.
Random& cosmetic_rng();

// Script-style access to the game's generator.
// A new world: the cosmetic generator starts again from its launch seed.
void cosmetic_rng_restart();
// A new world: the game's generator starts again from a launch's state (seed 0), as before the game's own
// first randomize().
void rng_restart();
inline void random_set_seed(double seed) {
    rng().set_seed(seed);
}
inline double random_get_seed() {
    return rng().seed();
}
inline double random(double n) {
    return rng().random(n);
}
inline double random_range(double a, double b) {
    return rng().random_range(a, b);
}
inline double irandom(double n) {
    return rng().irandom(n);
}
inline double irandom_range(double a, double b) {
    return rng().irandom_range(a, b);
}
template <class T>
T choose(std::initializer_list<T> values) {
    return rng().choose(values);
}
template <class T>
void list_shuffle(std::vector<T>& v) {
    rng().shuffle(v);
}
// Seeds the game's generator from the clock. With the virtual clock (headless runs) the seeds come instead
// from the launch seed and a call counter, so a headless run reproduces.
void randomize();
// An unpredictable whole number in [0, n) from the same source as randomize() (the game's fresh seeds).
double random_fresh(double n);
void set_launch_seed(double seed);

}  // namespace eng
