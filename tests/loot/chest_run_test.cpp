// A headless run of the whole game with the chests: character 13 starts a seeded run before four locked item
// chests. A scripted player walks into the first, spends its one key and takes an active item; kills in the
// start room leave small chests, one of which it opens for its loot and keys; the next key opens a chest
// holding another active item, and taking it leaves the first in the chest. Leaving the room with one small
// chest closed and one just opened, and coming back, brings back the closed one and every item chest with
// its contents, and not the opened one; a click on a chest shows its item.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/input/input.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_icon.hpp"
#include "items/objItemInfo.hpp"
#include "loot/objCofreMini.hpp"
#include "loot/obj_Cofre_General.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

class ChestRun : public wholegame::WholeGame {
protected:
    void SetUp() override {
        LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        opt.developer_character = 13;
        make_game("tower_chest_run", 6, opt);
    }
    // One frame with the movement keys toward (tx, ty) held.
    void walk_toward(double tx, double ty) {
        eng::RawInput raw;
        obj_Jugador* p = player();
        const double dx = tx - p->x, dy = ty - p->y;
        if (dx > 1) raw.key_down[eng::vk::key('D')] = true;
        if (dx < -1) raw.key_down[eng::vk::key('A')] = true;
        if (dy > 1) raw.key_down[eng::vk::key('S')] = true;
        if (dy < -1) raw.key_down[eng::vk::key('W')] = true;
        frame(raw);
    }
    // Walks toward the point `target` answers (it may move) until `done`, at most `frames` frames.
    bool walk_until(const std::function<std::pair<double, double>()>& target,
                    const std::function<bool()>& done, int frames) {
        for (int k = 0; k < frames; ++k) {
            if (done()) return true;
            auto [tx, ty] = target();
            walk_toward(tx, ty);
        }
        return done();
    }
    void idle(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    // Kills an enemy at (x, y) the way a fight does (its health at 0), without experience so that no level-up
    // choice stops the run; answers the small chest it left, if any.
    objCofreMini* kill_at(double x, double y) {
        const int before = eng::instance_number(obj::objCofreMini);
        obj_Jugador* p = player();
        p->HP = p->HP_Max;  // the kills' own blows are not in question here
        parent_Enemigo* e = spawn(x, y, 0);
        e->noExp = 1;
        e->HP = 0;
        idle(2);
        if (eng::instance_number(obj::objCofreMini) == before) return nullptr;
        objCofreMini* newest = nullptr;
        eng::with<objCofreMini>([&](objCofreMini& c) { newest = &c; });
        return newest;
    }
    objCofreMini* kill_until_chest(double x, double y) {
        for (int k = 0; k < 3000; ++k)
            if (objCofreMini* c = kill_at(x, y)) return c;
        return nullptr;
    }
    // Walks over every key lying in the room (at most `frames` frames).
    void collect_keys(int frames) {
        walk_until(
            [&] {
                eng::Instance* k = eng::instance_nearest(player()->x, player()->y, obj::obj_Key);
                return std::pair{k ? double(k->x) : player()->x, k ? double(k->y) : player()->y};
            },
            [] { return !eng::instance_exists(obj::obj_Key); }, frames);
    }
    obj_Cofre_General* item_chest_at(double x) {
        obj_Cofre_General* found = nullptr;
        eng::with<obj_Cofre_General>([&](obj_Cofre_General& c) {
            if (std::fabs(c.Xstart - x) < 6) found = &c;
        });
        return found;
    }
    // Walks into the item chest resting at x (from above it) until `done`.
    bool lean_on(double x, const std::function<bool()>& done, int frames) {
        walk_until(
            [&] {
                return std::pair{x, 190.0};
            },
            [&] { return std::fabs(player()->x - x) < 1.5 && std::fabs(player()->y - 190) < 1.5; }, 300);
        return walk_until(
            [&] {
                obj_Cofre_General* c = item_chest_at(x);
                return std::pair{x, c ? double(c->y) : 212.0};
            },
            done, frames);
    }
};

TEST_F(ChestRun, ChestsOpenSpillSwapAndComeBack) {
    w->start(rm::room_Logo);
    for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    idle(5);
    obj_Jugador* p = player();
    ASSERT_NE(p, nullptr);
    global.Quality = 0;  // the hundreds of kills below without their blood and gore
    const double si = global.Posicion_i, sj = global.Posicion_j;

    // Four locked chests, each holding an item of the "all" pool.
    std::vector<double> items;
    eng::with<obj_Cofre_General>([&](obj_Cofre_General& c) {
        EXPECT_EQ(c.locked, 1);
        items.push_back(c.ID);
    });
    ASSERT_EQ(items, (std::vector<double>{32, 258, 83, 203}));
    ASSERT_TRUE(eng::truthy(get_item(32, ITEM_USABLE).num()));
    ASSERT_TRUE(eng::truthy(get_item(83, ITEM_USABLE).num()));
    ASSERT_EQ(p->keys, 1);

    // The first chest takes the one key, holds its item 60 frames, then hands it over.
    obj_Cofre_General* first = item_chest_at(348);
    ASSERT_TRUE(lean_on(
        348, [&] { return eng::eq(first->locked, 0); }, 200));
    EXPECT_EQ(p->keys, 0);
    ASSERT_TRUE(lean_on(
        348, [&] { return eng::eq(first->ID, -1); }, 200));
    EXPECT_EQ(global.Jugador_Item_Usable, 32);
    EXPECT_EQ(first->image_index, 1);

    // Kills in the room leave small chests; walking into one opens it and spills its loot. Keys picked up
    // along the way pay for the next chest.
    bool spilled = false;
    for (int round = 0; round < 40 && (!spilled || p->keys < 1); ++round) {
        objCofreMini* c = kill_until_chest(240, 140);
        ASSERT_NE(c, nullptr);
        auto loose = [] {
            return eng::instance_number(obj::parent_Pickup) + eng::instance_number(obj::objExperienceOrb);
        };
        int before = loose();
        ASSERT_TRUE(walk_until(
            [&] {
                return std::pair{double(c->x), double(c->y)};
            },
            [&] {
                if (eng::eq(c->image_index, 1)) return true;
                before = loose();
                return false;
            },
            300));
        EXPECT_GT(loose(), before) << "an opened chest spills its loot";
        spilled = true;
        collect_keys(300);
        idle(130);  // it vanishes
        EXPECT_FALSE(eng::instance_exists(obj::objCofreMini));
    }
    ASSERT_GE(p->keys, 1);

    // The third chest holds another active item: taking it leaves the held one in the chest.
    obj_Cofre_General* third = item_chest_at(396);
    ASSERT_TRUE(lean_on(
        396, [&] { return eng::eq(third->locked, 0); }, 300));
    ASSERT_TRUE(lean_on(
        396, [&] { return !eng::eq(third->ID, 83); }, 300));
    EXPECT_EQ(global.Jugador_Item_Usable, 83);
    EXPECT_EQ(third->ID, 32);
    // Away from it before the pose ends, or the next touch would swap them back.
    walk_until([&] { return std::pair{396.0, 150.0}; }, [&] { return player()->y < 152; }, 120);

    // Two more small chests: one left closed, one opened just before the room is left.
    objCofreMini* closed = kill_until_chest(180, 110);
    ASSERT_NE(closed, nullptr);
    objCofreMini* opened = kill_until_chest(300, 110);
    ASSERT_NE(opened, nullptr);
    const double closed_x = closed->x, closed_y = closed->y;
    ASSERT_TRUE(walk_until(
        [&] {
            return std::pair{double(opened->x), double(opened->y)};
        },
        [&] { return eng::eq(opened->image_index, 1); }, 300))
        << "player at " << player()->x << "," << player()->y << ", chest at " << opened->x << ","
        << opened->y;
    ASSERT_EQ(closed->image_index, 0);

    // Out to a neighbouring cell and back.
    control_Dungeon* d = dungeon();
    int ni = -1, nj = -1;
    for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        if (in_grid(int(si) + di, int(sj) + dj) &&
            !eng::eq(d->cell(int(si) + di, int(sj) + dj), CELL_EMPTY)) {
            ni = int(si) + di;
            nj = int(sj) + dj;
            break;
        }
    ASSERT_GE(ni, 0);
    auto arrive = [&](double i, double j) {
        for (int k = 0; k < 300; ++k) {
            frame();
            if (eng::eq(global.Posicion_i, i) && eng::eq(global.Posicion_j, j) &&
                !eng::instance_exists(obj::fxTransition2) && !eng::instance_exists(obj::fx_Transition_Room))
                return true;
        }
        return false;
    };
    goto_room(ni, nj);
    ASSERT_TRUE(arrive(ni, nj));
    EXPECT_FALSE(eng::instance_exists(obj::objCofreMini));
    EXPECT_FALSE(eng::instance_exists(obj::obj_Cofre_General));
    goto_room(si, sj);
    ASSERT_TRUE(arrive(si, sj));
    idle(5);

    std::vector<std::pair<double, double>> back;  // item and locked flag, by rest position
    for (double x : {348.0, 372.0, 396.0, 420.0}) {
        obj_Cofre_General* c = item_chest_at(x);
        ASSERT_NE(c, nullptr) << x;
        back.push_back({c->ID, c->locked});
    }
    EXPECT_EQ(back, (std::vector<std::pair<double, double>>{{-1, 0}, {258, 1}, {32, 0}, {203, 1}}));
    EXPECT_EQ(eng::instance_number(obj::obj_Cofre_General), 4);
    ASSERT_EQ(eng::instance_number(obj::objCofreMini), 1);
    objCofreMini* again = nullptr;
    eng::with<objCofreMini>([&](objCofreMini& c) { again = &c; });
    EXPECT_NEAR(again->x, closed_x, 1);
    EXPECT_NEAR(again->y, closed_y, 1);
    EXPECT_EQ(again->image_index, 0);

    // A click on a chest holding an item opens the item's information panel.
    obj_Cofre_General* second = item_chest_at(372);
    const eng::View& v = w->view;
    eng::RawInput click;
    click.pointer[0].gui_x = (second->x - v.x) * eng::input().gui_w / v.w;
    click.pointer[0].gui_y = (second->y - v.y) * eng::input().gui_h / v.h;
    frame(click);
    click.pointer[0].down[0] = true;
    frame(click);
    ASSERT_EQ(eng::instance_number(obj::objItemInfo), 1);
    objItemInfo* info = nullptr;
    eng::with<objItemInfo>([&](objItemInfo& i) { info = &i; });
    EXPECT_EQ(info->icon, item_icon(258));
}

}  // namespace
