// A whole fight in the real game: a run on the first floor, the player in a fight room, scripted fire at the
// nearest enemy until the room is clear.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "game.hpp"
#include "loot/objExperienceOrb.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

class EnemyRoom : public wholegame::WholeGame {
protected:
    void SetUp() override { make_game("tower_enemy_room", 4242); }

    // A run on the first floor, the player in the middle of its first ordinary cell with enemies, the room
    // set up and its enemies spawned.
    void enter_fight_room();
    // The fire key toward the nearest enemy along the axis it is farther off on, released every fourth frame.
    static eng::RawInput aim(const eng::Instance& p) {
        eng::RawInput raw;
        static int beat = 0;
        ++beat;
        if (eng::Instance* e = eng::instance_nearest(p.x, p.y, obj::parent_Enemigo)) {
            double dx = e->x - p.x, dy = e->y - p.y;
            int key = std::abs(dx) > std::abs(dy) ? (dx > 0 ? eng::vk::right : eng::vk::left)
                                                  : (dy > 0 ? eng::vk::down : eng::vk::up);
            if (beat % 4 != 0) raw.key_down[key] = true;
        }
        return raw;
    }
};

TEST_F(EnemyRoom, ScriptedFireClearsAFightRoom) {
    enter_fight_room();
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    const int ci = int(global.Posicion_i), cj = int(global.Posicion_j);
    const int spawned = int(enemies().size());
    ASSERT_GT(spawned, 0);
    EXPECT_TRUE(d->Dungeon_Enemigos[ci][cj].empty());  // the room fills once
    int shut = 0;
    eng::with<obj_Puerta>([&](obj_Puerta& door) { shut += eng::eq(door.image_index, DOOR_CLOSED) ? 1 : 0; });
    EXPECT_GT(shut, 0);

    // Fire at the nearest enemy along the axis it is farther off on, a new press every few frames.
    // Every experience orb seen along the way, by instance.
    std::set<double> orbs;
    int frames_fought = 0;
    for (; frames_fought < 60 * 60 && !enemies().empty(); ++frames_fought) {
        frame(aim(*p));
        eng::with<objExperienceOrb>([&](objExperienceOrb& o) { orbs.insert(o.id); });
    }
    EXPECT_TRUE(enemies().empty()) << "after " << frames_fought << " frames";
    EXPECT_GE(global.DEBUG_ENEMIGOS_DERROTADOS, spawned);
    EXPECT_GE(int(orbs.size()), 2 * spawned);  // at least two orbs a kill

    // The doors look again once a second and open on an empty room.
    for (int k = 0; k < 130; ++k) frame();
    int open = 0;
    eng::with<obj_Puerta>([&](obj_Puerta& door) {
        open += eng::eq(door.image_index, DOOR_OPEN) ? 1 : 0;
        // Only a locked door (a treasure room, a shop, the boss cell) stays shut.
        if (eng::eq(door.image_index, DOOR_CLOSED)) {
            EXPECT_EQ(door.islocked, 1) << door.Direccion;
        }
    });
    EXPECT_GT(open, 0);
}

void EnemyRoom::enter_fight_room() {
    w->start(rm::room_Logo);
    new_game();
    global.Quality = 0;
    eng::room_goto(rm::init_Game);
    w->settle();
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(p, nullptr);
    global.Modo_Challenge = -1;
    // The first ordinary cell with enemies to fight, entered as a transition leaves the player there.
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
    eng::random_set_seed(global.UNIQUE_MAP_SEED + d->Dungeon_Seed[ci][cj]);
    eng::room_goto(room_for_cell(CELL_NORMAL));
    w->settle();
    for (int k = 0; k < 3; ++k) frame();
}

}  // namespace
