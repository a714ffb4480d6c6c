// A whole floor played headless on a seeded run: through the rooms to the mini-boss room, the boss key won
// there, back to the boss cell, the boss introduction, the boss killed by the player's own fire, and the
// stairs to floor 2 with the next floor's type and seed.
#include <gtest/gtest.h>

#include <cmath>

#include "boss_fixture.hpp"
#include "bosses/parent_Jefe.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/obj_Escaleras.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "support/floor_walk.hpp"

namespace {

using namespace game;
using eng::eq;

using floorwalk::Cell;

class FloorRun : public bosstest::BossWorld {
protected:
    floorwalk::FloorWalk walk{[this](const eng::RawInput& in) {
        eng::input().begin_frame(in);
        w->frame();
        w->settle();
    }};
    Cell find_code(double code) { return walk.find_code(code); }
    void walk_to(Cell goal) { walk.walk_to(goal); }
    void fight_bosses(int limit) { walk.fight_bosses(limit); }
};

TEST_F(FloorRun, KeyBossIntroductionFightAndStairsToTheNextFloor) {
    global.UNIQUE_MAP_SEED = 4242;
    global.Modo_Dificultad = "Normal";
    start_run();
    const double seed = global.UNIQUE_MAP_SEED;
    ASSERT_EQ(global.Mapa_Tipo, 1);
    const Cell mini = find_code(CELL_MINIBOSS), boss_cell = find_code(CELL_BOSS);
    ASSERT_GE(mini.i, 0);
    ASSERT_GE(boss_cell.i, 0);
    const double boss = floor().Dungeon_Boss;
    ASSERT_NE(boss, -1);

    // The mini-boss room: the ambush and the mini-boss, then the key once its jingle is over.
    walk_to(mini);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(w->room(), rm::room_Bosskey);
    ASSERT_EQ(bosses().size(), 1u);
    EXPECT_TRUE(bosses().front()->is_miniboss());
    fight_bosses(6000);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(frames_until([&] { return eng::instance_exists(obj::obj_BossKey); }, 60 * 20));
    eng::Instance* key = eng::instance_find(obj::obj_BossKey, 0);
    EXPECT_EQ(key->x, 310);
    EXPECT_EQ(key->y, 167);
    const eng::InstanceId key_id = key->id;
    ASSERT_TRUE(frames_until(
        [&] {
            if (eng::Instance* k = w->find(key_id)) {
                player->x = k->x;
                player->y = k->y;
            }
            return eq(player->bosskey, 1);
        },
        300));
    EXPECT_FALSE(eng::instance_exists(obj::obj_BossKey));

    // The boss cell: its door opens for the key, the introduction plays, the arena holds the boss.
    walk_to(boss_cell);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(w->room(), rm::room_Transicion_Jefe);
    const uint64_t intro = w->frame_count();
    ASSERT_TRUE(frames_until([&] { return w->room() != rm::room_Transicion_Jefe; }, 400));
    EXPECT_GE(w->frame_count() - intro, 200u);
    EXPECT_TRUE(w->room() == rm::room_Jefe || w->room() == rm::room_Jefe_Amarillo);
    ASSERT_EQ(bosses().size(), 1u);
    EXPECT_EQ(bosses().front()->ID, boss);
    EXPECT_FALSE(bosses().front()->is_miniboss());
    fight_bosses(12000);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(floor().Dungeon_Boss, -1);

    // The stairs show once the room is clear, arm when the player steps away, and lead on.
    auto* stairs = eng::instance_find<obj_Escaleras>();
    ASSERT_TRUE(stairs);
    player->x = stairs->x - 60;
    player->y = stairs->y;
    ASSERT_TRUE(frames_until([&] { return stairs->visible && eq(stairs->Activado, 1); }, 200));
    player->x = (stairs->bbox().left + stairs->bbox().right) / 2;
    player->y = (stairs->bbox().top + stairs->bbox().bottom) / 2 - 3;
    ASSERT_TRUE(frames_until([&] { return w->room() == rm::room_Inicial; }, 400));
    EXPECT_EQ(global.Mapa_Tipo, 2);
    EXPECT_EQ(global.Mapa_Nivel, 1);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, seed + 1);
    EXPECT_EQ(player->bosskey, 0);
    EXPECT_NE(floor().Dungeon_Boss, -1);  // the new floor's boss
}

}  // namespace
