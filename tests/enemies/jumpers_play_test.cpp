// The jumping enemies and the mimic in real play: developer runs started on floor types whose enemy lists
// hold them (the stomp slimes and the Slime Jockey on types 2 to 11, the Mimic on type 14), every fight room
// fought with scripted fire. Whatever the run meets is watched: jumps that leave the ground and land with
// their dust, the blood trails, the hops, the Magic Sword, the Mimics woken by a shot and by the player's
// approach, and their bites.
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
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/enemy_jumper.hpp"
#include "enemies/obj_Conejo.hpp"
#include "enemies/obj_Mimic.hpp"
#include "enemies/obj_StompSlime.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/floor_fights.hpp"

namespace {

using namespace game;

// What one jumper was seen doing.
struct Track {
    bool up = false;    // in a jump last frame
    double fase = -1;   // a Mimic's Fase last frame
    std::string woken;  // a Mimic's way of waking: "a shot" or "the approach"
    int sprite = -1;    // its sprite last frame
};

class JumpersInPlay : public floorfights::FloorFights {
protected:
    void SetUp() override { make_developer_run("tower_jumpers_play", 37); }

    // The player's aim: the nearest enemy. For the first kHoldFire frames of a room it keeps 60 px away, so
    // that the room's enemies show their moves; then it walks toward it until 50 px off and fires along the
    // axis the enemy is farther off on, a new press every fourth frame. In every other room a sleeping
    // Mimic is walked up to without a shot, so that it wakes by the approach.
    eng::RawInput script(const obj_Jugador& p, int frame_in_room) {
        eng::RawInput raw;
        ++beat;
        auto* e = eng::as<parent_Enemigo>(eng::instance_nearest(p.x, p.y, obj::parent_Enemigo));
        if (!e) return raw;
        auto* m = eng::as<obj_Mimic>(e);
        const bool approach = m && eng::eq(m->Fase, 0) && room_number % 2 == 1;
        const double dx = e->x - p.x, dy = e->y - p.y, dist = std::hypot(dx, dy);
        const bool hold = frame_in_room < kHoldFire && !approach;
        const double way = approach ? 1 : hold ? (dist < 60 ? -1 : 0) : (dist > 50 ? 1 : 0);
        if (way * dx > 2) raw.key_down[eng::vk::key('D')] = true;
        if (way * dx < -2) raw.key_down[eng::vk::key('A')] = true;
        if (way * dy > 2) raw.key_down[eng::vk::key('S')] = true;
        if (way * dy < -2) raw.key_down[eng::vk::key('W')] = true;
        if (hold || approach) return raw;
        const int fire = std::abs(dx) > std::abs(dy) ? (dx > 0 ? eng::vk::right : eng::vk::left)
                                                     : (dy > 0 ? eng::vk::down : eng::vk::up);
        if (beat % 4 != 0) raw.key_down[fire] = true;
        return raw;
    }

