// The case of SDL2's sprite test (testsprite2, `bench/testsprite2.sh`): 5,000 moving 32 x 32 colour-keyed
// sprites (every pixel opaque or clear) drawn into the 320 x 180 game view each frame, after the view is
// cleared. Each sprite steps by its own velocity (-1, 0 or 1 on each axis, never both 0) and bounces off the
// view's edges, as in testsprite2. The frame is not composed: testsprite2's present with the dummy video
// driver copies nothing either. Goal: at least 1.5 times testsprite2's software renderer, in sprites per
// second. See bench/README.md.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace {

using namespace eng;

constexpr int kSprites = 5000, kW = 320, kH = 180, kSize = 32;

struct Mover {
    int x, y, vx, vy;
};

struct SpriteScene {
    Registry reg;
    World w{reg};
    int spr = -1;
    std::vector<Mover> movers;

    SpriteScene() {
        reg.finalize();
        set_current_world(&w);
        gfx::install(w);
        gfx::set_raster(true);
        RoomDef room;
        room.index = 0;
        room.name = "room_sprites";
        w.add_room(room);
        w.start(0);
        // A round face on a clear key colour: a ring, two eyes and a mouth, about three quarters opaque.
        SpriteInfo info;
        info.index = int(sprites().size());
        info.name = "spr_bench_face";
        info.width = info.height = kSize;
        spr = sprites().add(info).index;
        Image img(kSize, kSize, 0);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int dx = 2 * x + 1 - kSize, dy = 2 * y + 1 - kSize, d2 = dx * dx + dy * dy;
                if (d2 > kSize * kSize) continue;
                uint32_t c = d2 > (kSize - 4) * (kSize - 4) ? rgba(40, 40, 40) : rgba(240, 200, 40);
                if ((dy > -12 && dy < -4 && ((dx > 6 && dx < 14) || (dx < -6 && dx > -14))) ||
                    (dy > 8 && dy < 14 && dx > -12 && dx < 12))
                    c = rgba(30, 30, 90);
                img.set(x, y, c);
            }
        sprites().set_frame_pixels(spr, 0, img);
        // The same simple generator on every run, so both programs see sprites spread the same way.
        uint32_t seed = 12345;
        auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 16) % uint32_t(n));
        };
        movers.resize(kSprites);
        for (Mover& m : movers) {
            m.x = next(kW - kSize);
            m.y = next(kH - kSize);
            do {
                m.vx = next(3) - 1;
                m.vy = next(3) - 1;
            } while (m.vx == 0 && m.vy == 0);
        }
    }
    ~SpriteScene() { set_current_world(nullptr); }
};

[[gnu::noinline]] void sprite_frame(SpriteScene& s) {
    s.w.hooks.begin_draw();  // clears the view to the room's background
    for (Mover& m : s.movers) {
        m.x += m.vx;
        if (m.x < 0 || m.x >= kW - kSize) m.vx = -m.vx, m.x += 2 * m.vx;
        m.y += m.vy;
        if (m.y < 0 || m.y >= kH - kSize) m.vy = -m.vy, m.y += 2 * m.vy;
        draw_sprite(s.spr, 0, m.x, m.y);
    }
}

void BM_Sprites_5000x32_ColourKeyed(benchmark::State& state) {
    static SpriteScene s;
    for (auto _ : state) {
        sprite_frame(s);
        benchmark::DoNotOptimize(gfx::world_picture().px.data());
    }
    state.counters["sprites_per_s"] =
        benchmark::Counter(double(kSprites) * double(state.iterations()), benchmark::Counter::kIsRate);
}
// A fixed number of frames with TOWER_BENCH_FRAMES (e.g. under callgrind).
benchmark::internal::Benchmark* frames(benchmark::internal::Benchmark* b) {
    const char* n = std::getenv("TOWER_BENCH_FRAMES");
    if (n && std::atoi(n) > 0) b->Iterations(std::atoi(n));
    return b;
}
BENCHMARK(BM_Sprites_5000x32_ColourKeyed)->Unit(benchmark::kMillisecond)->Apply([](auto* b) { frames(b); });

}  // namespace
