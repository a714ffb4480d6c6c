// The thief slime and the ghost rival in the whole game, headless: the thief slime's set-up on first and
// later visits of its cell, then a seeded run whose scripted player robs the challenge room and beats the
// two Black Slimes it lets out, and a run on the Avarice floor whose fight rooms hold named ghost rivals that
// stroll, engage, fire and die.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bosses/obj_Jefe_RealBlackSlime.hpp"
#include "bosses/parent_Jefe.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/obj_ChallengeSlime.hpp"
#include "enemies/obj_EnemyPlayer.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/clock.hpp"
#include "frontend/character_catalogue.hpp"
#include "frontend/frontend_fields.hpp"
#include "game.hpp"
#include "loot/objExperienceOrb.hpp"
#include "loot/obj_Moneda.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

// A launch seed whose first floor has a challenge room with a thief that lives through its creation, and
// one for the Avarice run.
constexpr double kChallengeSeed = 18;
constexpr double kGhostSeed = 4;

game::LaunchOptions developer_run() {
    game::LaunchOptions opt;
    opt.headless = true;
    opt.developer_run = true;
    opt.developer_character = 0;
    return opt;
}

class ThiefAndGhost : public wholegame::WholeGame {
protected:
    void start(double seed) {
        beat = 0;
        make_game("tower_thief_ghost", seed, developer_run());
        // The virtual clock starts again from the program's default date, as a fresh program's does.
        eng::DateTime today;
        today.month = 12;
        today.day = 27;
        eng::clock_set_virtual_start(today);
        w->start(rm::room_Logo);
        for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
        ASSERT_EQ(eng::room(), rm::room_Inicial);
        ASSERT_NE(dungeon(), nullptr);
        ASSERT_NE(player(), nullptr);
    }
    // The first cell of the floor with this code, and a neighbour to enter it from; false when none.
    bool find_cell(double code, int& ci, int& cj, int& fi, int& fj, bool with_enemies = false) {
        control_Dungeon* d = dungeon();
        for (int i = 0; i < kDungeonSize; ++i)
            for (int j = 0; j < kDungeonSize; ++j) {
                if (!eng::eq(d->Dungeon[i][j], code)) continue;
                if (with_enemies && d->Dungeon_Enemigos[i][j].empty()) continue;
                for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                    int ni = i + di, nj = j + dj;
                    if (!in_grid(ni, nj) || eng::eq(d->Dungeon[ni][nj], CELL_EMPTY)) continue;
                    ci = i, cj = j, fi = ni, fj = nj;
                    return true;
                }
            }
        return false;
    }
    // Into cell (i, j) from (fi, fj) through the door between, as a walk from that neighbour; answers once
    // the slide is over.
    void enter(int i, int j, int fi, int fj) {
        global.Posicion_i = fi;
        global.Posicion_j = fj;
        goto_room(i, j);
        for (int k = 0; k < 300; ++k) {
            frame();
            bool arrived = eng::eq(global.Posicion_i, i) && eng::eq(global.Posicion_j, j);
            if (arrived && !eng::instance_exists(obj::fxTransition2) &&
                !eng::instance_exists(obj::fx_Transition_Room))
                return;
        }
        ADD_FAILURE() << "the slide into " << i << "," << j << " never ended";
    }
    // The scripted player: it walks toward the nearest enemy until it stands close, and fires along the axis
    // the enemy is farther off on, a new press every fourth frame.
    eng::RawInput script(const obj_Jugador& p, double keep_off = 40) {
        eng::RawInput raw;
        ++beat;
        eng::Instance* e = eng::instance_nearest(p.x, p.y, obj::parent_Enemigo);
        if (!e) return raw;
        double dx = e->x - p.x, dy = e->y - p.y;
        if (std::hypot(dx, dy) > keep_off) {
            if (dx > 4) raw.key_down[eng::vk::key('D')] = true;
            if (dx < -4) raw.key_down[eng::vk::key('A')] = true;
            if (dy > 4) raw.key_down[eng::vk::key('S')] = true;
            if (dy < -4) raw.key_down[eng::vk::key('W')] = true;
        }
        int fire = std::abs(dx) > std::abs(dy) ? (dx > 0 ? eng::vk::right : eng::vk::left)
                                               : (dy > 0 ? eng::vk::down : eng::vk::up);
        if (beat % 4 != 0) raw.key_down[fire] = true;
        return raw;
    }
    int doors_showing(double frame_shown) {
        int n = 0;
        eng::with<obj_Puerta>([&](obj_Puerta& d) { n += eng::eq(d.image_index, frame_shown) ? 1 : 0; });
        return n;
    }
    int beat = 0;
};

