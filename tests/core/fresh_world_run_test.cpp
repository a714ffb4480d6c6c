// A new world starts from a fresh launch's state: whole-game runs of one seed and one scripted player, one
// after another in the same process (with a run of another seed between), end with the same state checksum.
// The runs boot from the logo, fight through the first floor's fight rooms (bullets, particles, sounds, the
// floor's destruction surfaces, the minimap's pulse) and read the checksum at the end.
// Run alone, as ctest runs each test, the first run is a fresh process's, so all agree with a launch.
// The boot into the intro draws the same from every new world.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

class FreshWorldRun : public wholegame::WholeGame {
protected:
    // One whole run: boot, a developer run into the first floor, then every fight room entered from a
    // neighbour and fought by the scripted player; answers the state checksum at the end.
    uint64_t run(double seed) {
        game::LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        opt.developer_character = 0;
        TearDown();
        make_game("tower_fresh_world", seed, opt);
        w->start(rm::room_Logo);
        for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
        if (eng::room() != rm::room_Inicial || !dungeon() || !player()) {
            ADD_FAILURE() << "the developer run never reached the first floor";
            return 0;
        }
        int beat = 0;
        for (int i = 0; i < kDungeonSize; ++i)
            for (int j = 0; j < kDungeonSize; ++j) {
                control_Dungeon* d = dungeon();
                if (!d || !eng::eq(d->Dungeon[i][j], CELL_NORMAL) || d->Dungeon_Enemigos[i][j].empty())
                    continue;
                for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                    if (!in_grid(i + di, j + dj) || eng::eq(d->Dungeon[i + di][j + dj], CELL_EMPTY)) continue;
                    global.Posicion_i = i + di;
                    global.Posicion_j = j + dj;
                    goto_room(i, j);
                    for (int k = 0; k < 900; ++k) {
                        obj_Jugador* p = player();
                        if (!p) break;
                        p->HP = p->HP_Max;
                        frame(script(*p, ++beat));
                        if (k > 120 && enemies().empty()) break;
                    }
                    break;
                }
            }
        return w->checksum();
    }
    // Walks toward the nearest enemy and fires along the axis it is farther off on, a new press every
    // fourth frame; with no enemy it stands.
    static eng::RawInput script(const obj_Jugador& p, int beat) {
        eng::RawInput raw;
        eng::Instance* e = eng::instance_nearest(p.x, p.y, obj::parent_Enemigo);
        if (!e) return raw;
        const double dx = e->x - p.x, dy = e->y - p.y;
        if (std::hypot(dx, dy) > 48) {
            if (dx > 4) raw.key_down[eng::vk::key('D')] = true;
            if (dx < -4) raw.key_down[eng::vk::key('A')] = true;
            if (dy > 4) raw.key_down[eng::vk::key('S')] = true;
            if (dy < -4) raw.key_down[eng::vk::key('W')] = true;
        }
        const int fire = std::abs(dx) > std::abs(dy) ? (dx > 0 ? eng::vk::right : eng::vk::left)
                                                     : (dy > 0 ? eng::vk::down : eng::vk::up);
        if (beat % 4 != 0) raw.key_down[fire] = true;
        return raw;
    }
};

TEST_F(FreshWorldRun, TheSameSeedAndScriptGiveTheSameChecksumInOneProcess) {
    const uint64_t first = run(7);
    ASSERT_NE(first, 0u);
    const uint64_t other = run(11);  // another seed between: other rooms, enemies, surfaces and sounds
    EXPECT_NE(other, first);
    EXPECT_EQ(run(7), first) << "the third world remembered something of the two before it";
    EXPECT_EQ(run(7), first);
}

// The boot draws from the game's generator before the game seeds it (the logo's smoke, the intro's chimney
// and dust): a new world starts it over as a launch does, whatever the world before left in it.
TEST_F(FreshWorldRun, TheBootDrawsTheSameFromANewWorld) {
    auto boot = [&](int draws) {
        TearDown();
        for (int k = 0; k < draws; ++k) eng::random(1);  // what a world before left behind
        make_game("tower_fresh_world", 7);
        w->start(rm::room_Logo);
        for (int k = 0; k < 500; ++k) frame();
        EXPECT_EQ(eng::room(), rm::cutscene01);
        return w->checksum();
    };
    const uint64_t first = boot(0);
    EXPECT_EQ(boot(7), first);
}

}  // namespace
