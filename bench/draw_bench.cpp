// The software renderer at work: one frame of 5,000 sprites and 200 lines of text drawn into the game
// view (320 x 180) and the interface layer, then composed. See bench/README.md.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/art/showcase.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace {

using namespace eng;

void BM_DrawFrame_5000Sprites_200TextLines(benchmark::State& state) {
    Registry reg;
    reg.finalize();
    World w(reg);
    set_current_world(&w);
    gfx::install(w);
    gfx::set_raster(true);
    RoomDef room;
    room.index = 0;
    room.name = "room_bench";
    w.add_room(room);
    w.start(0);
    auto ids = art::add_showcase_sprites(9000);
    std::vector<int> figures;
    for (int id : ids)
        if (const SpriteInfo* s = sprites().get(id); s && s->width <= 24 && s->height <= 24)
            figures.push_back(id);
    int font = font_add_generated("fnt_bench", FontDesignId::Plain, 1);
    const std::string line = "The quick brown fox jumps over the lazy dog: 0123456789";
    w.hooks.begin_draw = [prev = w.hooks.begin_draw] {
        if (prev) prev();
    };
    uint64_t n = 0;
    for (auto _ : state) {
        // What the Draw and Draw GUI events of a busy frame do, through the same hooks.
        w.hooks.begin_draw();
        for (int k = 0; k < 5000; ++k) {
            int spr = figures[size_t(k) % figures.size()];
            double x = double((k * 37 + n) % 340) - 10, y = double((k * 53) % 200) - 10;
            if (k % 10 == 0)
                draw_sprite_ext(spr, double(k), x, y, -1, 1, double(k % 360), c_white, 0.8);
            else
                draw_sprite(spr, double(k), x, y);
        }
        w.hooks.begin_gui();
        draw_set_font(font);
        for (int k = 0; k < 200; ++k) draw_text(4 + (k % 4) * 150, (k / 4) * 7, line);
        w.hooks.end_draw();
        ++n;
        benchmark::DoNotOptimize(gfx::frame().px.data());
    }
    set_current_world(nullptr);
}
BENCHMARK(BM_DrawFrame_5000Sprites_200TextLines)->Unit(benchmark::kMillisecond);

}  // namespace
