// A headless run of the whole game through the pedestals of two floors: from the boot, a seeded developer
// run whose first floor holds a treasure room and a shop, and whose second a health shop (a floor has one
// shop of the three). The run moves between cells by the doors' own move (goto_room) and walks with the
// movement keys: it takes the treasure, buys an active item at the shop and swaps the one it gave up back
// for nothing, buys keys at a stand once per pose, finds the rooms as it left them on coming back, wins the
// boss key from the mini-boss, takes the boss reward once its lock is over, walks down the stairs, and buys
// at the health shop for a heart container, which it too finds as it left it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/input/input.hpp"
#include "items/item_catalogue.hpp"
#include "loot/objBosskeySpawner.hpp"
#include "loot/obj_Cofre_Pickup.hpp"
#include "loot/reward_pedestals.hpp"
#include "loot/shop_pedestals.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

constexpr double kLaunchSeed =
    4;  // floor 1: a treasure room, a shop, the Yellow Slime; floor 2: a health shop

class PedestalRun : public wholegame::WholeGame {
protected:
    void SetUp() override {
        LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        make_game("tower_pedestal_run", kLaunchSeed, opt);
    }
    // One frame with the movement keys toward (tx, ty) held; the player takes no hurt.
    void walk_toward(double tx, double ty) {
        eng::RawInput raw;
        obj_Jugador* p = player();
        p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        const double dx = tx - p->x, dy = ty - p->y;
        if (dx > 1) raw.key_down[eng::vk::key('D')] = true;
        if (dx < -1) raw.key_down[eng::vk::key('A')] = true;
        if (dy > 1) raw.key_down[eng::vk::key('S')] = true;
        if (dy < -1) raw.key_down[eng::vk::key('W')] = true;
        frame(raw);
    }
    bool walk_until(double tx, double ty, const std::function<bool()>& done, int frames) {
        for (int k = 0; k < frames; ++k) {
            if (done()) return true;
            walk_toward(tx, ty);
        }
        return done();
    }
    // Walks to (tx, ty) and stops there.
    bool walk_to(double tx, double ty) {
        return walk_until(
            tx, ty, [&] { return std::fabs(player()->x - tx) < 1.5 && std::fabs(player()->y - ty) < 1.5; },
            400);
    }
    void idle(int n) {
        for (int k = 0; k < n; ++k) {
            player()->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            frame();
        }
    }
    std::pair<int, int> cell_of(double code) {
        control_Dungeon* d = dungeon();
        for (int i = 0; i < kDungeonSize; ++i)
            for (int j = 0; j < kDungeonSize; ++j)
                if (eng::eq(d->cell(i, j), code)) return {i, j};
        return {-1, -1};
    }
    // The doors' move to the cell of `code`; answers once its room is entered and its pedestals show. The
    // player then stands in the middle of the room.
    bool travel(double code, int room) {
        auto [i, j] = cell_of(code);
        if (i < 0) return false;
        goto_room(i, j);
        for (int k = 0; k < 300 && (eng::room() != room || eng::instance_exists(obj::fx_Transition_Room));
             ++k)
            idle(1);
        idle(3);
        player()->x = player()->xprevious = kMiddleX;
        player()->y = player()->yprevious = kMiddleY;
        return eng::room() == room;
    }
    // Walks along the room's middle row to x, then up or down to the stand at (x, y), until `done`.
    bool walk_onto(double x, double y, const std::function<bool()>& done, int frames = 400) {
        if (!walk_to(x, kMiddleY)) return false;
        return walk_until(x, y, done, frames);
    }
    // Back to the room's middle row, off every stand.
    bool step_back(double x) { return walk_to(x, kMiddleY); }
    static constexpr double kMiddleX = 312, kMiddleY = 168;

    template <class T>
    T* pedestal_in_slot(double slot) {
        T* found = nullptr;
        eng::with<T>([&](T& t) {
            if (eng::eq(t.My_ID, slot)) found = &t;
        });
        return found;
    }
    obj_Cofre_Pickup* stand_of(double type) {
        obj_Cofre_Pickup* found = nullptr;
        eng::with<obj_Cofre_Pickup>([&](obj_Cofre_Pickup& s) {
            if (eng::eq(s.type, type)) found = &s;
        });
        return found;
    }
    static double first_item(bool active, double after = 1) {
        for (double id = after + 1; id < 351; ++id)
            if (eng::truthy(get_item(id, ITEM_USABLE).num()) == active) return id;
        return -1;
    }
};