// The thief slime as its cell's visit finds it: gone at once on a visited cell (no bosses, no drops, the
// kill still counted); on a first visit 1 to 31 hit points (below 51 under pet 54's ability) and, one time
// in three, an ordinary death at once that lets out two Black Slimes and shuts the doors.
TEST_F(ThiefAndGhost, ThiefSlimeOnFirstAndLaterVisits) {
    start(5);
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    const int ci = int(global.Posicion_i), cj = int(global.Posicion_j);
    p->x = 320;
    p->y = 300;
    auto clear_room = [&] {
        for (parent_Enemigo* e : enemies()) {
            e->no_drops = 1;
            if (auto* thief = eng::as<obj_ChallengeSlime>(e)) thief->noboss = 1;
            w->destroy(e);
        }
        eng::with<obj_Moneda>([&](obj_Moneda& m) { w->destroy(&m); });
        eng::with<objExperienceOrb>([&](objExperienceOrb& o) { w->destroy(&o); });
        w->settle();
    };
    struct Case {
        double visited, pet;
        int tries;
        double hp_below;
    };
    for (Case c : {Case{1, -1, 20, 0}, Case{0, -1, 150, 31.5}, Case{0, 54, 150, 51}}) {
        d->Dungeon_Visitado[ci][cj] = c.visited;
        p->myPet = c.pet;
        int instant = 0, lived = 0, above_31 = 0;
        for (int k = 0; k < c.tries; ++k) {
            clear_room();
            // The interface's minimap marks the cell visited at every draw; the room's creates come first.
            d->Dungeon_Visitado[ci][cj] = c.visited;
            const double kills = global.DEBUG_ENEMIGOS_DERROTADOS;
            const double boss_id = d->Dungeon_Boss;
            auto* s = eng::instance_create<obj_ChallengeSlime>(kThiefSlimeX, kThiefSlimeY);
            const int bosses = eng::instance_number(obj::obj_Jefe_RealBlackSlime);
            EXPECT_EQ(d->Dungeon_Boss, boss_id) << "the floor's boss id is put back";
            if (eng::eq(c.visited, 1)) {
                EXPECT_FALSE(s->alive());
                EXPECT_EQ(bosses, 0);
                EXPECT_EQ(eng::instance_number(obj::obj_Moneda), 0);
                EXPECT_EQ(eng::instance_number(obj::objExperienceOrb), 0);
                EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, kills + 1);
                EXPECT_EQ(doors_showing(DOOR_CLOSED) + doors_showing(DOOR_WALL), 4);
                continue;
            }
            EXPECT_DOUBLE_EQ(s->ID, 26);
            if (!s->alive()) {
                ++instant;
                EXPECT_EQ(bosses, 2);
                EXPECT_GT(eng::instance_number(obj::objExperienceOrb), 0) << "an ordinary death, with drops";
                eng::with<obj_Jefe_RealBlackSlime>(
                    [](eng::Instance& b) { EXPECT_DOUBLE_EQ(static_cast<parent_Jefe&>(b).ID, 6); });
                EXPECT_EQ(doors_showing(DOOR_CLOSED) + doors_showing(DOOR_WALL), 4);
                continue;
            }
            ++lived;
            EXPECT_EQ(bosses, 0);
            EXPECT_GE(s->HP, 1);
            EXPECT_LT(s->HP, c.hp_below);
            if (s->HP > 31) ++above_31;
            EXPECT_FALSE(s->health_strip_shown());
            // It never walks, its engine motion is cancelled every frame, and it faces up.
            for (int f = 0; f < 2; ++f) frame();
            EXPECT_DOUBLE_EQ(s->x, kThiefSlimeX);
            EXPECT_DOUBLE_EQ(s->y, kThiefSlimeY);
            s->hspeed = 3;
            frame();
            EXPECT_DOUBLE_EQ(s->hspeed, 0);
            EXPECT_EQ(s->sprite_index, int(s->Sprite_Up));
        }
        if (eng::eq(c.visited, 0)) {
            EXPECT_GT(instant, c.tries / 5) << "one time in three";
            EXPECT_LT(instant, c.tries / 2);
            if (eng::eq(c.pet, 54))
                EXPECT_GT(above_31, 0);
            else
                EXPECT_EQ(above_31, 0);
            EXPECT_GT(lived, 0);
        }
    }
}

