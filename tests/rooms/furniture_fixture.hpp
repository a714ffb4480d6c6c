// A headless world for the furniture tests: the rooms' types with their sprites' geometry and sounds, the
// effects, the enemies and the player's shot, the player and the floor controller without their own
// behaviour, a plain solid wall, a stand-in sliding transition, the pickups and the lit bomb the props drop
// (without their collisions, so they stay where they fall), and the normal fight room.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/pools.hpp"
#include "core/register_presentation.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/register_dungeon.hpp"
#include "dungeon/room_memory.hpp"
#include "enemies/register_enemies.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/store/ini.hpp"
#include "items/obj_Jugador_Disparo.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/chests.hpp"
#include "loot/objBomb.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/obj_Key.hpp"
#include "loot/obj_Moneda.hpp"
#include "loot/obj_PickupBomb.hpp"
#include "loot/obj_Salud.hpp"
#include "loot/obj_ShieldHeart.hpp"
#include "loot/obj_SkullHeart.hpp"
#include "loot/obj_TimeHeart.hpp"
#include "loot/parent_Pickup.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "player/parent_Jugador.hpp"
#include "player/register_player.hpp"
#include "rooms/parent_Solid.hpp"
#include "rooms/register_rooms.hpp"
#include "rooms/rooms_art.hpp"
#include "rooms_index.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace furnituretest {

constexpr int kPlayerSprite = 9701, kWallSprite = 9702, kBlastSprite = 9703;

// The player with its fields and none of its behaviour: a 10 x 10 box around its position.
struct TestPlayer : support::StillPlayer {
    void create() override { sprite_index = kPlayerSprite; }
};

// The floor controller with its fields and none of its duties but its minimap.
using TestFloor = support::StillFloorShowingMap;

// A 24 x 24 wall of the solid family, its box from its position (as a layout block).
struct TestWall : game::parent_Solid {
    static constexpr eng::ObjIndex kIndex = 1230;
    static constexpr const char* kName = "TestWall";
    void create() override {
        sprite_index = kWallSprite;
        solid = true;
    }
};

// The item chest's index with the item it holds and none of its behaviour.
struct TestChest : eng::Instance, game::ItemChestFields {
    TOWER_OBJECT(obj_Cofre_General)
};

// The sliding room transition without its behaviour.
using TestTransition = support::StillTransition;

// A bomb blast without its behaviour: a 48 x 48 box about its position.
struct TestBlast : game::objBombExplosion {
    void create() override { sprite_index = kBlastSprite; }
    void step() override {}
    void animationEnd() override {}
};

inline void add_test_sprite(int index, int w, int h, double xo, double yo, int inset = 0) {
    eng::SpriteInfo s;
    s.index = index;
    s.name = "test";
    s.frames = 1;
    s.width = w;
    s.height = h;
    s.xorig = xo;
    s.yorig = yo;
    s.bbox_left = inset;
    s.bbox_top = inset;
    s.bbox_right = w - 1 - inset;
    s.bbox_bottom = h - 1 - inset;
    eng::sprites().add(s);
}

