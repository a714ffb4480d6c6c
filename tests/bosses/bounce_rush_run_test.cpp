// The bouncing and snake bosses in a whole boss rush: the game boots with the rush unlocked in the save
// file, the rush is entered from the mode select and the character select, and the Orange Slime, the Big
// Snake, the Eater Slime and the Snow Slime are called from the pedestal in their places of the rush order
// (the next index set as a developer would) and fought with scripted fire. Each shows its own moves, and the
// same seed gives the same checksum twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bosses/bounce_boss.hpp"
#include "bosses/objJefeBigsnake.hpp"
#include "bosses/objJefeBigsnakePart.hpp"
#include "bosses/objJefeEaterslime.hpp"
#include "bosses/parent_Jefe.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/register_arenas.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_rooms.hpp"
#include "game.hpp"
#include "items/parent_Bullet.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/boss_rush.hpp"

namespace {

using namespace game;

// What one fight showed.
struct Seen {
    bool called = false, beaten = false;
    std::set<eng::InstanceId> bodies;   // every body of the boss (the Orange Slime's splits)
    double pet_kills = 0;               // added to the boss's pet counter
    double smallest = 10, largest = 0;  // sizes of the bodies
    bool harmless_split = false;        // a split body with no contact damage
    int cuts = 0;             // Big Snake segments lost while the head lived, the ones behind them included
    bool body_kept = true;    // the Eater kept all six segments while its head lived
    bool chain_whole = true;  // every segment's leader lived, a step after any cut
    int swallowed = 0;        // shots that ended on an Eater segment
    int bounces = 0;          // turns of the Eater's velocity
    int frames = 0;
};

class BounceRush : public bossrush::RushRun {
protected:
    std::vector<objJefeBigsnakePart*> segments() {
        std::vector<objJefeBigsnakePart*> out;
        for (eng::Instance* i : eng::world().list(obj::objJefeBigsnakePart))
            out.push_back(static_cast<objJefeBigsnakePart*>(i));
        return out;
    }

    // The rush's next boss set to index `at`, called from the pedestal and fought from 40 px to the side of
    // a target with the player's own fire: the Big Snake's third segment while it has one, else the boss,
    // then whatever enemy is left.
    Seen fight(int at, double id, double pet) {
        Seen s;
        rush().current_boss = at;
        const double kills = save_read_pet_kills(pet);
        parent_Jefe* boss = nullptr;
        eng::InstanceId boss_id = eng::noone;
        double last_h = 0, last_v = 0;
        for (int n = 0; n < 60 * 300; ++n) {
            obj_Jugador* p = player();
            if (!p) break;
            p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            if (!boss) {
                boss = call_from_pedestal(id);
                if (boss) {
                    s.called = true;
                    boss_id = boss->id;
                }
                continue;
            }
            for (parent_Jefe* b : bosses())
                if (auto* o = dynamic_cast<BounceBoss*>(b)) {
                    s.bodies.insert(o->id);
                    s.smallest = std::min(s.smallest, double(o->image_xscale));
                    s.largest = std::max(s.largest, double(o->image_xscale));
                    if (o->Fuerza <= 0) s.harmless_split = true;
                }
            const bool head_lives = eng::instance_exists(boss_id);
            if (eng::instance_number(obj::parent_Enemigo) == 0) {
                s.beaten = true;
                s.frames = n;
                break;
            }
            std::vector<objJefeBigsnakePart*> body = segments();
            eng::Instance* target = head_lives ? static_cast<eng::Instance*>(boss)
                                               : eng::instance_nearest(320, 180, obj::parent_Enemigo);
            if (head_lives && eng::as<objJefeBigsnake>(boss) && body.size() >= 3) target = body[2];
            const double tx = target->x, ty = target->y;
            // Shots in touch with an Eater segment this frame, to see which end there.
            std::vector<eng::InstanceId> near;
            if (head_lives && eng::as<objJefeEaterslime>(boss))
                for (eng::Instance* b : eng::world().list(obj::parent_Bullet))
                    if (b->place_meeting(b->x, b->y, obj::objJefeBigsnakePart) &&
                        !b->place_meeting(b->x, b->y, boss->object_index))
                        near.push_back(b->id);
            const bool from_left = tx > 320;
            // Inside the walls of the rush arena ([156, 468) x [84, 252)): the Big Snake's head crosses them.
            put_player(std::clamp(tx + (from_left ? -40 : 40), 170.0, 454.0),
                       std::clamp(ty - 6, 100.0, 240.0));
            step(false, n % 4 != 0 ? (from_left ? eng::vk::right : eng::vk::left) : -1);
            if (!head_lives || !eng::instance_exists(boss_id)) continue;
            const size_t left = segments().size();
            if (auto* eater = eng::as<objJefeEaterslime>(boss)) {
                if (left != 6) s.body_kept = false;
                for (eng::InstanceId b : near)
                    if (!eng::instance_exists(b)) ++s.swallowed;
                if (n > 0 &&
                    ((last_h != 0 && eater->hSpeed != last_h) || (last_v != 0 && eater->vSpeed != last_v)))
                    ++s.bounces;
                last_h = eater->hSpeed;
                last_v = eater->vSpeed;
            } else if (left < body.size()) {
                s.cuts += int(body.size() - left);
                step();  // a step later, what trailed behind a cut is gone and the rest still hangs together
                for (objJefeBigsnakePart* seg : segments())
                    if (!eng::instance_exists(seg->Parent)) s.chain_whole = false;
            }
        }
        s.pet_kills = save_read_pet_kills(pet) - kills;
        return s;
    }
};

TEST_F(BounceRush, TheBouncingAndSnakeBossesFightTheirOwnWay) {
    auto play = [&] {
        enter_rush();
        EXPECT_EQ(control_BossRush::kOrder[3], 3);
        EXPECT_EQ(control_BossRush::kOrder[18], 25);
        EXPECT_EQ(control_BossRush::kOrder[19], 26);
        EXPECT_EQ(control_BossRush::kOrder[20], 27);
        const Seen orange = fight(3, 3, 26);
        EXPECT_TRUE(orange.called && orange.beaten);
        EXPECT_EQ(orange.bodies.size(), 63u) << "split down to the last bodies";
        EXPECT_EQ(orange.pet_kills, 63) << "the pet counter counts every body";
        EXPECT_NEAR(orange.largest, 1.0, 1e-9);
        EXPECT_NEAR(orange.smallest, 0.5, 1e-9);
        EXPECT_FALSE(orange.harmless_split);
        const Seen snake = fight(18, 25, 53);
        EXPECT_TRUE(snake.called && snake.beaten);
        EXPECT_GE(snake.cuts, 4) << "the third segment cut, and the three behind it with it";
        EXPECT_TRUE(snake.chain_whole);
        const Seen eater = fight(19, 26, 54);
        EXPECT_TRUE(eater.called && eater.beaten);
        EXPECT_TRUE(eater.body_kept) << "shots never cut the Eater's body";
        EXPECT_GT(eater.swallowed, 0);
        EXPECT_GT(eater.bounces, 0);
        const Seen snow = fight(20, 27, 76);
        EXPECT_TRUE(snow.called && snow.beaten);
        EXPECT_NEAR(snow.smallest, 0.1, 0.01);
        EXPECT_GT(snow.largest, snow.smallest + 0.2) << "it grew while it fought";
        EXPECT_EQ(snow.bodies.size(), 1u);
        return w->checksum();
    };
    play_twice("tower_bounce_rush", 7, play);
}

}  // namespace
