// The stress room shared by frame_bench (the engine) and frame_plain (plain arrays): a 4096 x 4096 room with
// a ring of walls and 400 pillars (16 x 16, solid) and movers of three kinds (8 x 8 boxes). Every frame each
// mover, kind by kind and in creation order, moves axis by axis against the walls (bouncing when blocked)
// and asks for the nearest mover of the kind it chases (kind 0 chases kind 1, kind 1 kind 2, kind 2 any
// mover); then every overlapping pair of movers raises a collision event in both directions.
// Both programs print the time per frame and a checksum of every mover's state that must agree.
#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/random/random.hpp"

namespace stress {

constexpr double kRoom = 4096;
constexpr double kWall = 16, kMover = 8;

struct MoverStart {
    int kind;  // 0, 1, 2 (creation order i % 3)
    double x, y, vx, vy;
    int chase;  // -1 any mover (kind 0's chase), else the kind chased
};

struct Layout {
    std::vector<double> wall_x, wall_y;  // creation order
    std::vector<MoverStart> movers;      // creation order
};

// Walls sit on a 16-pixel lattice, so a box meets one only in the lattice cells it spans.
inline bool box_free(const std::vector<char>& lattice, int side, double x, double y, double w) {
    int c0 = int(x / kWall) - 1, c1 = int((x + w) / kWall) + 1;
    int r0 = int(y / kWall) - 1, r1 = int((y + w) / kWall) + 1;
    for (int r = r0 < 0 ? 0 : r0; r <= r1 && r < side; ++r)
        for (int c = c0 < 0 ? 0 : c0; c <= c1 && c < side; ++c)
            if (lattice[size_t(r) * size_t(side) + size_t(c)] && c * kWall < x + w && x < c * kWall + kWall &&
                r * kWall < y + w && y < r * kWall + kWall)
                return false;
    return true;
}

inline Layout make_layout(int n) {
    Layout l;
    auto wall = [&](double x, double y) {
        l.wall_x.push_back(x);
        l.wall_y.push_back(y);
    };
    for (int i = 0; i < 256; ++i) {  // a ring of walls and some pillars
        wall(i * 16, 0);
        wall(i * 16, 4080);
        wall(0, i * 16);
        wall(4080, i * 16);
    }
    eng::Random g(5);
    for (int i = 0; i < 400; ++i) {
        const double wx = 16 + g.irandom(250) * 16;
        const double wy = 16 + g.irandom(250) * 16;
        wall(wx, wy);
    }
    const int side = int(kRoom / kWall);
    std::vector<char> lattice(size_t(side) * size_t(side), 0);
    for (size_t k = 0; k < l.wall_x.size(); ++k)
        lattice[size_t(l.wall_y[k] / kWall) * size_t(side) + size_t(l.wall_x[k] / kWall)] = 1;
    for (int i = 0; i < n; ++i) {
        MoverStart m{};
        m.kind = i % 3;
        do {
            m.x = 32 + g.random(4000);
            m.y = 32 + g.random(4000);
        } while (!box_free(lattice, side, m.x, m.y, kMover));
        m.vx = g.random_range(-2, 2);
        m.vy = g.random_range(-2, 2);
        m.chase = m.kind == 0 ? 1 : m.kind == 1 ? 2 : -1;
        l.movers.push_back(m);
    }
    return l;
}

// The state of one mover after the run, folded into the checksum in creation order.
struct MoverEnd {
    double x, y, vx, vy, hits, seen;
};

inline uint64_t checksum(const std::vector<MoverEnd>& ms) {
    uint64_t h = 1469598103934665603ull;
    for (const MoverEnd& m : ms)
        for (double v : {m.x, m.y, m.vx, m.vy, m.hits, m.seen}) {
            uint64_t b;
            std::memcpy(&b, &v, sizeof b);
            h ^= b;
            h *= 1099511628211ull;
        }
    return h;
}

struct Options {
    int frames = 100;
    std::vector<int> counts{1000, 5000, 10000, 20000, 40000};
};

// frame_bench / frame_plain [--frames N] [count ...]
inline Options parse(int argc, char** argv) {
    Options o;
    std::vector<int> counts;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--frames") == 0 && k + 1 < argc)
            o.frames = std::atoi(argv[++k]);
        else
            counts.push_back(std::atoi(argv[k]));
    }
    if (!counts.empty()) o.counts = counts;
    if (o.frames < 1) o.frames = 1;
    return o;
}

inline void print_header(const char* what) {
    std::printf("%s\n%10s %12s %14s %12s  %s\n", what, "instances", "ms/frame", "us/instance", "hits/frame",
                "checksum");
}

// Prints one row; answers false (the run did not do its work) when no collision event ran.
inline bool print_row(int n, double seconds, int frames, double hits, uint64_t sum) {
    const double ms = seconds * 1000 / frames;
    std::printf("%10d %12.3f %14.4f %12.1f  %016llx\n", n, ms, ms * 1000 / n, hits / frames,
                (unsigned long long)sum);
    std::fflush(stdout);
    if (hits <= 0) {
        std::fprintf(stderr, "no collision event ran: the benchmark did not do its work\n");
        return false;
    }
    return true;
}

using Clock = std::chrono::steady_clock;

}  // namespace stress
