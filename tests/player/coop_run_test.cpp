// Local co-op in a whole run, headless: the developer's seeded run, a keyboard player and a scripted second
// pad. The pad's player joins by holding pause, flies over water and a blocker, kills the room's enemy with
// its shots while the player holds its fire, and an enemy touching it costs the player a heart. After a room
// change it stands at the player. A screenshot shows both with the companion's wings and shadow. The same
// boot then walks the options to the mapping wizard with the pad and checks "MCTRL".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/store/ini.hpp"
#include "game.hpp"
#include "player/control_GamepadMapping.hpp"
#include "player/gamepad.hpp"
#include "player/obj_Jugador.hpp"
#include "player/obj_LocalPlayer.hpp"
#include "player/run_sweep.hpp"
#include "rooms_index.hpp"
#include "support/painted_shot.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;
namespace gp = eng::gp;

class CoopRun : public wholegame::WholeGame {
protected:
    void SetUp() override {
        LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        opt.developer_character = 0;
        make_game("tower_coop_run", 5151, opt);
    }
    eng::RawInput raw;
    // One frame of the held input; buttons tapped with tap() last one frame.
    void step() {
        raw.pad[0].connected = true;
        frame(raw);
        // The pointer goes where the game put it (the menus' pad navigation moves it).
        double gx, gy;
        if (eng::input().pointer_moved_by_game(gx, gy)) {
            raw.pointer[0].gui_x = gx;
            raw.pointer[0].gui_y = gy;
        }
    }
    void steps(int n) {
        for (int k = 0; k < n; ++k) step();
    }
    void hold(int code, bool down = true) { raw.pad[0].down[code - gp::kFirstButton] = down; }
    void tap(int code) {
        hold(code);
        step();
        hold(code, false);
        step();
    }
    void stick(int axis_h, double h, double v) {
        raw.pad[0].axis[axis_h - gp::kFirstAxis] = h;
        raw.pad[0].axis[axis_h + 1 - gp::kFirstAxis] = v;
    }
    obj_LocalPlayer* mate() { return eng::instance_find<obj_LocalPlayer>(0); }
    int ci = -1, cj = -1;
};

