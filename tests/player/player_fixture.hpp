// A headless world for the player tests: the player's and the items' object types, a floor controller,
// the room pieces (walls, water, pits, blocks, ice, bumpers, breakables, spikes, a door that stands still)
// and enemies that stand there, each a plain box when made by box(), a data folder of its own per test,
// fresh globals, and input held from frame to frame.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/register_presentation.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/frontend_art.hpp"
#include "frontend/frontend_fields.hpp"
#include "items/obj_Jugador_Disparo.hpp"
#include "items/register_items.hpp"
#include "objects.hpp"
#include "player/control_Gamepad.hpp"
#include "player/controlador_Disparo.hpp"
#include "player/controlador_Movimiento.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_art.hpp"
#include "player/register_player.hpp"
#include "rooms/obj_Agua.hpp"
#include "rooms/obj_Block.hpp"
#include "rooms/obj_Bloqueador.hpp"
#include "rooms/obj_Hielo.hpp"
#include "rooms/obj_Pinchos.hpp"
#include "rooms/obj_Rebotador.hpp"
#include "rooms/obj_Void.hpp"
#include "rooms/parent_Destruible.hpp"
#include "rooms/parent_Solid.hpp"
#include "rooms_index.hpp"
#include "sent_messages.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace playertest {

// The floor controller without its floor: no generation, no floor-wide duties; it shows its minimap, and at
// room start ends any pause and marks the player's cell visited as the real one.
struct TestFloor : support::StillFloorShowingMap {
    void roomStart() override { game::control_Dungeon::roomStart(); }
};
// An enemy that only stands there to be hit: plenty of health, no death, no housekeeping.
struct TestEnemy : game::parent_Enemigo {
    void create() override {
        parent_Enemigo::create();
        HP = Max_HP = 1000;
    }
    void beginStep() override {}
    void destroy() override {}
};

class PlayerWorld : public support::TestWorld {
protected:
    static constexpr int kRoom = 0;
    static constexpr int kBox16 = 19000;

    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_player");
        eng::set_os_type_override(eng::OsType::Linux);
        game::global.characterSelected = 0;
        game::global.Pets_Desbloqueados = pet_levels(-1, 0);
        game::register_frontend_sprite_geometry();
        game::register_player_art();
        if (eng::sprites().find("test_box16") < 0) {
            eng::SpriteInfo s;
            s.index = kBox16;
            s.name = "test_box16";
            s.width = s.height = 16;
            s.bbox_right = s.bbox_bottom = 15;
            eng::sprites().add(s);
        }
        reg.add<TestFloor>();
        reg.add<game::parent_Solid>();
        reg.add<game::obj_Block, game::parent_Solid>();
        reg.add<game::obj_Bloqueador, game::parent_Solid>();
        reg.add<game::obj_Agua, game::parent_Solid>();
        reg.add<game::obj_Void, game::parent_Solid>();
        reg.add<support::StillDoor, game::parent_Solid>();
        reg.add<game::obj_Hielo>();
        reg.add<game::obj_Rebotador>();
        reg.add<TestEnemy, game::objEntity>();
        reg.add<game::parent_Destruible>();
        reg.add<game::obj_Pinchos>();
        game::register_core_presentation(reg);
        game::register_item_objects(reg);
        game::register_player_objects(reg);
        register_more(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
        for (int r : {kRoom, game::rm::room_Normal, game::rm::room_Transicion_Jefe, game::rm::room_Arcade}) {
            eng::RoomDef d;
            d.index = r;
            d.name = "room_" + std::to_string(r);
            d.width = 640;
            d.height = 360;
            w->add_room(d);
        }
        // The input state outlives a test: no key, touch or pad is down at the start of this one.
        eng::input().begin_frame(eng::RawInput{});
        eng::input().begin_frame(eng::RawInput{});
        w->start(kRoom);
        // The whole room in view: enemies leave only when they leave the view.
        w->view.w = 640;
        w->view.h = 360;
        eng::random_set_seed(12345);
    }
    // Further types a suite needs.
    virtual void register_more(eng::Registry&) {}

    void TearDown() override {
        TestWorld::TearDown();
        eng::set_os_type_override(std::nullopt);
    }

    // The pet levels text: every pet at level 0 but `pet` at `level`.
    static std::string pet_levels(int pet, int level) {
        std::string s;
        for (int k = 0; k < 95; ++k) s += (k == pet ? std::to_string(level) : "0") + "|";
        return s;
    }

    // A run's controllers: the floor controller holding `items` (slot 0 a 0), the two sticks, then the
    // player.
    game::obj_Jugador* start_run(std::vector<double> items = {0}) {
        floor = w->create<TestFloor>(0, 0);
        floor->Jugador_Items = std::move(items);
        w->create<game::controlador_Movimiento>(game::kMoveStickX, game::kMoveStickY);
        w->create<game::controlador_Disparo>(game::kFireStickX, game::kFireStickY);
        return make_player();
    }
    // A fresh player in place of the old one (for tables of cases in one world).
    game::obj_Jugador* renew(std::vector<double> items = {0}) {
        if (player_alive()) w->destroy(p, false);
        held() = std::move(items);
        w->frame();
        release_all();
        return make_player();
    }
    game::obj_Jugador* make_player(double x = 312, double y = 168) {
        p = w->create<game::obj_Jugador>(x, y);
        player_id = p->id;
        return p;
    }
    // Whether an instance still lives, by its id: a destroyed instance's memory is reclaimed a frame later,
    // so tests ask by id rather than through a kept pointer.
    bool live(double id) const { return w->find(id) != nullptr; }
    bool player_alive() const { return live(player_id); }
    std::vector<double>& held() { return floor->Jugador_Items; }

    template <class T>
    T* box(double x, double y) {
        T* i = w->create<T>(x, y);
        i->mask_index = kBox16;
        i->sprite_index = kBox16;
        return i;
    }

    // Input held from frame to frame.
    void hold(int key, bool down = true) { raw.key_down[key] = down; }
    void release_all() { raw = eng::RawInput{}; }
    void frame() {
        eng::input().begin_frame(raw);
        w->frame();
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    void go(int room) {
        w->room_goto(room);
        w->settle();
    }
    int shots() const { return eng::instance_number(game::obj::obj_Jugador_Disparo); }

    SentLog net;  // the co-op messages sent
    eng::RawInput raw;
    TestFloor* floor = nullptr;
    game::obj_Jugador* p = nullptr;
    double player_id = eng::noone;
};

}  // namespace playertest
