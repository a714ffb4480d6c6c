// A headless world for the item tests: the item module's object types, a stand-in player carrying the
// player's item fields, the rooms the catalogue tells apart, and fresh globals and stand-in links.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "items/item_icons.hpp"
#include "items/item_links.hpp"
#include "items/player_item_fields.hpp"
#include "items/register_items.hpp"
#include "objects.hpp"

namespace itemtest {

// The local player as far as the item code needs it.
struct TestPlayer : eng::Instance, game::PlayerItemFields {
    TOWER_OBJECT(obj_Jugador)
};

inline game::ItemPlayer find_test_player() {
    auto* p = eng::instance_find<TestPlayer>(0);
    return p ? game::ItemPlayer{p, p} : game::ItemPlayer{};
}

class ItemWorld : public ::testing::Test {
protected:
    // Rooms by index; the names are the ones the catalogue tests for.
    enum Room { kOther, kTreasure, kShop, kNormal };

    void SetUp() override {
        eng::log_set_quiet(true);
        game::global = game::Globals{};
        game::items_link::stand_ins() = {};
        game::register_item_icons();
        reg.add<TestPlayer>();
        game::register_item_objects(reg);
        ASSERT_TRUE(reg.finalize());
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        const char* names[] = {"room_Test", "room_Tesoro", "room_Tienda", "room_Normal"};
        for (int r = 0; r < 4; ++r) {
            eng::RoomDef d;
            d.index = r;
            d.name = names[r];
            d.width = 640;
            d.height = 360;
            w->add_room(d);
        }
        w->start(kOther);
        game::set_item_player_finder(&find_test_player);
        eng::random_set_seed(12345);
    }
    void TearDown() override {
        game::set_item_player_finder(nullptr);
        w.reset();
        eng::set_current_world(nullptr);
    }
    TestPlayer* make_player(double x = 100, double y = 80) {
        TestPlayer* p = w->create<TestPlayer>(x, y);
        p->persistent = true;
        return p;
    }
    // A floor controller holding these items (slot 0 holds its 0 first).
    void hold(std::vector<double> items) {
        auto& s = game::items_link::stand_ins();
        s.floor_controller = true;
        s.Jugador_Items = std::move(items);
    }
    void frame(const eng::RawInput& raw = {}) {
        eng::input().begin_frame(raw);
        w->frame();
    }
    void go(Room r) {
        w->room_goto(r);
        w->settle();
    }

    eng::Registry reg;
    std::unique_ptr<eng::World> w;
};

}  // namespace itemtest
