// A headless world for the item tests: the item module's object types, a stand-in player carrying the
// player's item fields, the rooms the catalogue tells apart, and fresh globals and stand-in links.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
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

// The item icons and the other named sprites as the art registers them (no pixels needed here).
inline void add_item_sprites() {
    int next = 0;
    auto add = [&](const std::string& name) {
        if (eng::sprites().find(name) >= 0) return;
        eng::SpriteInfo s;
        s.index = 20000 + next++;
        s.name = name;
        eng::sprites().add(s);
    };
    for (int n = 1; n <= 351; ++n) add("spr_Item_" + std::to_string(n));
    for (const char* n : {"spr_Item_Finger", "spr_Item_Scythe", "spr_Item_FireTrail", "spr_Item_Autoaim",
                          "spr_Item_CthulhuAura", "spr_Item_Character", "spr_Banner_Minus99", "spr_Banner_Minus5",
                          "spr_Banner_Plus5", "spr_Banner_Key", "spr_Banner_Heart", "spr_Banner_Bomb",
                          "spr_Banner_Rocket", "spr_Banner_Crown", "spr_Banner_Moustache", "sprWingsFairy",
                          "sprWingsAngel", "sprWingsDevil"})
        add(n);
}

class ItemWorld : public ::testing::Test {
protected:
    // Rooms by index; the names are the ones the catalogue tests for.
    enum Room { kOther, kTreasure, kShop, kNormal };

    void SetUp() override {
        eng::log_set_quiet(true);
        game::global = game::Globals{};
        game::items_link::stand_ins() = {};
        add_item_sprites();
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
