// The end-of-run trophies: the bounce, the 180 frames before a touch takes one, what taking it sets, the
// moustache's daily reward, and the dark crown that leads on to the next floor.
#include "assets.hpp"
#include "core/boot.hpp"
#include "core/globals.hpp"
#include "frontend/fx_Game_End.hpp"
#include "loot/objMurkmawCrown.hpp"
#include "loot/objMurkmawMoustache.hpp"
#include "player/obj_Jugador.hpp"
#include "player/run_sweep.hpp"
#include "road_fixture.hpp"

namespace roadtest {
namespace {

using namespace game;

class Trophies : public RoadWorld {
protected:
    void SetUp() override {
        RoadWorld::SetUp();
        write_save("[S]\nN=\"HERO\"\nMG=10\n");
    }
    obj_Jugador* start_run() {
        sweep_run_instances();  // what a previous case left
        boot();
        global.characterSelected = 0;
        new_game();
        enter(rm::init_Game);
        run_to(rm::room_Inicial, 10);
        player = first<obj_Jugador>();
        return player;
    }
    obj_Jugador* player = nullptr;
};

TEST_F(Trophies, ATrophyBouncesAndCanBeTakenOnlyAfter180Frames) {
    ASSERT_NE(start_run(), nullptr);
    auto* crown = eng::instance_create<objMurkmawCrown>(player->x, player->y);
    double highest = crown->y2;
    for (int k = 0; k < 179; ++k) {
        frame();
        ASSERT_TRUE(crown->alive()) << "frame " << k + 1;
        highest = std::min(highest, crown->y2);
        EXPECT_LE(crown->y2, crown->y);
    }
    EXPECT_LT(highest, crown->y - 20) << "it bounced up";
    EXPECT_EQ(eng::instance_number(obj::fx_Game_End), 0);
    frame();  // the 180th: the player standing on it takes it
    EXPECT_FALSE(crown->alive());
    EXPECT_EQ(player->Show_Item_ID, 998);
    EXPECT_EQ(player->ShowItemID, spr::spr_Banner_Crown) << "its icon looked up afresh";
    EXPECT_EQ(player->alarm[obj_Jugador::kAlarmPose], 120);
    EXPECT_EQ(player->crownTaken, 1);
    EXPECT_EQ(global.Murkmaw_Dead, 1);
    EXPECT_EQ(eng::instance_number(obj::fx_Game_End), 1);
}

TEST_F(Trophies, TheMoustachePaysTheDailyRewardOncePerDay) {
    struct Case {
        const char* sub_mode;
        double last_day;  // "DLR" before; today is the 5th
        double bank, day;
    } cases[] = {
        {"Daily", 0, 210, 5},
        {"Daily", 4, 210, 5},  // yesterday
        {"Daily", 5, 10, 5},   // already paid today
        {"", 0, 10, 0},        // not a daily run: nothing, and the day is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sub_mode) + " " + std::to_string(c.last_day));
        write_save("[S]\nN=\"HERO\"\nMG=10\nDLR=" + std::to_string(int(c.last_day)) + "\n");
        ASSERT_NE(start_run(), nullptr);
        global.Modo_Sub_Juego = c.sub_mode;
        auto* moustache = eng::instance_create<objMurkmawMoustache>(player->x, player->y);
        moustache->alarm[0] = -1;
        frame();
        ASSERT_FALSE(moustache->alive());
        EXPECT_EQ(player->Show_Item_ID, 999);
        EXPECT_EQ(global.Monedas_General, c.bank);
        EXPECT_EQ(stored_real("S", "MG"), c.bank) << "the bank is written with the day";
        EXPECT_EQ(stored_real("S", "DLR", 0), c.day);
    }
}

TEST_F(Trophies, TheDarkCrownLeadsToTheNextFloorAndItsFadeVanishes) {
    ASSERT_NE(start_run(), nullptr);
    global.Mapa_Tipo = 12;
    const double seed = global.UNIQUE_MAP_SEED;
    auto* crown = eng::instance_create<objMurkmawCrown>(player->x, player->y);
    crown->sprite_index = spr::sprMurkmawDarkCrown;
    crown->alarm[0] = -1;
    frame();
    EXPECT_EQ(global.Mapa_Tipo, 13);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, seed + 1);
    frames(2);
    EXPECT_EQ(eng::instance_number(obj::fx_Game_End), 0) << "it belonged to the room left";
    frames(320);
    EXPECT_FALSE(in(rm::room_GameOver));
    EXPECT_NE(first<obj_Jugador>(), nullptr);
}

}  // namespace
}  // namespace roadtest
