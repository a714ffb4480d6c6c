// A headless world for the room tests: the rooms' object types with their sprites' geometry, the floor
// controller, a stand-in player, and every room of the game with the floor rooms' sizes and shells.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/pools.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/register_dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/tiles.hpp"
#include "engine/store/ini.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/register_rooms.hpp"
#include "rooms/rooms_art.hpp"
#include "rooms_index.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace roomstest {

// The player with its fields and none of its behaviour.
using TestPlayer = support::StillPlayer;

class RoomsWorld : public support::TestWorld {
protected:
    void SetUp() override {
        fresh_state();
        game::set_master_pools();
        game::reset_run_pools();
        game::register_room_sprite_geometry();
        reg.add<game::parent_Jugador>();
        reg.add<TestPlayer, game::parent_Jugador>();
        game::register_dungeon_objects(reg);
        game::register_rooms_objects(reg);
        add_types(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
        game::RoomTable rooms = game::named_rooms();
        game::install_dungeon_rooms(rooms);
        game::install_room_shells(rooms);
        edit_rooms(rooms);
        for (eng::RoomDef& r : rooms)
            if (r.index >= 0) w->add_room(std::move(r));
        w->start(game::rm::room_Title);
    }
    // A test's own object types, registered with the game's.
    virtual void add_types(eng::Registry&) {}
    // A test's own placements, added before the rooms go into the world.
    virtual void edit_rooms(game::RoomTable&) {}

    TestPlayer* make_player(double x = 312, double y = 168) {
        TestPlayer* p = w->create<TestPlayer>(x, y);
        p->persistent = true;
        return p;
    }
    // The floor controller with a floor generated; the room change it asks for is taken.
    game::control_Dungeon* make_dungeon() {
        game::control_Dungeon* d = w->create<game::control_Dungeon>(0, 0);
        d->persistent = true;
        w->settle();
        return d;
    }
    void frame() {
        eng::input().begin_frame(eng::RawInput{});
        w->frame();
    }
    // Instances of a type, in creation order.
    std::vector<eng::Instance*> all(eng::ObjIndex type) const { return w->list(type); }
};

}  // namespace roomstest
