// Headless runs of the whole game: the first floor's start room with the real player, props and doors. A
// bomb breaks the rocks beside it and blows a secret door open; pickups left lying come back when the room
// is entered again, and what was taken does not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/globals.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "game.hpp"
#include "loot/objBomb.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace {

using game::global;

class LootRun : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log_set_quiet(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(::testing::TempDir()) / "tower_loot" /
              (std::to_string(::getpid()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::set_data_dir(dir.string());
        eng::ini_forget_cache();
        eng::set_launch_seed(11);
        game::global = game::Globals{};
        game::register_objects(reg);
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        game::LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        game::install(*w, opt);
        w->start(game::rm::room_Logo);
        for (int k = 0; k < 20 && eng::room() != game::rm::room_Inicial; ++k) frame();
        ASSERT_EQ(eng::room(), game::rm::room_Inicial);
        frame(5);
        player = game::player();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override {
        w.reset();
        eng::set_current_world(nullptr);
        eng::audio::reset();
        eng::ini_forget_cache();
        game::global = game::Globals{};
        std::filesystem::remove_all(dir);
    }
    void frame(int n = 1, int held_key = -1) {
        for (int k = 0; k < n; ++k) {
            eng::RawInput raw;
            if (held_key >= 0) raw.key_down[held_key] = true;
            eng::input().begin_frame(raw);
            w->frame();
        }
    }

    std::filesystem::path dir;
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
    game::obj_Jugador* player = nullptr;
};

TEST_F(LootRun, ABombBreaksTheRocksBesideItAndBlowsASecretDoorOpen) {
    // The door on the left side hides a secret room; a rock stands on the next cell inward.
    game::obj_Puerta* door = nullptr;
    w->with<game::obj_Puerta>([&](game::obj_Puerta& d) {
        if (d.Direccion == "izquierda") door = &d;
    });
    ASSERT_NE(door, nullptr);
    door->secretroom = 1;
    door->image_index = game::DOOR_WALL;
    door->solid = true;
    const double bx = door->x + 20, by = door->y;
    const double rock = eng::instance_create(bx + 12, by - 12, game::obj::obj_Rocas)->id;
    const double far_rock = eng::instance_create(bx + 96, by - 12, game::obj::obj_Rocas)->id;
    frame(5);  // past the rocks' grace timer
    player->x = bx;
    player->y = by + 40;
    player->bombs = 1;
    game::player_drop_bomb(bx, by);
    EXPECT_EQ(player->bombs, 0);
    ASSERT_EQ(eng::instance_number(game::obj::objBomb), 1);
    for (int k = 0;
         k < 120 &&
         eng::instance_number(game::obj::objBomb) + eng::instance_number(game::obj::objBombExplosion) > 0;
         ++k)
        frame();
    EXPECT_FALSE(eng::instance_exists(rock));
    EXPECT_TRUE(eng::instance_exists(far_rock));
    EXPECT_EQ(door->image_index, game::DOOR_SECRET_OPEN);
    EXPECT_FALSE(door->solid);
}

TEST_F(LootRun, PickupsLeftLyingComeBackWhenTheRoomIsEnteredAgain) {
    player->x = 200;
    player->y = 200;
    global.Jugador_Monedas = 0;
    eng::instance_create(200, 200, game::obj::obj_Moneda);      // taken
    eng::instance_create(400, 150, game::obj::obj_RedGem);      // left lying
    eng::instance_create(420, 150, game::obj::obj_PickupBomb);  // left lying
    frame(60);
    ASSERT_EQ(global.Jugador_Monedas, 1);
    ASSERT_EQ(eng::instance_number(game::obj::parent_Pickup), 2);
    // Out of the room and into it again: the room memory holds the two left lying and brings them back.
    const double before = global.Dungeon_Room_Items_Cantidad;
    w->room_goto(game::rm::room_Inicial);
    w->settle();
    EXPECT_EQ(global.Dungeon_Room_Items_Cantidad, before + 2);
    frame();
    EXPECT_EQ(eng::instance_number(game::obj::obj_Moneda), 0);
    EXPECT_EQ(eng::instance_number(game::obj::obj_RedGem), 1);
    EXPECT_EQ(eng::instance_number(game::obj::obj_PickupBomb), 1);
    eng::Instance* gem = eng::instance_find(game::obj::obj_RedGem, 0);
    EXPECT_NEAR(gem->x, 400, 1);
    EXPECT_NEAR(gem->y, 150, 1);
}

TEST_F(LootRun, WalkingOverCoinsFillsThePurseToItsCapAndLeavesTheRestLying) {
    // A row of coins and gems across the middle of the start room, the player at its left end.
    global.Jugador_Monedas = 70;
    const double cx = eng::room_width() / 2, cy = eng::room_height() / 2;
    player->x = cx - 90;
    player->y = cy;
    for (int k = 0; k < 10; ++k)
        eng::instance_create(cx - 70 + 14 * k, cy, k % 2 ? game::obj::obj_Moneda : game::obj::obj_GreenGem);
    frame(50);
    const double x0 = player->x;
    frame(110, 68);  // D held: walking right along the row
    EXPECT_EQ(eng::room(), game::rm::room_Inicial);
    EXPECT_GT(double(player->x), x0 + 100);
    EXPECT_EQ(global.Jugador_Monedas, 99);
    const int left = eng::instance_number(game::obj::parent_Pickup);
    EXPECT_GT(left, 0);
    EXPECT_EQ(global.DEBUG_MONEDAS, 10 - left);
    const double before = global.Dungeon_Room_Items_Cantidad;
    w->room_goto(game::rm::room_Inicial);
    w->settle();
    EXPECT_EQ(global.Dungeon_Room_Items_Cantidad, before + left);
}

}  // namespace