TEST_F(CoopRun, ACompanionJoinsFliesFightsHurtsThePlayerAndFollowsItThenThePadMapsTheButtons) {
    eng::gfx::install(*w);
    w->start(rm::room_Logo);
    for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) step();
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    obj_Jugador* p = player();
    ASSERT_NE(p, nullptr);

    // The join: pause held on the only pad for more than 180 frames.
    hold(int(global.GP_PAUSE));
    steps(190);
    hold(int(global.GP_PAUSE), false);
    step();
    ASSERT_NE(mate(), nullptr);
    EXPECT_EQ(mate()->controlledBy, 0);
    EXPECT_EQ(p->controlledBy, -1) << "one pad: the player is back on the keyboard";
    if (eng::truthy(global.Pausado)) tap(int(global.GP_PAUSE));  // the release paused: one more resumes
    steps(10);
    ASSERT_FALSE(eng::truthy(global.Pausado));

    // Over water and a blocker, by the left stick.
    const double x0 = mate()->x, y0 = mate()->y;
    for (eng::ObjIndex kind : {obj::obj_Agua, obj::obj_Bloqueador}) {
        eng::Instance* o = eng::instance_create(x0 + (kind == obj::obj_Agua ? 30 : 60), y0, kind);
        ASSERT_TRUE(o->solid);
    }
    stick(gp::axislh, 1, 0);
    steps(60);
    stick(gp::axislh, 0, 0);
    EXPECT_GT(mate()->x, x0 + 80);
    EXPECT_NEAR(mate()->y, y0, 1);

    // A fight room with one enemy; the player holds its fire, the companion aims at the enemy.
    control_Dungeon* d = dungeon();
    for (int i = 0; i < kDungeonSize && ci < 0; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (eng::eq(d->Dungeon[i][j], CELL_NORMAL) && !d->Dungeon_Enemigos[i][j].empty()) {
                ci = i;
                cj = j;
                break;
            }
    ASSERT_GE(ci, 0);
    d->Dungeon_Enemigos[ci][cj] = "1|";
    global.Posicion_i = ci;
    global.Posicion_j = cj;
    p->x = 320;
    p->y = 180;
    eng::room_goto(room_for_cell(CELL_NORMAL));
    w->settle();
    steps(3);
    ASSERT_NE(mate(), nullptr) << "persistent";
    EXPECT_LT(std::hypot(mate()->x - p->x, mate()->y - p->y), 3) << "it stands at the player";
    ASSERT_FALSE(enemies().empty());
    int frames = 0;
    for (; frames < 60 * 60 && !enemies().empty(); ++frames) {
        p = player();
        ASSERT_NE(p, nullptr);
        p->HP = p->HP_Max;
        obj_LocalPlayer* m = mate();
        ASSERT_NE(m, nullptr);
        eng::Instance* e = eng::instance_nearest(m->x, m->y, obj::parent_Enemigo);
        const double dx = e->x - m->x, dy = e->y - m->y;
        // Into line with the enemy on the nearer axis, then fire along the other.
        const bool across = std::abs(dx) > std::abs(dy);
        const double side = across ? dy : dx;
        stick(gp::axislh, across ? 0 : (side > 0 ? 1 : -1) * (std::abs(side) > 3),
              across ? (side > 0 ? 1 : -1) * (std::abs(side) > 3) : 0);
        stick(gp::axisrh, across ? (dx > 0 ? 1 : -1) : 0, across ? 0 : (dy > 0 ? 1 : -1));
        step();
    }
    stick(gp::axislh, 0, 0);
    stick(gp::axisrh, 0, 0);
    EXPECT_TRUE(enemies().empty()) << "killed by the companion's shots after " << frames << " frames";

    // The picture: the player and the companion beside it, wings and shadow.
    p = player();
    obj_LocalPlayer* m = mate();
    m->x = p->x + 40;
    m->y = p->y - 10;
    steps(8);
    eng::gfx::set_raster(true);
    step();
    const std::string path = (dir / "coop_room.png").string();
    ASSERT_TRUE(eng::gfx::save_screenshot(path));
    eng::gfx::set_raster(false);
    shots::expect_painted(path);

    // A touch on the companion costs the player a heart.
    steps(30);
    p = player();
    p->HP = p->HP_Max;
    p->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    p->x = 100;
    p->y = 100;
    m = mate();
    m->x = 400;
    m->y = 200;
    parent_Enemigo* biter = spawn(m->x, m->y, 0);
    ASSERT_NE(biter, nullptr);
    const double hp = p->HP;
    step();
    EXPECT_EQ(p->HP, hp - 2);
    eng::instance_destroy(*biter);

    // A room change: it stands at the player.
    steps(120);
    int ni = -1, nj = -1;
    for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        if (in_grid(ci + di, cj + dj) && (eng::eq(d->Dungeon[ci + di][cj + dj], CELL_NORMAL) ||
                                          eng::eq(d->Dungeon[ci + di][cj + dj], CELL_START))) {
            ni = ci + di;
            nj = cj + dj;
            break;
        }
    ASSERT_GE(ni, 0);
    goto_room(ni, nj);
    for (int k = 0; k < 200 && !(eng::eq(global.Posicion_i, ni) && eng::eq(global.Posicion_j, nj)); ++k)
        step();
    step();
    p = player();
    ASSERT_NE(mate(), nullptr);
    EXPECT_LT(std::hypot(mate()->x - p->x, mate()->y - p->y), 3);

    // The sweep takes it with the run; then the options and the mapping wizard by the pad.
    sweep_run_instances();
    eng::room_goto(rm::room_Opciones);
    w->settle();
    steps(30);
    EXPECT_EQ(mate(), nullptr);
    for (int k = 0; k < 4; ++k) tap(int(global.GP_RIGHT));  // audio, autosave, quality, the mapping
    tap(int(global.GP_SHOOT_DOWN));
    for (int k = 0; k < 60 && eng::room() != rm::room_GamepadMapping; ++k) step();
    ASSERT_EQ(eng::room(), rm::room_GamepadMapping);
    steps(2);
    tap(int(global.GP_SHOOT_DOWN));  // starts the wizard
    const int buttons[] = {gp::padd,  gp::padu,  gp::padl,  gp::padr,      gp::face1,     gp::face2,
                           gp::face3, gp::face4, gp::start, gp::shoulderl, gp::shoulderr, gp::select};
    for (int b : buttons) tap(b);
    EXPECT_EQ(global.GP_UP, gp::padd);
    EXPECT_EQ(global.GP_ACTION, gp::select);
    eng::ini_forget_cache();
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("MCTRL", "gp_padu", 0), gp::padd);
    EXPECT_EQ(eng::ini_read_real("MCTRL", "gp_shoulderl", 0), gp::select);
    eng::ini_close();
    for (int k = 0; k < 120 && eng::room() != rm::room_Title; ++k) step();
    EXPECT_EQ(eng::room(), rm::room_Title);
}

}  // namespace
