// The slime-bodied enemies and the snake in real play: developer runs started on floor types whose enemy
// lists hold them, every fight room fought with scripted fire, and an arcade run at a round that sends
// Chain Slimes. Whatever the run meets is watched: the action slimes' flames, crosses, lasers, clock-stops,
// spikes, bones and swords, the dashes, the skulls thrown and caught, the chain balls, the releases and
// splits at death and the Mummy Slime's remains.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets.hpp"
#include "core/boot.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Arcade.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/obj_ActionSlime.hpp"
#include "enemies/obj_ChainSlime.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_Slime.hpp"
#include "enemies/obj_Snake.hpp"
#include "enemies/obj_Tomahawk.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "enemies/slime_body.hpp"
#include "engine/core/api.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/floor_fights.hpp"

namespace {

using namespace game;

// What the run has shown, by name.
struct Seen {
    std::set<std::string> moves;
    std::set<double> kinds;                 // the ids of these types met
    std::map<eng::InstanceId, bool> threw;  // throwers whose skull is away
    std::set<eng::InstanceId> known;        // enemies already looked at
    std::map<eng::InstanceId, double> ids;  // the id of every enemy looked at
};

class SlimesInPlay : public floorfights::FloorFights {
protected:
    void SetUp() override { make_developer_run("tower_slimes_play", 21); }

    // The player's aim: a Priestslime while one lives (it shields the others from shots), else the nearest
    // enemy. For the first kHoldFire frames of a room it only keeps 60 px away from it, so that the room's
    // enemies show their moves; then it walks toward it until 50 px off and fires along the axis the enemy
    // is farther off on, a new press every fourth frame.
    eng::RawInput script(const obj_Jugador& p, int frame_in_room) {
        eng::RawInput raw;
        ++beat;
        eng::Instance* e = nullptr;
        for (parent_Enemigo* o : enemies())
            if (eng::eq(o->ID, 54)) e = o;
        if (!e) e = eng::instance_nearest(p.x, p.y, obj::parent_Enemigo);
        if (!e) return raw;
        const double dx = e->x - p.x, dy = e->y - p.y, dist = std::hypot(dx, dy);
        const bool hold = frame_in_room < kHoldFire;
        const double way = hold ? (dist < 60 ? -1 : 0) : (dist > 50 ? 1 : 0);
        if (way * dx > 4) raw.key_down[eng::vk::key('D')] = true;
        if (way * dx < -4) raw.key_down[eng::vk::key('A')] = true;
        if (way * dy > 4) raw.key_down[eng::vk::key('S')] = true;
        if (way * dy < -4) raw.key_down[eng::vk::key('W')] = true;
        if (hold) return raw;
        const int fire = std::abs(dx) > std::abs(dy) ? (dx > 0 ? eng::vk::right : eng::vk::left)
                                                     : (dy > 0 ? eng::vk::down : eng::vk::up);
        if (beat % 4 != 0) raw.key_down[fire] = true;
        return raw;
    }

