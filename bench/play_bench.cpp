// A drawn frame of real play: the whole game headless with software drawing on, character 0's run on the
// first floor with the scripted input of the recorded fight run (tests/cli/runs/fight.txt): out of the first
// room into a room of three skeletons, shooting, a bomb, circling. After the start and the walk to the fight
// (frames 0-479, not timed), each iteration is one frame of the fight: the room's tiles and furniture, the
// enemies, shots and effects, the floor's light layer and the overlay, the torches, the HUD and the minimap,
// the interface layer and the frame composed. Goal: under 1 ms per frame. See bench/README.md.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/input/input.hpp"
#include "engine/random/random.hpp"
#include "engine/store/files.hpp"
#include "game.hpp"

#ifndef TOWER_SOURCE_DIR
#define TOWER_SOURCE_DIR "."
#endif

namespace {

struct Play {
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
    eng::InputScript script;
    eng::RawInput raw;

    Play() {
        eng::log_set_quiet(true);
        const auto dir = std::filesystem::temp_directory_path() / "tower-play-bench";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::set_data_dir(dir.string());
        eng::clock_use_virtual(true);
        eng::clock_set_virtual_start(eng::DateTime{2026, 12, 27, 12, 0, 0});
        eng::set_launch_seed(5);
        std::string why;
        if (!script.load_file(TOWER_SOURCE_DIR "/tests/cli/runs/fight.txt", &why))
            std::fprintf(stderr, "play_bench: %s\n", why.c_str());
        game::register_objects(reg);
        reg.finalize();
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        eng::gfx::install(*w);
        eng::audio::install(*w);
        eng::gfx::set_raster(true);
        game::LaunchOptions opt;
        opt.headless = true;
        opt.seed = 5;
        opt.developer_run = true;
        opt.developer_character = 0;
        game::install(*w, opt);
        w->start(game::first_room(*w));
        while (w->frame_count() < 480) frame();
    }
    void frame() {
        script.apply(w->frame_count(), raw);
        eng::input().begin_frame(raw);
        w->frame();
    }
};

// One frame of play (kept apart so that bench/callgrind.sh can count it alone).
[[gnu::noinline]] void play_frame(Play& p) {
    p.frame();
}

void BM_PlayFrame_Fight(benchmark::State& state) {
    static Play p;  // the run goes on from one repetition to the next
    for (auto _ : state) {
        play_frame(p);
        benchmark::DoNotOptimize(eng::gfx::frame().px.data());
    }
}
// 600 frames: frames 480-1079 of the run, the fight from the first shots to the circling (fewer with
// TOWER_BENCH_FRAMES, e.g. under callgrind).
int timed_frames() {
    const char* n = std::getenv("TOWER_BENCH_FRAMES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 600;
}
BENCHMARK(BM_PlayFrame_Fight)->Unit(benchmark::kMillisecond)->Iterations(timed_frames());

}  // namespace
