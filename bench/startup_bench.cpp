// Start-up to the title, drawn in software as the window does: the game's install (registering objects,
// sprites, sounds and rooms), the first frame (the logo), and the first frame of the title, which paints what
// the title draws the first time it draws it. The logo frames between them only wait for the logo's timer:
// they run without drawing (the game's state does not depend on drawing) and are timed apart. One start-up
// per process, since the sprite bank is the program's own: run the program several times for several
// figures (bench/startup.sh), or under callgrind for instructions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/input/input.hpp"
#include "engine/random/random.hpp"
#include "engine/store/files.hpp"
#include "game.hpp"
#include "rooms_index.hpp"

namespace {

double ms_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

void BM_StartupToTitle(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh data folder: no save file, as on a first launch.
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("tower-startup-bench-" + std::to_string(getpid()));
        eng::set_data_dir(dir.string());
        eng::clock_use_virtual(true);
        eng::set_launch_seed(0);
        auto t0 = std::chrono::steady_clock::now();
        static eng::Registry reg;
        game::register_objects(reg);
        reg.finalize();
        static eng::World w(reg);
        eng::set_current_world(&w);
        eng::gfx::install(w);
        eng::audio::install(w);
        eng::gfx::set_raster(true);
        game::LaunchOptions opt;
        opt.headless = true;
        game::install(w, opt);
        w.start(game::first_room(w));
        const double install_ms = ms_since(t0);
        eng::RawInput raw;
        auto frame = [&] {
            eng::input().begin_frame(raw);
            w.frame();
        };
        auto t1 = std::chrono::steady_clock::now();
        frame();
        const double first_ms = ms_since(t1);
        auto t2 = std::chrono::steady_clock::now();
        int logo_frames = 0;
        eng::gfx::set_raster(false);
        while (w.room() != game::rm::room_Title && logo_frames < 2000) {
            frame();
            ++logo_frames;
        }
        const double logo_ms = ms_since(t2);
        eng::gfx::set_raster(true);
        auto t3 = std::chrono::steady_clock::now();
        frame();
        const double title_ms = ms_since(t3);
        state.counters["install_ms"] = install_ms;
        state.counters["first_frame_ms"] = first_ms;
        state.counters["logo_frames"] = logo_frames;
        state.counters["logo_frames_ms"] = logo_ms;
        state.counters["title_frame_ms"] = title_ms;
        state.counters["startup_ms"] = install_ms + first_ms + title_ms;
        state.counters["pending_frames"] = double(eng::sprites().pending_frames());
        std::filesystem::remove_all(dir);
    }
}
BENCHMARK(BM_StartupToTitle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
