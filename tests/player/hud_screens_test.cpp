// On request (TOWER_HUD_SCREENS=folder) the whole game is started as the program starts it, with its art,
// and screenshots of the interface layer are written there: the HUD in a boss fight, the pause menu with the
// pause map, the item viewer with an item selected, and the pause map of a floor mostly explored.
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
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace {

using namespace game;

TEST(HudScreens, PicturesOnRequest) {
    const char* out = std::getenv("TOWER_HUD_SCREENS");
    if (!out) GTEST_SKIP() << "set TOWER_HUD_SCREENS to a folder to write the pictures";
    const std::string dir(out);
    eng::log_set_quiet(true);
    eng::set_data_dir(dir);
    eng::ini_forget_cache();
    eng::clock_use_virtual(true);
    eng::Registry reg;
    register_objects(reg);
    eng::World w(reg);
    eng::set_current_world(&w);
    eng::gfx::install(w);
    eng::audio::install(w);
    eng::gfx::set_raster(true);
    LaunchOptions opt;
    opt.headless = true;
    opt.developer_run = true;
    install(w, opt);
    w.start(first_room(w));
    eng::RawInput raw;
    auto run = [&](int n) {
        for (int k = 0; k < n; ++k) {
            eng::input().begin_frame(raw);
            w.frame();
        }
    };
    auto shot = [&](const char* name) { EXPECT_TRUE(eng::gfx::save_screenshot(dir + "/" + name)); };
    for (int k = 0; k < 600 && w.room() != rm::room_Inicial; ++k) run(1);
    ASSERT_EQ(w.room(), rm::room_Inicial);
    run(20);

    // A player some way into a run: hearts lost, two special hearts, a life to spare, an active item half
    // charged and a few passive items.
    obj_Jugador* p = player();
    p->HP_Max = 10;
    p->HP = 7;
    p->HP_Extra = {210, 213};
    p->HP_Extra_Q = {2, 1};
    p->HP_Extra_S = 1;
    p->Lives = 1;
    p->keys = 3;
    p->bombs = 12;
    p->Level = 4;
    p->Experience = p->Experience2 = 62;
    global.Jugador_Monedas = 27;
    for (double item : {3.0, 17.0, 40.0, 58.0, 93.0, 121.0, 150.0, 201.0}) player_get_item(item, 0);
    player_get_item(14, 0);  // an active item
    p->Cargas = 1;
    p->Cargas_Max = 3;

    // The boss cell: the introduction, then the fight with the boss hurt.
    control_Dungeon* d = dungeon();
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (eng::eq(d->cell(i, j), CELL_BOSS)) {
                global.Posicion_i = i;
                global.Posicion_j = j;
            }
    d->Dungeon_Boss = 1;
    w.room_goto(rm::room_Transicion_Jefe);
    w.settle();
    run(320);
    p = player();
    p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    run(60);
    for (parent_Jefe* b : bosses()) b->HP = b->Max_HP * 0.55;
    run(12);
    hud()->alarm[control_UI::kAlarmHeartFlash] = 10;
    run(2);
    shot("hud_in_a_fight.png");

    // The pause menu and its map.
    hud()->TogglePause();
    run(40);
    shot("pause_menu.png");

    // The item viewer, an item selected.
    raw.pointer[0].gui_x = 460;
    raw.pointer[0].gui_y = 260;
    raw.pointer[0].down[0] = true;
    run(1);
    raw.pointer[0].down[0] = false;
    run(1);
    raw.pointer[0].gui_x = 77 + 62 * 2;
    raw.pointer[0].gui_y = 90;
    raw.pointer[0].down[0] = true;
    run(1);
    raw.pointer[0].down[0] = false;
    raw.pointer[0].gui_x = 600;
    raw.pointer[0].gui_y = 340;
    run(10);
    shot("item_viewer.png");

    // Out of the viewer, every room of the floor visited but two, and the pause map again.
    hud()->TogglePause();
    run(2);
    int left = 2;
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (!eng::eq(d->Dungeon[i][j], CELL_EMPTY) && !eng::eq(d->Dungeon[i][j], CELL_SECRET)) {
                if (eng::eq(d->Dungeon[i][j], CELL_NORMAL) && left > 0 && --left >= 0) continue;
                d->Dungeon_Visitado[i][j] = 1;
            }
    hud()->TogglePause();
    run(40);
    shot("pause_map.png");
    eng::set_current_world(nullptr);
}

}  // namespace