class FurnitureWorld : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        eng::audio::reset();
        eng::audio::set_device_active(false);
        game::global.Quality = 1;
        game::global.Mapa_Tipo = 1;
        game::global.Posicion_i = 7;
        game::global.Posicion_j = 7;
        game::set_master_pools();
        game::reset_run_pools();
        game::install_enemies();
        game::register_room_sprite_geometry();
        game::register_room_sounds();
        add_test_sprite(kPlayerSprite, 10, 10, 5, 5);
        add_test_sprite(kWallSprite, 24, 24, 0, 0);
        add_test_sprite(kBlastSprite, 48, 48, 24, 24);
        // The standard shot's mask as the player's art makes it (8 x 8, its box inset by 1).
        if (!eng::sprites().get(game::spr::sprBullet)) add_test_sprite(game::spr::sprBullet, 8, 8, 4, 4, 1);

        reg.add<game::parent_Jugador>();
        reg.add<TestPlayer, game::parent_Jugador>();
        reg.add<game::parent_Bullet>();
        reg.add<game::obj_Jugador_Disparo, game::parent_Bullet>();
        reg.add<TestFloor>();
        reg.add<TestTransition>();
        reg.add<TestBlast>();
        reg.add<TestChest>();
        reg.add<game::parent_Pickup>();
        reg.add<game::obj_Moneda, game::parent_Pickup>();
        reg.add<game::obj_Key, game::parent_Pickup>();
        reg.add<game::obj_PickupBomb, game::parent_Pickup>();
        reg.add<game::obj_Salud, game::parent_Pickup>();
        reg.add<game::obj_ShieldHeart, game::parent_Pickup>();
        reg.add<game::obj_TimeHeart, game::parent_Pickup>();
        reg.add<game::obj_SkullHeart, game::parent_Pickup>();
        reg.add<game::objBomb>();
        game::register_core_presentation(reg);
        game::register_enemy_objects(reg);
        game::register_rooms_objects(reg);
        reg.add<TestWall, game::parent_Solid>();
        ASSERT_TRUE(reg.finalize());
        make_world();
        eng::audio::install(*w);
        game::RoomTable rooms = game::named_rooms();
        game::install_dungeon_rooms(rooms);
        for (eng::RoomDef& r : rooms)
            if (r.index >= 0) w->add_room(std::move(r));
        w->start(game::rm::room_Normal);
        floor = w->create<TestFloor>(0, 0);
        floor->Dungeon[7][7] = 1;  // a normal cell, not visited yet
        w->view = eng::View{0, 0, w->room_width, w->room_height, true};
        eng::random_set_seed(777);
    }
    void TearDown() override {
        eng::audio::reset();
        TestWorld::TearDown();
    }

    TestPlayer* make_player(double x = 60, double y = 60) {
        TestPlayer* p = w->create<TestPlayer>(x, y);
        p->persistent = true;
        return p;
    }
    // The player holds these items (slot 0 holds its 0).
    void hold(std::vector<double> items) {
        items.insert(items.begin(), 0);
        floor->Jugador_Items = std::move(items);
    }
    template <class T>
    T* make(double x, double y) {
        return w->create<T>(x, y);
    }
    void frame() {
        eng::input().begin_frame(eng::RawInput{});
        w->frame();
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    int count(eng::ObjIndex type) const { return eng::instance_number(type); }
    // The pickups and lit bombs the furniture drops.
    static constexpr eng::ObjIndex kDrops[] = {
        game::obj::obj_Moneda,      game::obj::obj_Key,       game::obj::obj_PickupBomb, game::obj::obj_Salud,
        game::obj::obj_ShieldHeart, game::obj::obj_TimeHeart, game::obj::obj_SkullHeart, game::obj::objBomb,
    };
    // How many of a kind of drop (or item chests) lie in the room since the last clear_drops.
    int made(eng::ObjIndex type) const { return count(type); }
    // Every drop since the last clear_drops, in the order they were made.
    std::vector<eng::Instance*> drops() const {
        std::vector<eng::Instance*> all;
        for (eng::ObjIndex t : kDrops)
            for (eng::Instance* i : w->list(t)) all.push_back(i);
        std::sort(all.begin(), all.end(), [](eng::Instance* a, eng::Instance* b) { return a->id < b->id; });
        return all;
    }
    int made_total() const { return int(drops().size()); }
    // Takes every drop and item chest out of the room, without their destruction.
    void clear_drops() {
        for (eng::Instance* i : drops()) w->destroy(i, false);
        for (eng::Instance* i : w->list(game::obj::obj_Cofre_General)) w->destroy(i, false);
    }
    bool alive(double id) const { return eng::instance_exists(id); }

    TestFloor* floor = nullptr;
};

}  // namespace furnituretest
