// On request (TOWER_BOSS_SCREENS=folder) the whole game is started as the program starts it, with its
// art, and screenshots of the boss introduction and of the boss in its arena are written there for a few
// bosses of different shapes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bosses/parent_Jefe.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "game.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace {

// Boots the full game headless, waits for the first playable room, then jumps straight to the
// mini-boss room and to five boss introductions, saving a picture at each stop. Each jump first
// writes the state that the target room works from, the player's grid position or the floor's
// boss, and only then changes room. The images are not compared with anything; the test fails only
// if the start room is not reached or a file cannot be saved.
TEST(BossScreens, IntroductionAndArenaOnRequest) {
    const char* out = std::getenv("TOWER_BOSS_SCREENS");
    if (!out) GTEST_SKIP();
    eng::log_set_quiet(true);
    // Save data goes to the same folder as the pictures, and the ini cache is dropped so nothing
    // read earlier carries over.
    eng::set_data_dir(std::string(out));
    eng::ini_forget_cache();
    eng::Registry reg;
    game::register_objects(reg);
    eng::World w(reg);
    eng::set_current_world(&w);
    eng::gfx::install(w);
    eng::audio::install(w);
    eng::gfx::set_raster(true);
    game::LaunchOptions opt;
    opt.headless = true;
    opt.developer_run = true;
    game::install(w, opt);
    w.start(game::first_room(w));
    eng::RawInput none;
    auto run = [&](int n) {
        for (int k = 0; k < n; ++k) {
            eng::input().begin_frame(none);
            w.frame();
        }
    };
    // Steps one frame at a time for at most 600, so a boot that hangs fails the assertion below
    // instead of looping forever.
    for (int k = 0; k < 600 && w.room() != game::rm::room_Inicial; ++k) run(1);
    ASSERT_EQ(w.room(), game::rm::room_Inicial);
    run(30);
    ASSERT_TRUE(eng::gfx::save_screenshot(std::string(out) + "/start_room.png"));
    game::control_Dungeon* d = game::dungeon();
    // Scans the whole grid without stopping, so the last matching cell wins; with no match the
    // position stays as it was.
    auto stand_in_cell = [&](double code) {
        for (int i = 0; i < game::kDungeonSize; ++i)
            for (int j = 0; j < game::kDungeonSize; ++j)
                if (eng::eq(d->cell(i, j), code)) {
                    game::global.Posicion_i = i;
                    game::global.Posicion_j = j;
                }
    };
    // The mini-boss room's ambush.
    stand_in_cell(game::CELL_MINIBOSS);
    game::player()->alarm[game::obj_Jugador::kAlarmInvulnerable] = 1e9;
    w.room_goto(game::rm::room_Bosskey);
    w.settle();
    run(90);
    ASSERT_TRUE(eng::gfx::save_screenshot(std::string(out) + "/miniboss_room.png"));
    stand_in_cell(game::CELL_BOSS);
    for (double boss : {1.0, 12.0, 99.0, 102.0, 104.0}) {
        d->Dungeon_Boss = boss;
        w.room_goto(game::rm::room_Transicion_Jefe);
        w.settle();
        run(120);
        const std::string id = std::to_string(int(boss));
        ASSERT_TRUE(eng::gfx::save_screenshot(std::string(out) + "/intro_" + id + ".png"));
        // With the 120 frames before the first picture, this gives the introduction 320 frames to
        // hand over to the arena.
        run(200);
        game::obj_Jugador* p = game::player();
        p->alarm[game::obj_Jugador::kAlarmInvulnerable] = 1e9;
        run(100);
        ASSERT_TRUE(eng::gfx::save_screenshot(std::string(out) + "/arena_" + id + ".png"));
        // Clears the arena so this boss is not still alive when the next one is introduced.
        for (game::parent_Jefe* b : game::bosses()) eng::instance_destroy(b);
    }
    // The world is a local, so the global pointer is cleared before it goes out of scope.
    eng::set_current_world(nullptr);
}

}  // namespace
