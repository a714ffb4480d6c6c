// The whole road of a new player, headless with scripted input: boot, logo, title (choosing a nickname),
// mode select with a typed seed, character select, a run on that seed, death, the game-over screen and back
// to the title; the save file is checked at the end. A second road takes the same way with a gamepad.
#include <algorithm>

#include "core/save_file.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "frontend/obj_Perfil.hpp"
#include "frontend/road_rooms.hpp"
#include "frontend/select_carousel.hpp"
#include "loot/obj_Moneda.hpp"
#include "player/obj_Jugador.hpp"
#include "road_fixture.hpp"

namespace roadtest {
namespace {

using namespace game;

class Road : public RoadWorld {
protected:
    void press(double x, double y) {
        click_at(x, y);
        frames_until([] { return eng::instance_number(obj::fx_Transition_Out) == 0; }, 30);
        frame();
    }
};

TEST_F(Road, ANewPlayerFromTheLogoThroughARunOnATypedSeedBackToTheTitle) {
    boot();
    through_intro();
    ASSERT_TRUE(in(rm::room_Title));
    ASSERT_EQ(global.Comprobar_Primera_Vez, 1) << "a first start";

    auto* box = first<obj_Perfil>();
    click_at(box->x + 60, box->y + 16);
    answer_prompt("hero");
    frame();
    ASSERT_EQ(global.Comprobar_Primera_Vez, 0);

    press(road_place::kTitlePlay[0], road_place::kTitlePlay[1]);
    ASSERT_TRUE(in(rm::room_Modos_Juego));
    click_at(road_place::kModeSeed[0], road_place::kModeSeed[1]);
    answer_prompt("A1");
    frame();
    ASSERT_EQ(global.UNIQUE_MAP_SEED, 651);

    press(road_place::kModeAdventure[0], road_place::kModeAdventure[1]);
    ASSERT_TRUE(in(rm::room_Character_Select));
    frames_until([] { return room_carousel() && eng::eq(room_carousel()->found_first, 1); }, 40);
    ASSERT_EQ(global.characterSelected, 0);
    press(road_place::kSelectPlay[0], road_place::kSelectPlay[1]);
    run_to(rm::room_Inicial, 20);
    ASSERT_TRUE(in(rm::room_Inicial));
    auto* floor = first<control_Dungeon>();
    auto* player = first<obj_Jugador>();
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, 651) << "the run grows from the typed seed";
    EXPECT_EQ(global.Modo_Juego, "Normal");

    // A little play: three coins picked up and a saved run.
    for (int k = 0; k < 3; ++k) {
        const double coin = eng::instance_create<obj_Moneda>(player->x, player->y)->id;
        frames_until(
            [&] {
                eng::Instance* c = eng::world().find(coin);
                if (!c) return true;
                c->x = player->x;  // wherever its hop took it, the player walks onto it
                c->y = player->y;
                return false;
            },
            90);
    }
    ASSERT_EQ(global.DEBUG_MONEDAS, 3);
    ASSERT_TRUE(continue_snapshot_save());

    // Into the floor's first fight room, as a door would lead there, where the enemies wear the player
    // down: the death is the player's own, through its hits and its death test.
    int ci = -1, cj = -1;
    for (int i = 0; i < kDungeonSize && ci < 0; ++i)
        for (int j = 0; j < kDungeonSize && ci < 0; ++j)
            if (eng::eq(floor->Dungeon[i][j], CELL_NORMAL) && !floor->Dungeon_Enemigos[i][j].empty()) {
                ci = i;
                cj = j;
            }
    ASSERT_GE(ci, 0);
    global.Posicion_i = ci;
    global.Posicion_j = cj;
    player->x = 320;
    player->y = 180;
    eng::random_set_seed(global.UNIQUE_MAP_SEED + floor->Dungeon_Seed[ci][cj]);
    eng::room_goto(room_for_cell(CELL_NORMAL));
    w->settle();
    const double hero = player->id;
    frames_until([&] { return !eng::instance_exists(hero); }, 60 * 120);
    ASSERT_FALSE(eng::instance_exists(hero)) << "the enemies never wore the player down";
    ASSERT_EQ(eng::instance_number(obj::fx_Game_End), 1);
    run_to(rm::room_GameOver, 400);
    ASSERT_TRUE(in(rm::room_GameOver));
    frames(5);
    press(road_place::kGameOverBack[0], road_place::kGameOverBack[1]);
    ASSERT_TRUE(in(rm::room_Title));
    EXPECT_EQ(global.Comprobar_Primera_Vez, 0);
    EXPECT_EQ(eng::instance_number(obj::control_Primera), 0) << "no veil now that a nickname is stored";

    EXPECT_EQ(stored("S", "N"), "HERO");
    EXPECT_EQ(stored_real("S", "MG"), 3);
    EXPECT_EQ(stored_real("SC0", "0"), 1);
    const double carried = stored_real("S", "UL");
    EXPECT_GE(carried, 0);
    EXPECT_FALSE(continue_snapshot_exists()) << "a death deletes the saved run";
    const std::string seen = stored("S", "I");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), '|'), 351) << "the items seen";
}

TEST_F(Road, TheSameWayWithAGamepad) {
    write_save("[S]\nN=\"HERO\"\n");
    boot();
    through_intro();
    ASSERT_TRUE(in(rm::room_Title));
    const int confirm = int(global.GP_SHOOT_DOWN), right = int(global.GP_RIGHT);
    // Right twice: Continue's point, then Play's.
    pad_tap(0, right);
    pad_tap(0, right);
    EXPECT_EQ(px, road_place::kTitlePlay[0]);
    pad_tap(0, confirm);
    run_to(rm::room_Modos_Juego, 30);
    ASSERT_TRUE(in(rm::room_Modos_Juego));
    pad_tap(0, right);  // the first point: Adventure
    pad_tap(0, confirm);
    run_to(rm::room_Character_Select, 30);
    ASSERT_TRUE(in(rm::room_Character_Select));
    frames_until([] { return room_carousel() && eng::eq(room_carousel()->found_first, 1); }, 40);
    pad_tap(0, confirm);  // Play, wherever the pointer is
    run_to(rm::room_Inicial, 30);
    EXPECT_TRUE(in(rm::room_Inicial));
    EXPECT_NE(first<obj_Jugador>(), nullptr);
}

}  // namespace
}  // namespace roadtest
