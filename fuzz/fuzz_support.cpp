/*
 * Builds the one game world a fuzz process uses and steps it. The first request for the game sets
 * up the data folder, then clock, seed and object table, and last the world. Both live in
 * function-local statics, so state carries over between inputs unless the caller resets it.
 */
#include "fuzz_support.hpp"

#include <unistd.h>

#include <filesystem>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "game.hpp"

namespace fuzz {

const std::string& data_folder() {
    static const std::string dir = [] {
        const char* tmp = std::getenv("TMPDIR");
        // An unset or empty TMPDIR means /tmp: process 123 gets /tmp/tower_fuzz.123, apart from
        // parallel runs.
        std::filesystem::path d =
            std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / ("tower_fuzz." + std::to_string(::getpid()));
        // Process ids get reused, so leftovers under the same name go first.
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        eng::log_set_quiet(true);
        eng::set_data_dir(d.string());
        return d.string() + "/";
    }();
    return dir;
}

Game& game(bool developer_run) {
    static Game* g = [developer_run] {
        data_folder();
        eng::ini_forget_cache();
        game::global = game::Globals{};
        eng::clock_use_virtual(true);
        eng::set_launch_seed(7);
        // Never deleted, so no Game destructor runs at exit.
        auto* made = new Game;
        game::register_objects(made->reg);
        if (!made->reg.finalize()) broken("the object table", "the registry does not finalize");
        made->w = std::make_unique<eng::World>(made->reg);
        eng::set_current_world(made->w.get());
        game::LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = developer_run;
        game::install(*made->w, opt);
        return made;
    }();
    return *g;
}

void frames(eng::World& w, int n) {
    const eng::RawInput none;
    // Fewer than n frames run if the world ends first.
    for (int k = 0; k < n && !w.ended(); ++k) {
        eng::input().begin_frame(none);
        w.frame();
    }
}

}  // namespace fuzz
