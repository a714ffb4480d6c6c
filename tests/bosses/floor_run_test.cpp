// A whole floor played headless on a seeded run: through the rooms to the mini-boss room, the boss key won
// there, back to the boss cell, the boss introduction, the boss killed by the player's own fire, and the
// stairs to floor 2 with the next floor's type and seed.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>

#include "boss_fixture.hpp"
#include "bosses/parent_Jefe.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/obj_Escaleras.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "dungeon/transitions.hpp"
#include "enemies/parent_Enemigo.hpp"

namespace {

using namespace game;
using eng::eq;

struct Cell {
    int i, j;
    bool operator==(const Cell& o) const { return i == o.i && j == o.j; }
};

class FloorRun : public bosstest::BossWorld {
protected:
    // The cells a walk may pass: fight rooms and the start (locked and hidden rooms are left aside).
    bool passable(double code) { return eq(code, CELL_NORMAL) || eq(code, CELL_START) || eq(code, CELL_BIG); }
    Cell here() { return {int(global.Posicion_i), int(global.Posicion_j)}; }
    Cell find_code(double code) {
        for (int i = 0; i < kDungeonSize; ++i)
            for (int j = 0; j < kDungeonSize; ++j)
                if (eq(floor().cell(i, j), code)) return {i, j};
        return {-1, -1};
    }
    // The shortest way from the current cell to `goal` through passable cells.
    std::vector<Cell> path_to(Cell goal) {
        std::map<std::pair<int, int>, Cell> from;
        std::deque<Cell> open{here()};
        from[{here().i, here().j}] = here();
        while (!open.empty()) {
            Cell c = open.front();
            open.pop_front();
            if (c == goal) break;
            for (Cell n : {Cell{c.i + 1, c.j}, Cell{c.i - 1, c.j}, Cell{c.i, c.j + 1}, Cell{c.i, c.j - 1}}) {
                if (from.count({n.i, n.j})) continue;
                if (!(n == goal) && !passable(floor().cell(n.i, n.j))) continue;
                from[{n.i, n.j}] = c;
                open.push_back(n);
            }
        }
        std::vector<Cell> path;
        if (!from.count({goal.i, goal.j})) return path;
        for (Cell c = goal; !(c == here()); c = from[{c.i, c.j}]) path.insert(path.begin(), c);
        return path;
    }
    static std::string side_to(Cell a, Cell b) {
        if (b.i > a.i) return "derecha";
        if (b.i < a.i) return "izquierda";
        if (b.j > a.j) return "abajo";
        return "arriba";
    }
    // The ordinary enemies of a room fall (their deaths run in full); bosses are fought.
    void clear_ordinary_enemies() {
        for (parent_Enemigo* e : enemies())
            if (eq(e->IsBoss, 0)) eng::instance_destroy(e);
    }
    bool in_transition() {
        return eng::instance_exists(obj::fxTransition2) || eng::instance_exists(obj::fx_Transition_Room) ||
               eng::instance_exists(obj::fx_Transition_Out);
    }
    // Walks through the door toward the next cell: the player stands against it until it opens and then
    // in it, until the run is in the next cell's room.
    void step_into(Cell next) {
        const std::string side = side_to(here(), next);
        obj_Puerta* door = nullptr;
        w->with<obj_Puerta>([&](obj_Puerta& d) {
            if (door_side(d) == side) door = &d;
        });
        ASSERT_TRUE(door) << side;
        const eng::InstanceId door_id = door->id;
        int n = 0;
        while (!(here() == next) || in_transition()) {
            ASSERT_LT(++n, 1200) << "stuck at the door " << side;
            clear_ordinary_enemies();
            if (eng::Instance* d = w->find(door_id)) {
                player->x = (d->bbox().left + d->bbox().right) / 2;
                player->y = (d->bbox().top + d->bbox().bottom) / 2;
            }
            player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            frame();
        }
    }
    void walk_to(Cell goal) {
        std::vector<Cell> path = path_to(goal);
        ASSERT_FALSE(path.empty());
        for (Cell c : path) {
            step_into(c);
            if (HasFatalFailure()) return;
        }
    }
    // The player's own fire at the live bosses until none is left: it stands 40 pixels to one side of
    // the nearest one and holds the fire key toward it.
    void fight_bosses(int limit) {
        int n = 0;
        while (!bosses().empty()) {
            ASSERT_LT(++n, limit) << "the boss outlasted the fight";
            clear_ordinary_enemies();
            parent_Jefe* b = bosses().front();
            player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            eng::RawInput in;
            const bool left = b->x > 320;
            player->x = b->x + (left ? -40 : 40);
            player->y = b->y - 6;
            in.key_down[int(left ? player->tecla_Disparo_Derecha : player->tecla_Disparo_Izquierda)] = true;
            eng::input().begin_frame(in);
            w->frame();
            w->settle();
        }
    }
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
