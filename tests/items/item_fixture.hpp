// A headless world for the item tests: the item module's object types, the player and the floor controller
// with their own behaviour switched off, the rooms the catalogue tells apart, and fresh globals.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "items/item_icons.hpp"
#include "items/register_items.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace itemtest {

// The local player with its own behaviour switched off.
using TestPlayer = support::StillPlayer;

// The player's numbers that item effects read and write, in the order the tests report them.
#define ITEM_PLAYER_NUMBERS(X)     \
    X(HP)                          \
    X(HP_Max)                      \
    X(Lives)                       \
    X(Delay_Invencibilidad)        \
    X(Fuerza)                      \
    X(Cadencia_Disparo)            \
    X(Caida_Disparo)               \
    X(Knockback)                   \
    X(Bullet_Size)                 \
    X(Penetracion_Disparo)         \
    X(Tipo_Municion)               \
    X(Velocidad_H_Max)             \
    X(Velocidad_V_Max)             \
    X(Flying)                      \
    X(sprWings)                    \
    X(Bonus_Magic_Shield)          \
    X(Bonus_Spike_Damage)          \
    X(Bonus_HP_Leech)              \
    X(Bonus_HP_Leech_Max)          \
    X(Bonus_Firewalker)            \
    X(Bonus_Friend_Cthulhu)        \
    X(Bonus_Friend_Blue_Cthulhu)   \
    X(Bonus_Friend_Green_Cthulhu)  \
    X(Bonus_Friend_Yellow_Cthulhu) \
    X(Bonus_Friend_Gold_Cthulhu)   \
    X(Level)                       \
    X(stats)                       \
    X(Experience)                  \
    X(ExperienceMax)               \
    X(Rockets)                     \
    X(Cargas)

// Puts the player's item numbers and lists back to a new player's.
inline void reset_item_fields(game::obj_Jugador& p) {
    const game::obj_Jugador fresh;
#define ITEM_RESET(field) p.field = fresh.field;
    ITEM_PLAYER_NUMBERS(ITEM_RESET)
#undef ITEM_RESET
    p.Cargas_Max = fresh.Cargas_Max;
    p.Show_Item_ID = fresh.Show_Item_ID;
    p.ShowItemID = fresh.ShowItemID;
    p.Friends = fresh.Friends;
    p.FriendsSPR = fresh.FriendsSPR;
    p.AbsorbedItems = fresh.AbsorbedItems;
}

// The floor controller with its fields and none of its duties.
using TestFloor = support::StillFloor;

class ItemWorld : public support::TestWorld {
protected:
    // Rooms by index; the names are the ones the catalogue tests for.
    enum Room { kOther, kTreasure, kShop, kNormal };

    void SetUp() override {
        fresh_state();
        game::register_item_icons();
        reg.add<game::parent_Jugador>();
        reg.add<TestPlayer, game::parent_Jugador>();
        reg.add<TestFloor>();
        game::register_item_objects(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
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
        eng::random_set_seed(12345);
    }
    TestPlayer* make_player(double x = 100, double y = 80) {
        TestPlayer* p = w->create<TestPlayer>(x, y);
        p->persistent = true;
        return p;
    }
    // The floor controller, made on first use.
    game::control_Dungeon* floor() {
        if (game::control_Dungeon* d = game::dungeon()) return d;
        return w->create<TestFloor>(0, 0);
    }
    // A floor controller holding these items (slot 0 holds its 0 first).
    void hold(std::vector<double> items) { floor()->Jugador_Items = std::move(items); }
    // The floor controller's seed of the player's cell.
    void set_cell_seed(double seed) {
        floor()->Dungeon_Seed[size_t(game::global.Posicion_i)][size_t(game::global.Posicion_j)] = seed;
    }
    void frame(const eng::RawInput& raw = {}) {
        eng::input().begin_frame(raw);
        w->frame();
    }
    void go(Room r) {
        w->room_goto(r);
        w->settle();
    }
};

}  // namespace itemtest
