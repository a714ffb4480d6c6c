// The casters and flyers in real play: seeded developer runs on floor types whose enemy lists hold them, the
// player in fight rooms whose lists name them, scripted fire at the nearest enemy as EnemyRoom aims, until
// the rooms are clear. Every one of the seven types makes its own moves along the way, and a picture of such
// a fight is written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "assets.hpp"
#include "core/boot.hpp"
#include "core/control_Ambiental.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_Mitosis.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "game.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/painted_shot.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

// What the fights showed.
struct Seen {
    std::set<std::string> moves;
    void add(const std::string& m) { moves.insert(m); }
};

class CastersFlyersRun : public wholegame::WholeGame {
protected:
    static constexpr double kOpenLayout = 150;

    void SetUp() override { make_game("tower_casters_run", 4242); }

    // A fresh run on a floor of `type`, the player in its first fight cell, whose list is `list` (or the
    // floor's own draw when empty), the room set up and its enemies spawned. Answers the kinds spawned.
    std::multiset<double> enter(double type, const std::string& list) {
        w->start(rm::room_Logo);
        new_game();
        global.Quality = 1;
        eng::room_goto(rm::init_Game);
        w->settle();
        if (!eng::eq(type, 1)) {
            dungeon_goto_level(type, 1);  // the run goes on to a floor of that type
            w->settle();
        }
        control_Dungeon* d = dungeon();
        obj_Jugador* p = player();
        EXPECT_NE(d, nullptr);
        EXPECT_NE(p, nullptr);
        if (!d || !p) return {};
        global.Modo_Challenge = -1;
        int ci = -1, cj = -1;
        for (int i = 0; i < kDungeonSize && ci < 0; ++i)
            for (int j = 0; j < kDungeonSize; ++j)
                if (eng::eq(d->Dungeon[i][j], CELL_NORMAL) && !d->Dungeon_Enemigos[i][j].empty()) {
                    ci = i;
                    cj = j;
                    break;
                }
        EXPECT_GE(ci, 0);
        if (ci < 0) return {};
        EXPECT_EQ(global.Mapa_Tipo, type);
        if (!list.empty()) {
            // An open layout (spawn points in its corners and round a heap of rocks), so that the fight turns
            // on the kinds and not on the blocks.
            d->Dungeon_Enemigos[ci][cj] = list;
            global.DEBUG_MODE = 1;
            global.DEBUG_MAP = kOpenLayout;
        }
        global.Posicion_i = ci;
        global.Posicion_j = cj;
        p->x = 320;
        p->y = 180;
        eng::random_set_seed(global.UNIQUE_MAP_SEED + d->Dungeon_Seed[ci][cj]);
        eng::room_goto(room_for_cell(CELL_NORMAL));
        w->settle();
        global.DEBUG_MODE = 0;
        global.DEBUG_MAP = -1;
        if (!list.empty())  // and the props of its middle go
            for (eng::ObjIndex prop : {obj::obj_Rocas, obj::obj_Skeletons, obj::obj_Vasija})
                eng::with(prop, [](eng::Instance& i) { eng::instance_destroy(i); });
        for (int k = 0; k < 3; ++k) frame();
        std::multiset<double> kinds;
        for (parent_Enemigo* e : enemies()) kinds.insert(e->ID);
        return kinds;
    }

