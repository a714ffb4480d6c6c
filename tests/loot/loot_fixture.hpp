// A headless world for the loot tests: the loot's object types and the core effects, stand-in players (the
// local player with its field groups, a local co-op companion), stand-in enemies (a plain one, the Bomb Slime
// boss, the Floating Skull), walls, breakable props, the HUD and the sliding transition, two plain rooms and
// the boss introduction room.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/register_presentation.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/room_memory.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "items/obj_Jugador_Disparo.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/loot_art.hpp"
#include "loot/register_loot.hpp"
#include "objects.hpp"
#include "player/control_UI.hpp"
#include "player/obj_Jugador.hpp"
#include "player/parent_Jugador.hpp"
#include "player/register_player.hpp"
#include "rooms/parent_Solid.hpp"
#include "rooms_index.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace loottest {

constexpr int kBox16 = 9820;  // a 16 x 16 box, origin at the middle

inline void add_test_sprites() {
    eng::SpriteInfo box;
    box.index = kBox16;
    box.name = "loottest_box16";
    box.xorig = box.yorig = 8;
    eng::sprites().add(box);
}

// The local player with its own behaviour switched off: a 16 x 16 box around its position.
struct Player : support::StillPlayer {
    void create() override {
        sprite_index = kBox16;
        persistent = true;
    }
};

// The floor controller with its fields and none of its duties.
using Floor = support::StillFloor;

// A local co-op companion, as far as the pickups see it.
struct Companion : game::parent_Jugador {
    TOWER_OBJECT(obj_LocalPlayer)
    Companion() { sprite_index = kBox16; }
};

// Enemies that stand still and count their deaths.
struct Enemy : game::parent_Enemigo {
    Enemy() {
        sprite_index = kBox16;
        HP = 200;
        ID = 3;
    }
    int deaths = 0;
    void beginStep() override {}
    void endStep() override {}
    void destroy() override { ++deaths; }
};
struct BombSlime : Enemy {
    TOWER_OBJECT(objJefeBombslime)
};
struct FloatingSkull : Enemy {
    TOWER_OBJECT(obj_FloatingSkull)
};

// The standard player shot without its own behaviour (the bullet base's snapshot and network end kept),
// standing where it was made.
struct Shot : game::obj_Jugador_Disparo {
    Shot() { sprite_index = kBox16; }
    void create() override { parent_Bullet::create(); }
    void step() override {}
    void draw() override { eng::Instance::draw(); }
    void alarmEvent(int) override {}
    void outsideRoom() override {}
    void destroy() override { parent_Bullet::destroy(); }
};

struct Wall : game::parent_Solid {
    Wall() {
        sprite_index = kBox16;
        solid = true;
    }
};

// The breakable props count their ends; the pot counts its break effects.
inline std::vector<std::string>& prop_log() {
    static std::vector<std::string> log;
    return log;
}
struct Rock : eng::Instance {
    TOWER_OBJECT(obj_Rocas)
    Rock() { sprite_index = kBox16; }
    void destroy() override { prop_log().push_back("rock"); }
};
struct Bones : eng::Instance {
    TOWER_OBJECT(obj_Skeletons)
    Bones() { sprite_index = kBox16; }
    void destroy() override { prop_log().push_back("bones"); }
};
struct Pot : eng::Instance {
    TOWER_OBJECT(obj_Vasija)
    Pot() { sprite_index = game::spr::sprPot; }
    void userEvent(int n) override { prop_log().push_back("pot effects " + std::to_string(n)); }
    void destroy() override { prop_log().push_back("pot"); }
};

// The HUD without its own behaviour: what the pickups set on it stays for the test to read.
struct Hud : game::control_UI {
    void create() override {}
    void drawGui() override {}
    void userEvent(int) override {}
};
using Transition = support::StillTransition;

class LootWorld : public support::TestWorld {
protected:
    static constexpr int kRoom = 0, kOtherRoom = 1;

    void SetUp() override {
        fresh_state();
        sent.clear();
        game::set_send_hook([this](const std::string& header, const game::MessageFields& fields) {
            sent.emplace_back(header, fields);
        });
        prop_log().clear();
        add_test_sprites();
        static bool painted = false;
        if (!painted) {
            game::register_loot_sprites();
            painted = true;
        }
        game::register_loot_sounds();
        // The pot's sprite only needs a box.
        if (!eng::sprites().get(game::spr::sprPot)) {
            eng::SpriteInfo pot;
            pot.index = game::spr::sprPot;
            pot.name = "sprPot";
            pot.xorig = pot.yorig = 8;
            eng::sprites().add(pot);
        }
        reg = eng::Registry{};  // fresh() builds the world again
        game::register_core_presentation(reg);
        reg.add<game::parent_Jugador>();
        reg.add<Player, game::parent_Jugador>();
        reg.add<Companion, game::parent_Jugador>();
        reg.add<Enemy, game::objEntity>();
        reg.add<BombSlime, Enemy>();
        reg.add<FloatingSkull, Enemy>();
        reg.add<game::parent_Bullet>();
        reg.add<Shot, game::parent_Bullet>();
        reg.add<Wall>();
        reg.add<Floor>();
        reg.add<Rock>();
        reg.add<Bones>();
        reg.add<Pot>();
        reg.add<Hud>();
        reg.add<Transition>();
        game::register_loot_objects(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
        add_room(kRoom, "room_Test");
        add_room(kOtherRoom, "room_Other");
        add_room(game::rm::room_Transicion_Jefe, "room_Transicion_Jefe");
        w->start(kRoom);
        eng::audio::install(*w);
        eng::random_set_seed(777);
    }
    void TearDown() override {
        game::set_send_hook(nullptr);
        TestWorld::TearDown();
        eng::audio::reset();
    }
    // A fresh world, for one case of a table.
    void fresh() {
        TearDown();
        SetUp();
    }
    void add_room(int index, const std::string& name) {
        eng::RoomDef d;
        d.index = index;
        d.name = name;
        d.width = 640;
        d.height = 360;
        w->add_room(d);
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            eng::input().begin_frame(eng::RawInput{});
            w->frame();
        }
    }
    void go(int room) {
        w->room_goto(room);
        w->settle();
    }
    Player* make_player(double x = 200, double y = 150) {
        return static_cast<Player*>(w->create(x, y, game::obj::obj_Jugador));
    }
    // The run's held items (the floor controller's list; the controller is made when there is none).
    void hold(std::vector<double> items) {
        game::control_Dungeon* d = game::dungeon();
        if (!d) d = w->create<Floor>(0, 0);
        items.insert(items.begin(), 0);
        d->Jugador_Items = std::move(items);
    }
    template <class T>
    T* make(double x, double y) {
        return w->create<T>(x, y);
    }
    // The texts floating in the room, oldest first.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        w->with<game::fx_FloatingText>([&](game::fx_FloatingText& t) { out.push_back(t.text); });
        return out;
    }
    int count(eng::ObjIndex type) { return eng::instance_number(type); }

    // Every message sent to the other players, in order: header and fields.
    std::vector<std::pair<std::string, game::MessageFields>> sent;
};

}  // namespace loottest