    void watch() {
        for (parent_Enemigo* e : enemies()) {
            auto* j = dynamic_cast<EnemyJumper*>(e);
            if (!j) continue;
            kinds.insert(e->ID);
            Track& t = tracks[e->id];
            const std::string who = eng::as<obj_Mimic>(e)    ? "mimic"
                                    : eng::as<obj_Conejo>(e) ? "rabbit"
                                                             : "stomp slime";
            if (j->Altura > 2) moves.insert(who + " in the air");
            if (t.up && !j->airborne()) {
                moves.insert(who + " lands");
                if (who == "stomp slime") {
                    bool dust = false;
                    eng::with<fx_Sprite>([&](fx_Sprite& f) {
                        dust |= f.sprite_index == spr::sprJumperDust &&
                                eng::point_distance(f.x, f.y, j->x, j->y) < 8;
                    });
                    if (dust) moves.insert("landing dust");
                }
                if (eng::eq(e->ID, 72)) ++jockey_hops;
            }
            if (eng::eq(e->ID, 73) && j->Altura > 2) moves.insert("magic sword jumps");
            t.up = j->airborne();
            if (auto* m = eng::as<obj_Mimic>(e)) {
                if (eng::eq(t.fase, 0) && eng::eq(m->Fase, 1)) {
                    t.woken = m->HP < m->Max_HP ? "a shot" : "the approach";
                    moves.insert("mimic woken by " + t.woken);
                }
                if (eng::eq(m->Fase, 0) && m->IDT >= 0) moves.insert("sleeping mimic's icon");
                if (m->sprite_index == spr::spr_Cofre_Mimic_Treasure_Comiendo &&
                    t.sprite != spr::spr_Cofre_Mimic_Treasure_Comiendo && !t.woken.empty())
                    moves.insert("mimic woken by " + t.woken + " bites");
                t.fase = m->Fase;
                t.sprite = m->sprite_index;
            }
        }
        // The trail's splats settle into the room's floor decals a frame after they are made: a splat of a
        // jumper's blood colour beside it.
        if (control_floorDetails* fd = eng::instance_find<control_floorDetails>(0))
            for (size_t k = 0; k < fd->floorSprite.size(); ++k) {
                if (!eng::eq(fd->floorSprite[k], spr::sprBlood)) continue;
                for (parent_Enemigo* e : enemies())
                    if (dynamic_cast<EnemyJumper*>(e) && eng::eq(fd->floorColor[k], e->Color_Sangre) &&
                        eng::point_distance(fd->floorX[k], fd->floorY[k], e->x, e->y) < 12)
                        moves.insert("blood trails");
            }
    }

    // The fight rooms of the floor now generated, nearest first, each for up to kFramesPerRoom frames, or
    // a few seconds after its last jumper is down.
    void fight_the_floor(int rooms) {
        FloorFights::fight_the_floor(rooms, [&] {
            ++room_number;
            auto jumpers_left = [&] {
                for (parent_Enemigo* e : enemies())
                    if (dynamic_cast<EnemyJumper*>(e)) return true;
                return false;
            };
            obj_Jugador* p = player();
            int gone_at = -1;
            for (int f = 0; f < kFramesPerRoom && !enemies().empty(); ++f) {
                p->HP = p->HP_Max;
                frame(script(*p, f));
                watch();
                if (gone_at < 0 && !jumpers_left()) gone_at = f;
                if (gone_at >= 0 && f - gone_at > kFramesAfterTheJumpers) break;
            }
        });
    }

    static constexpr int kFramesPerRoom = 60 * 40;
    static constexpr int kFramesAfterTheJumpers = 60 * 2;
    static constexpr int kHoldFire = 60 * 6;
    int beat = 0, room_number = 0, jockey_hops = 0;
    std::set<std::string> moves;
    std::set<double> kinds;
    std::map<eng::InstanceId, Track> tracks;
};

TEST_F(JumpersInPlay, TheirMovesOnTheirFloors) {
    w->start(rm::room_Logo);
    for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    global.Quality = 0;
    for (double type : {2.0, 6.0, 10.0}) {
        SCOPED_TRACE(type);
        start_floor(type);
        fight_the_floor(5);
    }
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        start_floor(14);
        fight_the_floor(6);
    }
    std::string met, seen;
    for (double id : kinds) met += eng::string(id) + " ";
    for (const std::string& m : moves) seen += m + ", ";
    std::printf("met: %s\nseen: %s\njockey hops: %d\n", met.c_str(), seen.c_str(), jockey_hops);
    for (double id : {3.0, 34.0, 72.0, 15.0}) EXPECT_TRUE(kinds.count(id)) << "never met: " << id;
    for (const char* move :
         {"stomp slime in the air", "stomp slime lands", "landing dust", "rabbit in the air", "rabbit lands",
          "mimic in the air", "mimic lands", "blood trails", "sleeping mimic's icon", "mimic woken by a shot",
          "mimic woken by the approach", "mimic woken by a shot bites", "mimic woken by the approach bites"})
        EXPECT_TRUE(moves.count(move)) << "never seen: " << move;
    EXPECT_GE(jockey_hops, 10);
}

}  // namespace
