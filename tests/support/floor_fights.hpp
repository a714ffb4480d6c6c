// The fight rooms of floors in tests that run the whole game: a headless developer run, a floor of a type
// reached as a developer would, and every fight room of it entered through its door (nearest first) and
// fought by the test's own script.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace floorfights {

// A fight cell and the neighbour it is entered from.
using Entry = std::pair<std::pair<int, int>, std::pair<int, int>>;

class FloorFights : public wholegame::WholeGame {
protected:
    // A headless developer run of the first character, launch seed `seed` (from SetUp).
    void make_developer_run(const std::string& folder, double seed) {
        game::LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        opt.developer_character = 0;
        make_game(folder, seed, opt);
    }
    // The run moved on to the first floor of `type`, in its start room.
    void start_floor(double type) {
        game::dungeon_goto_level(type, 1);
        for (int k = 0;
             k < 300 && !(eng::room() == game::rm::room_Inicial && eng::eq(game::global.Mapa_Tipo, type));
             ++k)
            frame();
        ASSERT_EQ(eng::room(), game::rm::room_Inicial);
        ASSERT_EQ(game::global.Mapa_Tipo, type);
    }

    // The floor's ordinary and big fight cells that hold enemies, in the order of their distance from (si,
    // sj).
    static std::vector<Entry> fight_cells(const game::control_Dungeon& d, int si, int sj) {
        std::vector<Entry> out;
        bool reached[game::kDungeonSize][game::kDungeonSize] = {};
        std::deque<std::pair<int, int>> queue{{si, sj}};
        reached[si][sj] = true;
        while (!queue.empty()) {
            auto [i, j] = queue.front();
            queue.pop_front();
            for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                const int ni = i + di, nj = j + dj;
                if (!game::in_grid(ni, nj) || reached[ni][nj] || eng::eq(d.Dungeon[ni][nj], game::CELL_EMPTY))
                    continue;
                reached[ni][nj] = true;
                queue.push_back({ni, nj});
                const bool fight = eng::eq(d.Dungeon[ni][nj], game::CELL_NORMAL) ||
                                   eng::eq(d.Dungeon[ni][nj], game::CELL_BIG);
                if (fight && !d.Dungeon_Enemigos[ni][nj].empty()) out.push_back({{ni, nj}, {i, j}});
            }
        }
        return out;
    }

    // The fight rooms of the floor now generated, nearest first, at most `rooms` of them: each entered
    // through the door on the side of its neighbour, as a walk from there, once its enemies are in; `fight`
    // fights it (the test's script); then the enemies left go and the room settles for 20 frames.
    void fight_the_floor(int rooms, const std::function<void()>& fight) {
        game::control_Dungeon* d = game::dungeon();
        ASSERT_NE(d, nullptr);
        ASSERT_NE(game::player(), nullptr);
        const std::vector<Entry> cells =
            fight_cells(*d, int(game::global.Posicion_i), int(game::global.Posicion_j));
        int fought = 0;
        for (const auto& [cell, from] : cells) {
            if (fought >= rooms) break;
            game::global.Posicion_i = from.first;
            game::global.Posicion_j = from.second;
            game::goto_room(cell.first, cell.second);
            for (int k = 0; k < 300; ++k) {
                frame();
                const bool arrived = eng::eq(game::global.Posicion_i, cell.first) &&
                                     eng::eq(game::global.Posicion_j, cell.second);
                if (arrived && !eng::instance_exists(game::obj::fxTransition2) &&
                    !eng::instance_exists(game::obj::fx_Transition_Room) && !game::enemies().empty())
                    break;
            }
            if (game::enemies().empty()) continue;  // every marker stood too near the entry door
            ++fought;
            fight();
            for (game::parent_Enemigo* e : game::enemies()) w->destroy(e);
            for (int k = 0; k < 20; ++k) frame();
        }
        EXPECT_GT(fought, 0) << "floor type " << game::global.Mapa_Tipo;
        rooms_fought += fought;
    }

    int rooms_fought = 0;  // over every floor fought so far
};

}  // namespace floorfights
