// A headless world for the enemy tests: the enemy types, the movement base and effects, the loot, the floor
// spikes, the player and the floor controller without their own behaviour, the standard shot, a solid block,
// every room of the game (the floor rooms with their sizes), the view over the whole room, fresh globals, a
// data folder of its own per test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets.hpp"
#include "bosses/objJefeGangslimeShoot.hpp"
#include "core/globals.hpp"
#include "core/pools.hpp"
#include "core/register_presentation.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/register_dungeon.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/obj_Skeleton.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "enemies/register_enemies.hpp"
#include "engine/core/api.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "items/obj_Dummy.hpp"
#include "items/obj_Jugador_Disparo.hpp"
#include "items/parent_Bullet.hpp"
#include "items/register_items.hpp"
#include "loot/register_loot.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "player/parent_Jugador.hpp"
#include "player/register_player.hpp"
#include "rooms/obj_Enemigo_Spawner.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"
#include "rooms_index.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace enemytest {

// The player with its fields but without its own behaviour; it counts the TakeOneDamage performed on it.
struct TestPlayer : support::StillPlayer {
    int hurts = 0;
    void create() override { sprite_index = game::spr::sprSkeletonDown; }
    void userEvent(int n) override {
        if (n == kTakeOneDamage) ++hurts;
    }
};

// The floor controller with its fields but without the floor generator and its duties; it shows its minimap.
using TestFloor = support::StillFloorShowingMap;

// A 16 x 16 wall with the solid flag.
struct TestWall : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1210;
    static constexpr const char* kName = "TestWall";
    void create() override {
        sprite_index = game::spr::sprFallingRock;
        solid = true;
    }
};

// The player's decoy (the game's own), and a stand-in for the remote partner, whose type is not in the game
// yet.
using TestDecoy = game::obj_Dummy;
struct TestPartner : game::parent_Jugador {
    TOWER_OBJECT(obj_Jugador_Networking)
    void create() override { sprite_index = game::spr::sprSkeletonDown; }
};
using TestTransition = support::StillTransition;

class EnemyWorld : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_enemies");
        game::global.Quality = 0;  // effects only where a test asks for them
        game::set_master_pools();
        game::reset_run_pools();
        game::install_enemies();

        reg.add<game::parent_Jugador>();
        reg.add<TestPlayer, game::parent_Jugador>();
        reg.add<game::parent_Bullet>();
        reg.add<game::obj_Jugador_Disparo, game::parent_Bullet>();
        reg.add<TestFloor>();
        reg.add<TestWall>();
        reg.add<TestPartner, game::parent_Jugador>();
        reg.add<TestTransition>();
        reg.add<game::objJefeGangslimeShoot>();  // The Gang's return fire, made by hits on its members
        reg.add<game::obj_Pinchos_Suelo>();
        reg.add<game::obj_Enemigo_Spawner>();
        game::register_loot_objects(reg);
        game::register_core_presentation(reg);
        game::register_item_objects(reg);
        register_enemies();
        ASSERT_TRUE(reg.finalize());
        make_world();
        w->hooks.globals = [](eng::Archive& a) { game::global.fields(a); };
        game::RoomTable rooms = game::named_rooms();
        game::install_dungeon_rooms(rooms);
        for (eng::RoomDef& r : rooms)
            if (r.index >= 0) w->add_room(std::move(r));
        w->start(game::rm::room_Normal);
        floor = w->create<TestFloor>(0, 0);
        whole_view();
        eng::random_set_seed(20240601);
    }
    // The enemy types of the world: all of the game's, unless a fixture keeps some out.
    virtual void register_enemies() { game::register_enemy_objects(reg); }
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
    // The player holds these items (slot 0 holds its 0).
    void hold(std::vector<double> items) {
        items.insert(items.begin(), 0);
        floor->Jugador_Items = std::move(items);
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
    // How many instances of a type were made (nothing here removes pickups, bombs or chests between frames:
    // read it before the frames that would).
    int made(eng::ObjIndex type) const { return eng::instance_number(type); }
    int count(eng::ObjIndex type) const { return eng::instance_number(type); }
    void write_save(const std::string& text) {
        std::string path = (dir / "save.ini").string();
        ASSERT_TRUE(eng::write_file_atomic(path, text.data(), text.size()));
        eng::ini_forget_cache();
    }

    TestFloor* floor = nullptr;
};

}  // namespace enemytest
