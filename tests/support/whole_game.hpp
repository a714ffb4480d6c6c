// The whole game headless in a test: the game's own object table, rooms and hooks, a fresh data folder for
// the test (no save file), fresh globals, the virtual clock and a fixed launch seed. The world is made but
// not started: each test picks its first room.
#pragma once
#include <string>

#include "engine/core/api.hpp"
#include "game.hpp"
#include "player/obj_Jugador.hpp"
#include "support/test_world.hpp"

namespace wholegame {

class WholeGame : public support::TestWorld {
protected:
    // Call from SetUp, after resetting the stand-ins the test reads. `opt` are the program's launch options
    // (a developer run straight into the first floor, say).
    void make_game(const std::string& folder, double launch_seed, const game::LaunchOptions& opt = {}) {
        fresh_state();
        fresh_data_dir(folder);
        eng::clock_use_virtual(true);
        eng::set_launch_seed(launch_seed);
        game::register_objects(reg);
        make_world();
        game::install(*w, opt);
    }
    void frame(const eng::RawInput& raw = {}) {
        eng::input().begin_frame(raw);
        w->frame();
        w->settle();
    }
    // A frame with the player (when there is one) kept whole and untouchable: for scripts whose question is
    // not whether the player survives.
    void unhurt_frame(const eng::RawInput& raw = {}) {
        if (game::obj_Jugador* p = game::player()) {
            p->alarm[game::obj_Jugador::kAlarmInvulnerable] = 1e9;
            p->HP = p->HP_Max;
        }
        frame(raw);
    }
};

}  // namespace wholegame
