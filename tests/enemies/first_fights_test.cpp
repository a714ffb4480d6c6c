// The first fights of a whole run, as the program's developer run starts them (`--run 0 --seed N`): a
// scripted player walks toward the nearest enemy and fires at it, and every ordinary fight room of the first
// floor, nearest the start room first, is cleared in reasonable time, whatever blocks and rock rings its
// layout holds.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/control_Room.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "enemies/way_finding.hpp"
#include "engine/core/api.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

constexpr int kFightRooms = 3;           // at least so many fights on every floor
constexpr int kFramesPerRoom = 60 * 60;  // a minute of play each

game::LaunchOptions developer_run() {
    game::LaunchOptions opt;
    opt.headless = true;
    opt.developer_run = true;
    opt.developer_character = 0;
    return opt;
}

class FirstFights : public wholegame::WholeGame, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override { make_game("tower_first_fights", GetParam(), developer_run()); }

    // The scripted player: it walks toward the nearest enemy until it stands close, round the blocks by the
    // walkers' own way round (way_goal), and fires along the axis the enemy is farther off on, a new press
    // every fourth frame.
    eng::RawInput script(const obj_Jugador& p) {
        eng::RawInput raw;
        ++beat;
        eng::Instance* e = eng::instance_nearest(p.x, p.y, obj::parent_Enemigo);
        if (!e) return raw;
        double dx = e->x - p.x, dy = e->y - p.y;
        if (std::hypot(dx, dy) > 40) {
            const WayGoal g = way_goal(p, e->x, e->y, e->x, e->y);
            const double mx = g.x - p.x, my = g.y - p.y;
            if (mx > 2) raw.key_down[eng::vk::key('D')] = true;
            if (mx < -2) raw.key_down[eng::vk::key('A')] = true;
            if (my > 2) raw.key_down[eng::vk::key('S')] = true;
            if (my < -2) raw.key_down[eng::vk::key('W')] = true;
        }
        int fire = std::abs(dx) > std::abs(dy) ? (dx > 0 ? eng::vk::right : eng::vk::left)
                                               : (dy > 0 ? eng::vk::down : eng::vk::up);
        if (beat % 4 != 0) raw.key_down[fire] = true;
        return raw;
    }

    // The floor's ordinary fight cells in the order of their distance from the start cell, each with the
    // neighbour it is entered from.
    static std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> fight_cells(
        const control_Dungeon& d, int si, int sj) {
        std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> out;
        bool seen[kDungeonSize][kDungeonSize] = {};
        std::deque<std::pair<int, int>> queue{{si, sj}};
        seen[si][sj] = true;
        while (!queue.empty()) {
            auto [i, j] = queue.front();
            queue.pop_front();
            for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                int ni = i + di, nj = j + dj;
                if (!in_grid(ni, nj) || seen[ni][nj] || eng::eq(d.Dungeon[ni][nj], CELL_EMPTY)) continue;
                seen[ni][nj] = true;
                queue.push_back({ni, nj});
                bool fight = eng::eq(d.Dungeon[ni][nj], CELL_NORMAL) || eng::eq(d.Dungeon[ni][nj], CELL_BIG);
                if (fight && !d.Dungeon_Enemigos[ni][nj].empty()) out.push_back({{ni, nj}, {i, j}});
            }
        }
        return out;
    }

    int beat = 0;
};

TEST_P(FirstFights, ScriptedPlayerClearsTheFirstFightRooms) {
    w->start(rm::room_Logo);
    for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(p, nullptr);

    auto cells = fight_cells(*d, int(global.Posicion_i), int(global.Posicion_j));
    int fought = 0;
    for (const auto& [cell, from] : cells) {
        // Into the cell through the door on the side it is entered from, as a walk from that neighbour.
        global.Posicion_i = from.first;
        global.Posicion_j = from.second;
        goto_room(cell.first, cell.second);
        for (int k = 0; k < 300; ++k) {
            frame();
            bool arrived = eng::eq(global.Posicion_i, cell.first) && eng::eq(global.Posicion_j, cell.second);
            if (arrived && !eng::instance_exists(obj::fxTransition2) &&
                !eng::instance_exists(obj::fx_Transition_Room) && !enemies().empty())
                break;
        }
        if (enemies().empty()) continue;  // every marker stood too near the entry door
        ++fought;
        int frames = 0;
        for (; frames < kFramesPerRoom && !enemies().empty(); ++frames) {
            p->HP = p->HP_Max;  // the fight's outcome is not in question here, only whether it ends
            frame(script(*p));
        }
        EXPECT_TRUE(enemies().empty()) << "cell " << cell.first << "," << cell.second << ": "
                                       << enemies().size() << " enemies left after " << frames << " frames";
        // The room is clear: its doors open at their next look.
        for (int k = 0; k < 130; ++k) frame();
        int open = 0;
        eng::with<obj_Puerta>(
            [&](obj_Puerta& door) { open += eng::eq(door.image_index, DOOR_OPEN) ? 1 : 0; });
        EXPECT_GT(open, 0) << "cell " << cell.first << "," << cell.second;
    }
    EXPECT_GE(fought, kFightRooms);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstFights, ::testing::Values(3.0, 7.0, 99.0),
                         [](const auto& info) { return "seed" + std::to_string(int(info.param)); });

}  // namespace