    // The scripted player: it walks into line with the nearest enemy and toward it until it stands close
    // (and backs off from one too close to hit), and fires along the axis the enemy is farther off on, a new
    // press every fourth frame. The kinds whose move has not shown yet are spared (below).
    eng::RawInput aim(const eng::Instance& p) {
        eng::RawInput raw;
        ++beat;
        eng::Instance* best = nullptr;
        double best_d = 1e9;
        for (parent_Enemigo* e : enemies()) {
            if (spared(*e)) continue;
            double d = eng::point_distance(p.x, p.y, e->x, e->y);
            // Once one has grown back, the growing ones go first, or the family lives on for ever.
            if (auto* m = eng::as<obj_Mitosis>(e); m && eng::eq(m->Crecer, 1)) d -= 1000;
            // So do the summoners once they have called, or the room never empties.
            if (eng::eq(e->AI, obj::obj_Summoner)) d -= 1000;
            if (d < best_d) {
                best_d = d;
                best = e;
            }
        }
        if (!best) return raw;
        double dx = best->x - p.x, dy = best->y - p.y;
        const bool across = std::abs(dx) > std::abs(dy);  // fires along x
        if (std::hypot(dx, dy) < 20) {                    // too close to hit: it steps back
            raw.key_down[eng::vk::key(dx > 0 ? 'A' : 'D')] = true;
            raw.key_down[eng::vk::key(dy > 0 ? 'W' : 'S')] = true;
        } else {
            // Into line with it on the other axis, and nearer along the firing one.
            const double side = across ? dy : dx, along = across ? dx : dy;
            if (std::abs(side) > 3)
                raw.key_down[eng::vk::key(across ? (side > 0 ? 'S' : 'W') : (side > 0 ? 'D' : 'A'))] = true;
            if (std::abs(along) > 60)
                raw.key_down[eng::vk::key(across ? (along > 0 ? 'D' : 'A') : (along > 0 ? 'S' : 'W'))] = true;
        }
        int key = across ? (dx > 0 ? eng::vk::right : eng::vk::left) : (dy > 0 ? eng::vk::down : eng::vk::up);
        if (beat % 4 != 0) raw.key_down[key] = true;
        return raw;
    }

    // The kinds whose move has not shown yet are spared: a growing Minitosis until one has grown back, a
    // Medusa until it has called a Mini Medusa, a summoner until it has called, a mage until it has cast.
    bool spared(parent_Enemigo& e) const {
        auto* m = eng::as<obj_Mitosis>(&e);
        if (m && eng::eq(m->Crecer, 1)) return !seen.moves.count("regrowth");
        if (eng::eq(e.ID, 5)) return !seen.moves.count("mini medusa");
        if (eng::eq(e.ID, 9) || eng::eq(e.ID, 24)) return !seen.moves.count("fireball");
        if (eng::eq(e.ID, 57)) return !seen.moves.count("bolt");
        if (eng::eq(e.ID, 60)) return !seen.moves.count("skulls");
        if (eng::eq(e.ID, 23)) return !seen.moves.count("skeleton called");
        if (eng::eq(e.ID, 49)) return !seen.moves.count("black skeleton called");
        return false;
    }

    // Fights the room until it is clear (or `limit` frames) and a second more, noting the moves of the
    // kinds. While a Floating Skull A lives, the player first stands a second without input and is drawn.
    int fight(int limit) {
        obj_Jugador* p = player();
        std::set<double> shots_seen, born_seen;
        std::map<double, std::pair<double, double>> last_at;
        int frames = 0, after = 0;
        for (; frames < limit && after < 60; ++frames) {
            if (enemies().empty()) ++after;
            p->HP = p->HP_Max;  // the outcome is not in question, only the moves
            eng::Instance* skull_a = nullptr;
            for (parent_Enemigo* e : enemies())
                if (eng::eq(e->ID, 58)) skull_a = e;
            if (skull_a && frames < 60) {
                const double before = eng::point_distance(p->x, p->y, skull_a->x, skull_a->y);
                frame();
                if (eng::point_distance(p->x, p->y, skull_a->x, skull_a->y) < before - 0.3) seen.add("pull");
            } else {
                frame(aim(*p));
            }
            note(shots_seen, born_seen, last_at);
        }
        return frames;
    }

