// On request (TOWER_ARENA_SHOTS=folder) the whole game is started as the program starts it, with its art, and
// screenshots of the two mode arenas are written there: the arcade with the pedestal's bar half full and in
// its third round, the boss rush before its first boss and during the fight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Arcade.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/register_arenas.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "game.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace {

void shots_of(const std::string& mode, const std::string& out) {
    eng::log_set_quiet(true);
    eng::set_data_dir(out);
    eng::ini_forget_cache();
    game::global = game::Globals{};
    game::global.Quality = 2;
    eng::Registry reg;
    game::register_objects(reg);
    eng::World w(reg);
    eng::set_current_world(&w);
    eng::gfx::install(w);
    eng::audio::install(w);
    game::LaunchOptions opt;
    opt.headless = true;
    game::install(w, opt);
    w.start(game::first_room(w));
    game::new_game();
    game::global.Modo_Juego = mode;
    game::global.characterSelected = 0;
    w.room_goto(game::rm::init_Game);
    w.settle();
    w.settle();
    bool shielded = false;  // the player blinks while it cannot be hurt
    auto run = [&](int n) {
        for (int k = 0; k < n; ++k) {
            if (game::obj_Jugador* p = game::player(); p && shielded)
                p->alarm[game::obj_Jugador::kAlarmInvulnerable] = 1e9;
            eng::input().begin_frame(eng::RawInput{});
            w.frame();
        }
    };
    auto stand = [&](double x, double y) {
        game::obj_Jugador* p = game::player();
        p->x = x;
        p->y = y;
    };
    const std::string name = mode == "Arcade" ? "arcade" : "boss_rush";
    eng::gfx::set_raster(true);
    stand(game::kArenaPedestalX, game::kArenaPedestalY);
    run(30);
    ASSERT_TRUE(eng::gfx::save_screenshot(out + "/arena_" + name + "_pedestal.png"));
    eng::gfx::set_raster(false);
    if (mode == "Arcade") {
        shielded = true;
        if (game::control_Dungeon* d = game::dungeon()) d->Ronda = 2;
        run(40);
        stand(312, 168);
        run(400);
    } else {
        run(40);
        stand(260, 200);
        run(150);
    }
    eng::gfx::set_raster(true);
    run(1);
    ASSERT_TRUE(eng::gfx::save_screenshot(out + "/arena_" + name + "_fight.png"));
    eng::gfx::set_raster(false);
    eng::set_current_world(nullptr);
    game::global = game::Globals{};
}

TEST(ArenaScreens, BothArenasOnRequest) {
    const char* out = std::getenv("TOWER_ARENA_SHOTS");
    if (!out) GTEST_SKIP() << "set TOWER_ARENA_SHOTS to a folder to write the screenshots";
    shots_of("Arcade", out);
    shots_of("BossRush", out);
}

}  // namespace