// A seeded run: the challenge room on its first visit is robbed with scripted fire, a coin for every hit;
// the thief's death shuts the doors and lets out two Black Slimes; once they are dead the doors open; entered
// again, the room holds no thief slime.
TEST_F(ThiefAndGhost, ChallengeRoomIsRobbedAndItsBlackSlimesBeaten) {
    start(kChallengeSeed);
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    int ci, cj, fi, fj;
    ASSERT_TRUE(find_cell(CELL_CHALLENGE, ci, cj, fi, fj)) << "the floor of this seed has a challenge room";
    enter(ci, cj, fi, fj);
    ASSERT_EQ(eng::room(), rm::room_Challenge);
    auto* thief = eng::world().first(obj::obj_ChallengeSlime);
    ASSERT_NE(thief, nullptr) << "this seed's thief lives through its creation";
    auto* s = eng::as<obj_ChallengeSlime>(thief);
    EXPECT_DOUBLE_EQ(s->x, kThiefSlimeX);  // the middle of the room, between its doors
    EXPECT_DOUBLE_EQ(s->y, kThiefSlimeY);
    EXPECT_EQ(d->Dungeon_Visitado[ci][cj], 1);
    // While it lives the doors stand open.
    for (int k = 0; k < 70; ++k) frame();
    EXPECT_EQ(doors_showing(DOOR_CLOSED), 0);
    EXPECT_GT(doors_showing(DOOR_OPEN), 0);

    // Rob it: every hit knocks a coin out.
    std::set<double> coins;
    int hits = 0;
    // Read by id: once dead, the thief is gone from the world at the end of its last frame.
    const double thief_id = s->id;
    double hp = s->HP;
    for (int k = 0; k < 60 * 60 && eng::resolve(thief_id); ++k) {
        p->HP = p->HP_Max;
        frame(script(*p));
        eng::with<obj_Moneda>([&](obj_Moneda& m) { coins.insert(m.id); });
        auto* now = eng::as<obj_ChallengeSlime>(eng::resolve(thief_id));
        if (now && now->HP < hp) {
            ++hits;
            hp = now->HP;
        }
    }
    ASSERT_EQ(eng::resolve(thief_id), nullptr) << "the thief slime still stands";
    EXPECT_GE(int(coins.size()), hits);
    // Its death shut the doors and let out the two Black Slimes.
    EXPECT_EQ(doors_showing(DOOR_OPEN), 0);
    EXPECT_GT(doors_showing(DOOR_CLOSED), 0);
    EXPECT_EQ(eng::instance_number(obj::obj_Jefe_RealBlackSlime), 2);

    // Beat them: the doors open at their next look.
    int frames = 0;
    for (; frames < 4 * 60 * 60 && !enemies().empty(); ++frames) {
        p->HP = p->HP_Max;
        frame(script(*p, 60));
    }
    ASSERT_TRUE(enemies().empty()) << enemies().size() << " enemies left after " << frames << " frames";
    for (int k = 0; k < 130; ++k) frame();
    EXPECT_GT(doors_showing(DOOR_OPEN), 0);

    // Out and in again: no thief slime stands there, no bosses come.
    enter(fi, fj, ci, cj);
    enter(ci, cj, fi, fj);
    ASSERT_EQ(eng::room(), rm::room_Challenge);
    EXPECT_FALSE(eng::instance_exists(obj::obj_ChallengeSlime));
    EXPECT_FALSE(eng::instance_exists(obj::obj_Jefe_RealBlackSlime));
    for (int k = 0; k < 130; ++k) frame();
    EXPECT_GT(doors_showing(DOOR_OPEN), 0);
}

// The Avarice floor (type 16) reached from a developer start: its fight rooms hold ghost rivals with names
// and characters' looks, which stroll, engage the player and fire bursts, and die to its fire.
struct GhostFight {
    int ghosts = 0, named = 0, strolled = 0, engaged = 0, shots = 0;
    bool cleared = false;
    uint64_t checksum = 0;
};