TEST_F(PedestalRun, TreasureShopsAndBossRewardOverOneFloor) {
    w->start(rm::room_Logo);
    for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    global.Quality = 0;  // the doors' fade
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    ASSERT_NE(cell_of(CELL_TREASURE).first, -1);
    ASSERT_NE(cell_of(CELL_SHOP).first, -1);

    // The treasure room: walking onto the pedestal takes the treasure.
    const double treasure = d->Dungeon_Tesoro;
    ASSERT_NE(treasure, -1);
    ASSERT_TRUE(travel(CELL_TREASURE, rm::room_Tesoro));
    obj_Cofre_Tesoro* t = eng::instance_find<obj_Cofre_Tesoro>();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(walk_onto(
        t->x, t->y, [&] { return player_has_item(treasure); }, 400));
    EXPECT_EQ(t->image_index, ItemPedestal::kFrameEmpty);

    // The shop: an active item bought while holding another; the one given up is taken back for nothing.
    const double held = first_item(true), wares = first_item(true, held);
    p->alarm[obj_Jugador::kAlarmPose] = -1;
    player_get_item(held);
    d->Dungeon_Shop[0] = wares;  // the shop's first slot holds an active item in this run
    global.Jugador_Monedas = 30;
    ASSERT_TRUE(travel(CELL_SHOP, rm::room_Tienda));
    idle(130);  // the pose of the item just given
    auto* slot0 = pedestal_in_slot<obj_Cofre_Tienda>(0);
    ASSERT_NE(slot0, nullptr);
    ASSERT_TRUE(walk_onto(
        slot0->x, slot0->y, [&] { return eng::eq(global.Jugador_Item_Usable, wares); }, 400));
    EXPECT_EQ(global.Jugador_Monedas, 20);
    EXPECT_EQ(slot0->ID, held);
    EXPECT_EQ(d->Dungeon_Shop[0], held);
    EXPECT_EQ(d->Dungeon_Shop_Price[0], 0);
    ASSERT_TRUE(step_back(slot0->x));
    idle(120);
    ASSERT_TRUE(walk_onto(
        slot0->x, slot0->y, [&] { return eng::eq(global.Jugador_Item_Usable, held); }, 400));
    EXPECT_EQ(global.Jugador_Monedas, 20);
    EXPECT_EQ(d->Dungeon_Shop[0], wares);
    ASSERT_TRUE(step_back(slot0->x));
    idle(120);

    // The key stand: one key per 60-frame pose while the player stands on it.
    obj_Cofre_Pickup* keys = stand_of(0);
    ASSERT_NE(keys, nullptr);
    const double keys_before = p->keys;
    ASSERT_TRUE(walk_onto(
        keys->x, keys->y, [&] { return p->keys > keys_before; }, 400));
    idle(125);
    EXPECT_EQ(p->keys, keys_before + 3);
    EXPECT_EQ(global.Jugador_Monedas, 20 - 3 * 4);

    // Back in the treasure room and the shop, what was left.
    ASSERT_TRUE(travel(CELL_TREASURE, rm::room_Tesoro));
    EXPECT_EQ(eng::instance_find<obj_Cofre_Tesoro>()->image_index, ItemPedestal::kFrameEmpty);
    ASSERT_TRUE(travel(CELL_SHOP, rm::room_Tienda));
    EXPECT_EQ(pedestal_in_slot<obj_Cofre_Tienda>(0)->ID, wares);
    EXPECT_EQ(pedestal_in_slot<obj_Cofre_Tienda>(0)->price(), 0);

    // The boss-key room: its mini-boss beaten, the boss key it leaves picked up.
    ASSERT_TRUE(travel(CELL_MINIBOSS, rm::room_Bosskey));
    for (int k = 0; k < 1200 && !eng::instance_exists(obj::obj_BossKey) && eng::eq(p->bosskey, 0); ++k) {
        for (parent_Enemigo* e : enemies()) e->HP = 0;
        // This world has no audio device to play the key's jingle to its end.
        if (eng::instance_exists(obj::objBosskeySpawner)) eng::audio_stop_sound(snd::sndBossKey);
        idle(1);
    }
    ASSERT_TRUE(walk_until(
        objBosskeySpawner::kKeyX, objBosskeySpawner::kKeyY, [&] { return eng::eq(p->bosskey, 1); }, 300));

    // The boss: its arena, the boss beaten, the reward held back 120 frames, then taken.
    const double reward = d->Dungeon_Boss_Chest;
    ASSERT_NE(reward, -1);
    auto [bi, bj] = cell_of(CELL_BOSS);
    ASSERT_NE(bi, -1);
    goto_room(bi, bj);
    for (int k = 0; k < 900 && eng::room() != rm::room_Jefe && eng::room() != rm::room_Jefe_Amarillo; ++k)
        idle(1);
    ASSERT_TRUE(eng::room() == rm::room_Jefe || eng::room() == rm::room_Jefe_Amarillo);
    for (int k = 0; k < 600 && !eng::instance_exists(obj::obj_Boss_Chest); ++k) {
        for (parent_Enemigo* e : enemies()) e->HP = 0;
        idle(1);
    }
    obj_Boss_Chest* chest = eng::instance_find<obj_Boss_Chest>();
    ASSERT_NE(chest, nullptr);
    // Solid once the player is off it: the player walks up against it and waits out its lock there.
    int frames = 0;
    while (frames < 100 && eng::eq(chest->ID, reward)) {
        walk_toward(chest->x, chest->y);
        ++frames;
    }
    EXPECT_EQ(frames, 100);
    EXPECT_TRUE(chest->solid);
    EXPECT_FALSE(player_has_item(reward));
    EXPECT_EQ(chest->ID, reward);
    ASSERT_TRUE(walk_until(
        chest->x, chest->y, [&] { return !eng::eq(chest->ID, reward); }, 60));
    EXPECT_TRUE(player_has_item(reward));
    EXPECT_NE(d->Dungeon_Boss_Chest, reward);

    // Down the stairs to the second floor.
    eng::Instance* stairs = eng::instance_find(obj::obj_Escaleras, 0);
    ASSERT_NE(stairs, nullptr);
    ASSERT_TRUE(walk_to(chest->x, chest->y + 30));
    ASSERT_TRUE(walk_until(
        stairs->x, stairs->y, [] { return eng::eq(global.Mapa_Tipo, 2); }, 600));
    for (int k = 0; k < 300 && eng::room() != rm::room_Inicial; ++k) idle(1);
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    d = dungeon();
    p = player();
    ASSERT_NE(cell_of(CELL_HEALTH_SHOP).first, -1);

    // The health shop: an item for a heart container.
    ASSERT_TRUE(travel(CELL_HEALTH_SHOP, rm::room_HealthShop));
    idle(60);
    const double hp_max = p->HP_Max;
    auto* heart_slot = pedestal_in_slot<obj_Cofre_Health>(2);
    ASSERT_NE(heart_slot, nullptr);
    const double bought = heart_slot->ID;
    ASSERT_NE(bought, -1);
    ASSERT_TRUE(walk_onto(
        heart_slot->x, heart_slot->y, [&] { return p->HP_Max < hp_max; }, 400));
    EXPECT_EQ(p->HP_Max, hp_max - 2);
    EXPECT_EQ(d->Dungeon_HealthShop_Price[2], 0);

    // Back in the health shop, the slot sold.
    ASSERT_TRUE(travel(CELL_START, rm::room_Inicial));
    ASSERT_TRUE(travel(CELL_HEALTH_SHOP, rm::room_HealthShop));
    auto* again = pedestal_in_slot<obj_Cofre_Health>(2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ID, d->Dungeon_HealthShop[2]);
    EXPECT_NE(again->ID, bought);
    EXPECT_EQ(again->image_index, ItemPedestal::kFrameEmpty);
}

}  // namespace
