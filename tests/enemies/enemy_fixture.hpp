// A headless world for the enemy tests: the enemy types, the movement base and effects, the floor code,
// a stand-in player carrying the player's item fields, a solid block, every room of the game (the floor
// rooms with their sizes), the view over the whole room, fresh globals and stand-in links, a data folder
// of its own per test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/pools.hpp"
#include "core/register_presentation.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/register_dungeon.hpp"
#include "enemies/enemy_links.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/obj_Skeleton.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "enemies/register_enemies.hpp"
#include "engine/core/api.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "items/player_item_fields.hpp"
#include "items/register_items.hpp"
#include "objects.hpp"
#include "rooms_index.hpp"

namespace enemytest {

// The player as far as the enemies need it.
struct TestPlayer : eng::Instance, game::PlayerItemFields {
    TOWER_OBJECT(obj_Jugador)
    int hurts = 0;  // TakeOneDamage performed on it
    void create() override { sprite_index = game::spr::sprSkeletonDown; }
    void userEvent(int n) override {
        if (n == 4) ++hurts;
    }
};

inline game::ItemPlayer find_test_player() {
    auto* p = eng::instance_find<TestPlayer>(0);
    return p ? game::ItemPlayer{p, p} : game::ItemPlayer{};
}

// A 16 x 16 wall with the solid flag.
struct TestWall : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1210;
    static constexpr const char* kName = "TestWall";
    void create() override {
        sprite_index = game::spr::sprFallingRock;
        solid = true;
    }
};

// A stand-in for the decoy and the remote partner, by their fixed indices.
struct TestDecoy : eng::Instance {
    TOWER_OBJECT(obj_Dummy)
};

class EnemyWorld : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log_set_quiet(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(::testing::TempDir()) / "tower_enemies" /
              (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::set_data_dir(dir.string());
        eng::ini_forget_cache();
        game::global = game::Globals{};
        game::global.Quality = 0;  // effects only where a test asks for them
        game::enemy_link::stand_ins() = {};
        game::set_master_pools();
        game::reset_run_pools();
        game::install_enemies();

        reg.add<TestPlayer>();
        reg.add<TestWall>();
        reg.add<TestDecoy>();
        game::register_core_presentation(reg);
        game::register_item_objects(reg);
        game::register_dungeon_objects(reg);
        game::register_enemy_objects(reg);
        ASSERT_TRUE(reg.finalize());
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        w->hooks.globals = [](eng::Archive& a) { game::global.fields(a); };
        game::RoomTable rooms;
        for (size_t k = 0; k < game::kRoomNameCount; ++k) {
            int index = game::kRoomNames[k].index;
            if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
            rooms[size_t(index)].index = index;
            rooms[size_t(index)].name = game::kRoomNames[k].name;
        }
        game::install_dungeon_rooms(rooms);
        for (eng::RoomDef& r : rooms)
            if (r.index >= 0) w->add_room(std::move(r));
        w->start(game::rm::room_Normal);
        game::set_item_player_finder(&find_test_player);
        whole_view();
        eng::random_set_seed(20240601);
    }
    void TearDown() override {
        game::set_item_player_finder(nullptr);
        eng::ini_forget_cache();
        w.reset();
        eng::set_current_world(nullptr);
        game::global = game::Globals{};
    }

    // View 0 over the whole room, so that no enemy leaves it by standing still.
    void whole_view() { w->view = eng::View{0, 0, w->room_width, w->room_height, true}; }
    void go(int room) {
        w->room_goto(room);
        w->settle();
        whole_view();
    }
    TestPlayer* make_player(double x = 300, double y = 160) {
        TestPlayer* p = w->create<TestPlayer>(x, y);
        p->persistent = true;
        return p;
    }
    // The floor controller, its first floor generated, then back to the ordinary fight room.
    game::control_Dungeon* make_dungeon() {
        auto* d = w->create<game::control_Dungeon>(0, 0);
        w->settle();
        go(game::rm::room_Normal);
        return d;
    }
    // The player holds these items (the stand-in list; slot 0 holds its 0).
    void hold(std::vector<double> items) {
        items.insert(items.begin(), 0);
        game::enemy_link::stand_ins().held_items = std::move(items);
    }
    game::parent_Enemigo* enemy(double id, double x = 200, double y = 160) {
        return game::enemy_create(x, y, id);
    }
    void frame() {
        eng::input().begin_frame(eng::RawInput{});
        w->frame();
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    int made(eng::ObjIndex type) const {
        auto& m = game::enemy_link::stand_ins().made;
        auto it = m.find(type);
        return it == m.end() ? 0 : it->second;
    }
    int count(eng::ObjIndex type) const { return eng::instance_number(type); }
    void write_save(const std::string& text) {
        std::string path = (dir / "save.ini").string();
        ASSERT_TRUE(eng::write_file_atomic(path, text.data(), text.size()));
        eng::ini_forget_cache();
    }

    std::filesystem::path dir;
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
};

}  // namespace enemytest