class GhostRun : public ThiefAndGhost {
protected:
    GhostFight fight(double seed) {
        GhostFight out;
        start(seed);
        if (HasFatalFailure()) return out;
        dungeon_goto_level(16, 1);
        for (int k = 0; k < 600; ++k) {
            frame();
            if (eng::room() == rm::room_Inicial && eng::eq(global.Mapa_Tipo, 16) &&
                !eng::instance_exists(obj::fxTransition2) && !eng::instance_exists(obj::fx_Transition_Room))
                break;
        }
        EXPECT_EQ(global.Mapa_Tipo, 16);
        // The ordinary fight rooms, those with the most enemies waiting first, each entered from a neighbour,
        // until one holds ghosts (a room whose markers all stand near the entry door spawns nobody).
        struct Cell {
            size_t waiting;
            int i, j, fi, fj;
        };
        std::vector<Cell> cells;
        control_Dungeon* d = dungeon();
        for (int i = 0; i < kDungeonSize; ++i)
            for (int j = 0; j < kDungeonSize; ++j) {
                const std::string& list = d->Dungeon_Enemigos[i][j];
                if (!eng::eq(d->Dungeon[i][j], CELL_NORMAL) || list.empty()) continue;
                EXPECT_EQ(list.find_first_not_of("65|"), std::string::npos) << list;
                for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
                    if (in_grid(i + di, j + dj) && !eng::eq(d->Dungeon[i + di][j + dj], CELL_EMPTY)) {
                        cells.push_back({list.size(), i, j, i + di, j + dj});
                        break;
                    }
            }
        std::stable_sort(cells.begin(), cells.end(),
                         [](const Cell& x, const Cell& y) { return x.waiting > y.waiting; });
        for (const Cell& c : cells) {
            enter(c.i, c.j, c.fi, c.fj);
            for (int k = 0; k < 5; ++k) frame();  // the spawn step
            if (eng::instance_exists(obj::obj_EnemyPlayer)) break;
        }
        obj_Jugador* p = player();
        std::vector<obj_EnemyPlayer*> ghosts;
        eng::with<obj_EnemyPlayer>([&](obj_EnemyPlayer& g) { ghosts.push_back(&g); });
        out.ghosts = int(ghosts.size());
        if (ghosts.empty()) return out;
        EXPECT_EQ(out.ghosts, int(enemies().size())) << "the ghost rival is the floor's only enemy";
        for (obj_EnemyPlayer* g : ghosts) {
            out.named += g->name.empty() ? 0 : 1;
            EXPECT_DOUBLE_EQ(g->champion_xscale, 1) << "never a champion";
            bool a_character = false;
            for (int c : {0, 1, 2, 3, 4, 5, 6, 7})
                a_character =
                    a_character || eng::eq(character_look(c).spr_Corriendo_Derecha, g->spr_Corriendo_Derecha);
            EXPECT_TRUE(a_character);
            EXPECT_GE(g->spr_Parado_Abajo, 0);
        }
        // The player stands still at its door for a while: the ghosts far from it stroll.
        // (By id: a ghost that dies meanwhile is gone from the world.)
        struct Seen {
            double id, x, y;
        };
        std::vector<Seen> at;
        for (obj_EnemyPlayer* g : ghosts) at.push_back({double(g->id), g->x, g->y});
        ghosts.clear();
        for (int k = 0; k < 120; ++k) {
            p->HP = p->HP_Max;
            frame();
        }
        for (const Seen& s : at)
            if (eng::Instance* g = eng::resolve(s.id); g && (g->x != s.x || g->y != s.y)) ++out.strolled;
        // Then it fights; every enemy bullet made is counted.
        std::set<double> shots, engaged;
        int frames = 0;
        for (; frames < 3 * 60 * 60 && !enemies().empty(); ++frames) {
            p->HP = p->HP_Max;
            frame(script(*p, 50));
            eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& b) { shots.insert(b.id); });
            eng::with<obj_EnemyPlayer>([&](obj_EnemyPlayer& g) {
                if (g.alarm[obj_EnemyPlayer::kAlarmShot] > 0) engaged.insert(g.id);
            });
        }
        out.shots = int(shots.size());
        out.engaged = int(engaged.size());
        out.cleared = enemies().empty();
        out.checksum = w->checksum();
        return out;
    }
};

TEST_F(GhostRun, AvariceFightRoomsHoldGhostRivals) {
    GhostFight f = fight(kGhostSeed);
    ASSERT_GT(f.ghosts, 0);
    EXPECT_EQ(f.named, f.ghosts);
    EXPECT_GT(f.strolled, 0);
    EXPECT_GT(f.engaged, 0);
    EXPECT_GT(f.shots, 0);
    EXPECT_TRUE(f.cleared);
}

// Two runs one after the other in the same process: the state checksums at the end agree (a new world
// starts from a fresh launch's state).
TEST_F(GhostRun, TheSameSeedGivesTheSameChecksum) {
    const GhostFight a = fight(kGhostSeed);
    ASSERT_TRUE(a.cleared && a.shots > 0) << "the run fought its ghosts to the end";
    TearDown();
    const GhostFight b = fight(kGhostSeed);
    EXPECT_EQ(a.checksum, b.checksum);
}

}  // namespace
