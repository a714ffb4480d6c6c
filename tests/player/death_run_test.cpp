// A whole run played headless until the enemies of a fight room have worn the player down: the hits come
// through the contact rule, the death test ends the run, and the end of the run writes what it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "game.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

class DeathRun : public wholegame::WholeGame {
protected:
    void SetUp() override { make_game("tower_death_run", 4242); }
};

TEST_F(DeathRun, EnemiesWearThePlayerDownAndTheRunEnds) {
    w->start(rm::room_Logo);
    new_game();
    global.characterSelected = 0;
    global.Quality = 0;
    eng::room_goto(rm::init_Game);
    w->settle();
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(p, nullptr);
    // The first ordinary cell with enemies, entered as a transition leaves the player there.
    int ci = -1, cj = -1;
    for (int i = 0; i < kDungeonSize && ci < 0; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (eng::eq(d->Dungeon[i][j], CELL_NORMAL) && !d->Dungeon_Enemigos[i][j].empty()) {
                ci = i;
                cj = j;
                break;
            }
    ASSERT_GE(ci, 0);
    global.Posicion_i = ci;
    global.Posicion_j = cj;
    p->x = 320;
    p->y = 180;
    d->Jugador_Items.push_back(12);  // an item held in this run is discovered at its end
    eng::random_set_seed(global.UNIQUE_MAP_SEED + d->Dungeon_Seed[ci][cj]);
    eng::room_goto(room_for_cell(CELL_NORMAL));
    w->settle();
    ASSERT_TRUE(continue_snapshot_save());  // an autosave from earlier in the run

    const double id = p->id;
    double lowest = p->HP;
    int hits = 0;
    int frames = 0;
    for (; frames < 60 * 120 && w->find(id); ++frames) {
        double before = p->HP;
        frame();
        if (!w->find(id)) break;
        if (p->HP < before) ++hits;
        lowest = std::min(lowest, double(p->HP));
        // The player stands its ground: its own knock-back is all that moves it.
    }
    ASSERT_FALSE(w->find(id)) << "alive after " << frames << " frames at " << lowest << " health";
    EXPECT_GE(hits, 2);  // worn down over several windows, not in one touch

    // The end of the run: the end fade, the discovered items written, the continue snapshot gone.
    EXPECT_EQ(eng::instance_number(obj::fx_Game_End), 1);
    EXPECT_FALSE(continue_snapshot_exists());
    eng::ini_forget_cache();
    eng::ini_open("save.ini");
    std::string discovered = eng::ini_read_string("S", "I", "");
    eng::ini_close();
    ASSERT_GT(discovered.size(), 26u);
    EXPECT_EQ(discovered.substr(24, 2), "1|");  // item 12's entry
}

}  // namespace
