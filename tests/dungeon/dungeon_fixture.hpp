// A headless world for the floor tests: the floor code's object types, the player with its own behaviour
// switched off, every room of the game (the floor rooms with their sizes), the run's pools and a data folder
// of its own per test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/pools.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/map_catalogue.hpp"
#include "dungeon/register_dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "items/register_items.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "player/parent_Jugador.hpp"
#include "rooms/parent_Solid.hpp"
#include "rooms_index.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace dungeontest {

// The player, with its own behaviour switched off; counts the rooms it starts in.
struct TestPlayer : support::StillPlayer {
    int room_starts = 0;
    void draw() override { eng::Instance::draw(); }
    void roomStart() override { ++room_starts; }
};

// Notes, at its own Room Start, whether the current cell read as visited (a room's set-up sees it so).
struct VisitProbe : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1200;
    static constexpr const char* kName = "VisitProbe";
    double seen = -1;
    void roomStart() override {
        game::control_Dungeon* d = game::dungeon();
        seen = d->Dungeon_Visitado[int(game::global.Posicion_i)][int(game::global.Posicion_j)];
    }
};

class DungeonWorld : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_dungeon");
        game::set_master_pools();
        game::reset_run_pools();

        reg.add<game::parent_Jugador>();
        reg.add<TestPlayer, game::parent_Jugador>();
        reg.add<VisitProbe>();
        game::register_item_objects(reg);
        reg.add<game::parent_Solid>();  // the doors' family (the rooms register it in the game)
        game::register_dungeon_objects(reg);
        register_more(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
        w->hooks.globals = [](eng::Archive& a) { game::global.fields(a); };
        game::RoomTable rooms = game::named_rooms();
        game::install_dungeon_rooms(rooms);
        for (eng::RoomDef& r : rooms)
            if (r.index >= 0) w->add_room(std::move(r));
        w->start(game::rm::room_Title);
    }
    // Further types a suite needs.
    virtual void register_more(eng::Registry&) {}

    TestPlayer* make_player(double x = 100, double y = 80) {
        TestPlayer* p = w->create<TestPlayer>(x, y);
        p->persistent = true;
        return p;
    }
    // The floor controller, generating its first floor (its Create); the room change it asks for is taken.
    game::control_Dungeon* make_dungeon() {
        game::control_Dungeon* d = w->create<game::control_Dungeon>(0, 0);
        w->settle();
        return d;
    }
    // A fresh generation by an existing controller, with the run's pools as at the start of a run.
    void regenerate(game::control_Dungeon& d) {
        game::reset_run_pools();
        d.create();
        w->settle();
    }
    void frame() {
        eng::input().begin_frame(eng::RawInput{});
        w->frame();
    }
    void write_save(const std::string& text) {
        std::string path = (dir / "save.ini").string();
        ASSERT_TRUE(eng::write_file_atomic(path, text.data(), text.size()));
        eng::ini_forget_cache();
    }
};

// Cells of the grid holding a code.
inline int count_code(const game::control_Dungeon& d, double code) {
    int n = 0;
    for (const auto& column : d.Dungeon)
        for (double c : column) n += eng::eq(c, code) ? 1 : 0;
    return n;
}

}  // namespace dungeontest