    void note(std::set<double>& shots_seen, std::set<double>& born_seen,
              std::map<double, std::pair<double, double>>& last_at) {
        eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& s) {
            if (!shots_seen.insert(s.id).second) return;
            if (s.sprite_index == spr::sprSkeletonMageProjectile && eng::truthy(s.follow)) seen.add("bolt");
            if (s.sprite_index == spr::sprThrowableSkull && eng::eq(s.DirectionSpeed, 2)) seen.add("skulls");
            if (s.sprite_index == spr::sprFireball2) seen.add("fireball");
        });
        for (parent_Enemigo* e : enemies()) {
            auto it = last_at.find(e->id);
            if (it != last_at.end() &&
                (eng::eq(e->AI, obj::obj_MageSkeleton) || eng::eq(e->AI, obj::obj_Summoner)) &&
                eng::point_distance(e->x, e->y, it->second.first, it->second.second) > 16)
                seen.add("teleport");
            last_at[e->id] = {e->x, e->y};
            if (!born_seen.insert(e->id).second) continue;
            if (e->xscale < 0.5 && eng::eq(e->ID, 0)) seen.add("skeleton called");
            if (e->xscale < 0.5 && eng::eq(e->ID, 35)) seen.add("black skeleton called");
            if (eng::eq(e->ID, 6)) seen.add("mini medusa");
            if (eng::eq(e->ID, 18)) seen.add("little slime");
            if (auto* m = eng::as<obj_Mitosis>(e); m && eng::eq(m->Crecer, 1)) seen.add("split");
            if (eng::eq(e->ID, 16) && seen.moves.count("split")) seen.add("regrowth");
        }
        if (eng::instance_exists(obj::obj_Enemy_Laser)) seen.add("laser burst");
        if (eng::instance_exists(obj::obj_Enemy_ClockStop)) seen.add("clock stop");
        if (eng::instance_exists(obj::objBombExplosion)) seen.add("explosion");
        eng::with<fx_Sprite>([&](fx_Sprite& f) {
            if (f.sprite_index == spr::sprEnemyFlame) seen.add("flames");
        });
        eng::with<control_Ambiental>([&](control_Ambiental& a) {
            obj_Jugador* p = player();
            eng::Instance* s = p ? eng::instance_nearest(p->x, p->y, obj::obj_Shadow_Spawn) : nullptr;
            if (s && eng::point_distance(p->x, p->y, s->x, s->y) < 48 && a.Alpha2 > 0.5) seen.add("darkness");
        });
    }

    Seen seen;
    int beat = 0;
};

TEST_F(CastersFlyersRun, EveryTypeMakesItsMovesInRealFights) {
    // The floors' own lists: a Delta floor (type 3) and a Gamma floor (type 5) draw bats, mages and
    // bouncers among their kinds.
    for (double type : {3.0, 5.0}) {
        std::multiset<double> kinds = enter(type, "");
        EXPECT_FALSE(kinds.empty());
        fight(60 * 60);
    }
    // Rooms whose lists name the seven types.
    const char* lists[] = {"9|24|57|60|", "23|49|", "2|5|71|", "58|59|", "55|56|", "16|", "14|"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        std::multiset<double> kinds = enter(4, list);
        EXPECT_FALSE(kinds.empty());
        const int frames = fight(60 * 90);
        // The room's own kinds all fall; what they called or let out may still stand at the end (a crowd of
        // the summoners' Skeletons can pin the scripted player to a wall).
        for (parent_Enemigo* e : enemies()) {
            EXPECT_TRUE(eng::eq(e->ID, 0) || eng::eq(e->ID, 35) || eng::eq(e->ID, 18) || eng::eq(e->ID, 1))
                << "id " << e->ID << " still stands after " << frames << " frames";
        }
        if (std::string(list) != "23|49|") {
            EXPECT_TRUE(enemies().empty()) << "after " << frames << " frames";
        }
    }
    for (const char* move : {"bolt", "skulls", "fireball", "skeleton called", "black skeleton called",
                             "teleport", "mini medusa", "little slime", "laser burst", "flames", "pull",
                             "clock stop", "explosion", "split", "regrowth", "darkness"})
        EXPECT_TRUE(seen.moves.count(move)) << move;
}

// A picture of a fight among casters and flyers, two and a half seconds in.
TEST_F(CastersFlyersRun, ScreenshotOfAFight) {
    eng::gfx::install(*w);
    enter(4, "23|57|5|58|59|55|16|9|");
    eng::gfx::set_raster(true);
    obj_Jugador* p = player();
    for (int k = 0; k < 150; ++k) frame(aim(*p));
    const std::string path = (dir / "casters_flyers_room.png").string();
    ASSERT_TRUE(eng::gfx::save_screenshot(path));
    eng::gfx::set_raster(false);
    shots::expect_painted(path);
}

}  // namespace
