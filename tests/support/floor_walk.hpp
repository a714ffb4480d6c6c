// The player's walk through a floor and its fight with the bosses, for tests that run the whole game: the
// shortest way through the fight rooms to a cell, each door walked through as the player does (standing
// against it until it opens), and the bosses beaten by the player's own fire. `frame` runs one frame of the
// test's world with the given input.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bosses/parent_Jefe.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "dungeon/transitions.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/input/input.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace floorwalk {

struct Cell {
    int i, j;
    bool operator==(const Cell& o) const { return i == o.i && j == o.j; }
};

class FloorWalk {
public:
    explicit FloorWalk(std::function<void(const eng::RawInput&)> frame) : frame_(std::move(frame)) {}

    game::control_Dungeon& floor() { return *game::dungeon(); }
    game::obj_Jugador& player() { return *game::player(); }
    // The cells a walk may pass: fight rooms and the start (locked and hidden rooms are left aside).
    static bool passable(double code) {
        return eng::eq(code, game::CELL_NORMAL) || eng::eq(code, game::CELL_START) ||
               eng::eq(code, game::CELL_BIG);
    }
    Cell here() { return {int(game::global.Posicion_i), int(game::global.Posicion_j)}; }
    Cell find_code(double code) {
        for (int i = 0; i < game::kDungeonSize; ++i)
            for (int j = 0; j < game::kDungeonSize; ++j)
                if (eng::eq(floor().cell(i, j), code)) return {i, j};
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
    static void clear_ordinary_enemies() {
        for (game::parent_Enemigo* e : game::enemies())
            if (eng::eq(e->IsBoss, 0)) eng::instance_destroy(e);
    }
    static bool in_transition() {
        return eng::instance_exists(game::obj::fxTransition2) ||
               eng::instance_exists(game::obj::fx_Transition_Room) ||
               eng::instance_exists(game::obj::fx_Transition_Out);
    }
    // Walks through the door toward the next cell: the player stands against it until it opens and then
    // in it, until the run is in the next cell's room.
    void step_into(Cell next) {
        const std::string side = side_to(here(), next);
        game::obj_Puerta* door = nullptr;
        eng::world().with<game::obj_Puerta>([&](game::obj_Puerta& d) {
            if (game::door_side(d) == side) door = &d;
        });
        ASSERT_TRUE(door) << side;
        const eng::InstanceId door_id = door->id;
        int n = 0;
        while (!(here() == next) || in_transition()) {
            ASSERT_LT(++n, 1200) << "stuck at the door " << side;
            clear_ordinary_enemies();
            if (eng::Instance* d = eng::world().find(door_id)) {
                player().x = (d->bbox().left + d->bbox().right) / 2;
                player().y = (d->bbox().top + d->bbox().bottom) / 2;
            }
            player().alarm[game::obj_Jugador::kAlarmInvulnerable] = 1e9;
            frame_({});
        }
    }
    void walk_to(Cell goal) {
        std::vector<Cell> path = path_to(goal);
        ASSERT_FALSE(path.empty());
        for (Cell c : path) {
            step_into(c);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // The player's own fire at the live bosses until `done` holds (by default: no boss is left), at most
    // `limit` frames: it stands 40 pixels to one side of the newest one (what a boss brought goes first) and
    // holds the fire key toward it.
    // `watch` looks at each frame after it ran, before the ordinary enemies fall.
    void fight_bosses(int limit, const std::function<void()>& watch = {},
                      const std::function<bool()>& done = {}) {
        int n = 0;
        while (done ? !done() : !game::bosses().empty()) {
            ASSERT_LT(++n, limit) << "the boss outlasted the fight";
            clear_ordinary_enemies();
            if (game::bosses().empty()) {
                frame_({});
            } else {
                game::parent_Jefe* b = game::bosses().back();
                player().alarm[game::obj_Jugador::kAlarmInvulnerable] = 1e9;
                eng::RawInput in;
                const bool left = b->x > 320;
                player().x = b->x + (left ? -40 : 40);
                player().y = b->y - 6;
                in.key_down[int(left ? player().tecla_Disparo_Derecha : player().tecla_Disparo_Izquierda)] =
                    true;
                frame_(in);
            }
            if (watch) watch();
        }
    }

private:
    std::function<void(const eng::RawInput&)> frame_;
};

// A fight cell (i, j) with its enemy list, and the cell (fi, fj) next to it that the run can enter it from.
struct FightCell {
    int i, j, fi, fj;
    std::string enemies;
};
// The fight cells (normal and big, with enemies) of the floor reachable from the player's cell, in the
// order a breadth-first search from there meets them.
inline std::vector<FightCell> fight_cells() {
    game::control_Dungeon* d = game::dungeon();
    std::vector<FightCell> cells;
    bool seen[game::kDungeonSize][game::kDungeonSize] = {};
    std::deque<std::pair<int, int>> queue{{int(game::global.Posicion_i), int(game::global.Posicion_j)}};
    seen[queue.front().first][queue.front().second] = true;
    while (!queue.empty()) {
        auto [i, j] = queue.front();
        queue.pop_front();
        for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const int ni = i + di, nj = j + dj;
            if (!game::in_grid(ni, nj) || seen[ni][nj] || eng::eq(d->Dungeon[ni][nj], game::CELL_EMPTY))
                continue;
            seen[ni][nj] = true;
            queue.push_back({ni, nj});
            const bool fight =
                eng::eq(d->Dungeon[ni][nj], game::CELL_NORMAL) || eng::eq(d->Dungeon[ni][nj], game::CELL_BIG);
            if (fight && !d->Dungeon_Enemigos[ni][nj].empty())
                cells.push_back({ni, nj, i, j, d->Dungeon_Enemigos[ni][nj]});
        }
    }
    return cells;
}

}  // namespace floorwalk