    void watch() {
        eng::with<obj_Jefe_Fuego>([&](obj_Jefe_Fuego& f) {
            if (eng::eq(f.Velocidad, 0) && f.life > 0) seen.moves.insert("flames");
        });
        eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& f) {
            if (f.sprite_index == spr::sprFireball1) seen.moves.insert("fireballs");
            if (f.sprite_index == spr::sprDinoslimeSpike) seen.moves.insert("spikes");
            if (f.sprite_index == spr::sprBone) seen.moves.insert("bones");
            if (f.sprite_index == spr::sprBulletSword) seen.moves.insert("swords");
        });
        eng::with<obj_Enemy_Laser>([&](obj_Enemy_Laser& l) {
            if (eng::as<obj_ActionSlime>(eng::resolve(l.Parent))) seen.moves.insert("lasers");
        });
        if (eng::instance_exists(obj::obj_Enemy_ClockStop)) seen.moves.insert("clock-stops");
        if (eng::instance_exists(obj::objEnemigoMummyLeftover)) seen.moves.insert("mummy remains");
        eng::with<obj_ChainSlimeChainBall>([&](obj_ChainSlimeChainBall& b) {
            if (eng::as<obj_ChainSlime>(eng::resolve(b.parent))) seen.moves.insert("chain balls");
        });
        std::vector<eng::InstanceId> before_ids;
        for (parent_Enemigo* e : enemies()) {
            const double ai = double(e->object_index);
            if (eng::eq(ai, obj::obj_Slime) || eng::eq(ai, obj::obj_ActionSlime) ||
                eng::eq(ai, obj::obj_ChainSlime) || eng::eq(ai, obj::obj_Tomahawk) ||
                eng::eq(ai, obj::obj_Hardmahawk) || eng::eq(ai, obj::obj_Snake))
                seen.kinds.insert(e->ID);
            if (auto* s = eng::as<obj_Slime>(e); s && s->charging > 0) seen.moves.insert("dashes");
            if (auto* t = dynamic_cast<obj_Tomahawk*>(e)) {
                if (eng::eq(t->hasSkull, 0)) {
                    seen.moves.insert("skulls thrown");
                    seen.threw[t->id] = true;
                } else if (seen.threw[t->id]) {
                    seen.moves.insert("skulls caught");
                }
            }
            if (!seen.known.count(e->id)) {
                seen.known.insert(e->id);
                seen.ids[e->id] = e->ID;
                if (eng::eq(e->no_drops, 1)) {
                    // A drop-less newcomer where a splitting or releasing kind just died.
                    for (const auto& [gone, id] : seen.ids) {
                        if (eng::resolve(double(gone))) continue;
                        if (eng::eq(id, 21) || eng::eq(id, 37)) seen.moves.insert("splits");
                        if (eng::eq(id, 10) || eng::eq(id, 36)) seen.moves.insert("releases");
                    }
                }
            }
        }
    }

    // Every fight room of the floor now generated, nearest first, each for up to kFramesPerRoom frames.
    void fight_the_floor(int rooms) {
        FloorFights::fight_the_floor(rooms, [&] {
            // The room counts as won once the slime-bodied kinds and the snakes are down: the casters' calls
            // and the kinds still walking like the skeleton may hold out longer, so the fight goes on for
            // only a few seconds after the last slime.
            auto slimes_left = [&] {
                for (parent_Enemigo* e : enemies())
                    if (dynamic_cast<SlimeBody*>(e) || dynamic_cast<obj_Snake*>(e)) return true;
                return false;
            };
            obj_Jugador* p = player();
            int slimes_gone_at = -1;
            for (int f = 0; f < kFramesPerRoom && !enemies().empty(); ++f) {
                p->HP = p->HP_Max;
                frame(script(*p, f));
                watch();
                if (slimes_gone_at < 0 && !slimes_left()) slimes_gone_at = f;
                if (slimes_gone_at >= 0 && f - slimes_gone_at > kFramesAfterTheSlimes) break;
            }
            if (!slimes_left()) ++cleared;
        });
    }

    static constexpr int kFramesPerRoom = 60 * 60;
    static constexpr int kFramesAfterTheSlimes = 60 * 5;
    static constexpr int kHoldFire = 60 * 8;
    int beat = 0;
    int cleared = 0;
    Seen seen;
};

TEST_F(SlimesInPlay, TheirMovesInTheFightRoomsOfTheirFloors) {
    w->start(rm::room_Logo);
    for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    global.Quality = 0;
    for (double type : {1.0, 6.0, 7.0, 8.0, 9.0, 10.0}) {
        SCOPED_TRACE(type);
        start_floor(type);
        ASSERT_FALSE(HasFatalFailure());
        fight_the_floor(8);
    }
    for (const char* move :
         {"flames", "fireballs", "lasers", "clock-stops", "spikes", "bones", "swords", "dashes",
          "skulls thrown", "skulls caught", "splits", "releases", "mummy remains"})
        EXPECT_TRUE(seen.moves.count(move)) << "never seen: " << move;
    std::string met;
    for (double id : seen.kinds) met += eng::string(id) + " ";
    EXPECT_GE(seen.kinds.size(), 20u) << "met: " << met;
    // In most rooms the slimes fall to scripted fire within the minute.
    EXPECT_GE(cleared * 10, rooms_fought * 7) << cleared << " of " << rooms_fought;
    std::string moves;
    for (const std::string& m : seen.moves) moves += m + ", ";
    std::printf("met: %s\nseen: %s\n", met.c_str(), moves.c_str());
}

// The arcade from round 38 on: the rounds that send Chain Slimes, each with its ball.
TEST_F(SlimesInPlay, ChainSlimesInTheArcade) {
    w->start(rm::room_Logo);
    for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
    new_game();
    global.Modo_Juego = "Arcade";
    global.Quality = 0;
    eng::room_goto(rm::init_Game);
    w->settle();
    for (int k = 0; k < 60 && eng::room() != rm::room_Arcade; ++k) frame();
    ASSERT_EQ(eng::room(), rm::room_Arcade);
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(p, nullptr);
    d->Ronda = 37;  // the developer's shortcut to a late round
    auto* pedestal = eng::as<control_Arcade>(eng::instance_find(obj::control_Arcade, 0));
    ASSERT_NE(pedestal, nullptr);
    for (int f = 0; f < 60 * 180 && !seen.moves.count("chain balls"); ++f) {
        p->HP = p->HP_Max;
        if (!eng::instance_exists(obj::parent_Enemigo) && eng::eq(pedestal->ronda_activa, 0)) {
            p->x = pedestal->x;
            p->y = pedestal->y;
            frame();
        } else {
            frame(script(*p, kHoldFire));
        }
        watch();
    }
    EXPECT_TRUE(seen.moves.count("chain balls"));
    EXPECT_TRUE(seen.kinds.count(25));
    EXPECT_GE(d->Ronda, 38);
}

}  // namespace
