// The jumping bosses and the Great Papasa in a whole boss rush: the game boots with the rush unlocked in the
// save file, the rush is entered from the mode select and the character select, and the Blue Slime, the Mad
// Slime and the Papasa are called from the pedestal in their places of the rush order (the next index set
// as a developer would) and fought with scripted fire. Each shows its own moves, a pause does what it
// should, and the same seed gives the same checksum twice.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "bosses/jump_boss.hpp"
#include "bosses/objJefeGreatPapasa.hpp"
#include "bosses/parent_Jefe.hpp"
#include "core/globals.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/register_arenas.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_rooms.hpp"
#include "game.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/boss_rush.hpp"

namespace {

using namespace game;

// What one fight showed.
struct Seen {
    bool called = false, beaten = false;
    bool high = false, landed = false;  // Altura above 2, then back on the ground
    std::set<double> calls;             // ids of the enemies that came during the fight
    int singles = 0, crosses = 0, teleports = 0;
    bool pause_held = true;  // what the pause must stop stayed still
    int frames = 0;          // of the fight, from the pedestal to the last enemy beaten
};

class JumpRush : public bossrush::RushRun {
protected:
    // From the boot to the rush arena through the mode select and the character select.
    void enter_rush() {
        RushRun::enter_rush();
        // The fights are the bosses': the reward pedestal goes, so that no item the script walks over between
        // the fights changes the player's fire.
        eng::with(obj::obj_Cofre_BossRush, [](eng::Instance& r) { eng::instance_destroy(r); });
    }

    // The rush's next boss set to index `at` (a developer's shortcut), called from the pedestal and fought
    // from 40 px to its side with the player's own fire; one paused stretch early in the fight.
    Seen fight(int at, double id) {
        Seen s;
        rush().current_boss = at;
        std::set<eng::InstanceId> known;
        for (eng::Instance* i : eng::world().list(obj::parent_Enemigo)) known.insert(i->id);
        eng::InstanceId fire_seen = 0;
        for (eng::Instance* i : eng::world().list(obj::obj_Jefe_Fuego))
            fire_seen = std::max(fire_seen, i->id);
        parent_Jefe* boss = nullptr;
        eng::InstanceId boss_id = eng::noone;  // the boss is read only while this id lives
        for (int n = 0; n < 60 * 240; ++n) {
            obj_Jugador* p = player();
            if (!p) break;
            p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;  // the script fights on through every touch
            if (!boss) {
                boss = call_from_pedestal(id);
                if (boss) {
                    s.called = true;
                    boss_id = boss->id;
                    known.insert(boss_id);
                }
                continue;
            }
            if (!eng::instance_exists(boss_id)) {
                if (fire_at_what_is_left()) continue;
                s.beaten = true;
                s.frames = n;
                break;
            }
            const double bx = boss->x, by = boss->y,
                         d = (eng::as<objJefeGreatPapasa>(boss) != nullptr)
                                 ? static_cast<objJefeGreatPapasa*>(boss)->D
                                 : 0;
            if (n == 400) {
                // A paused stretch: the jumpers' steps and the Papasa's step hold; the engine's motion and
                // the alarms go on.
                global.Pausado = 1;
                auto* j = dynamic_cast<JumpBoss*>(boss);
                const double v = j ? j->Velocidad : 0, alt = boss->Altura;
                for (int k = 0; k < 45; ++k) step();
                global.Pausado = 0;
                if (!eng::instance_exists(boss_id)) continue;
                if (j && (!eng::eq(j->Velocidad, v) || !eng::eq(boss->Altura, alt))) s.pause_held = false;
                if (auto* pa = eng::as<objJefeGreatPapasa>(boss); pa && !eng::eq(pa->D, d))
                    s.pause_held = false;
                continue;
            }
            const bool from_left = bx > 320;
            put_player(bx + (from_left ? -40 : 40), by - 6);
            step(false, n % 4 != 0 ? (from_left ? eng::vk::right : eng::vk::left) : -1);
            if (!eng::instance_exists(boss_id)) continue;
            if (boss->Altura > 2) s.high = true;
            if (s.high && boss->Altura == 0) s.landed = true;
            if (!eng::eq(boss->x, bx) || !eng::eq(boss->y, by))
                if ((eng::as<objJefeGreatPapasa>(boss) != nullptr) &&
                    eng::point_distance(bx, by, boss->x, boss->y) > 6)
                    ++s.teleports;
            int fire = 0;
            for (eng::Instance* i : eng::world().list(obj::obj_Jefe_Fuego))
                if (i->id > fire_seen) {
                    ++fire;
                    fire_seen = std::max(fire_seen, i->id);
                }
            if (fire == 1) ++s.singles;
            if (fire == 4) ++s.crosses;
            for (eng::Instance* i : eng::world().list(obj::parent_Enemigo))
                if (known.insert(i->id).second) s.calls.insert(static_cast<parent_Enemigo*>(i)->ID);
        }
        return s;
    }
};

TEST_F(JumpRush, TheBlueAndMadSlimesAndThePapasaFightTheirOwnWay) {
    auto play = [&] {
        enter_rush();
        EXPECT_EQ(control_BossRush::kOrder[0], 0);
        EXPECT_EQ(control_BossRush::kOrder[28], 14);
        EXPECT_EQ(control_BossRush::kOrder[29], 15);
        const Seen blue = fight(0, 0);
        EXPECT_TRUE(blue.called && blue.beaten);
        EXPECT_TRUE(blue.high && blue.landed) << "the Blue Slime's jumps leave the ground and land";
        EXPECT_TRUE(blue.calls.count(3) + blue.calls.count(4) > 0) << "it called its slimes";
        EXPECT_TRUE(blue.pause_held);
        const Seen mad = fight(28, 14);
        EXPECT_TRUE(mad.called && mad.beaten);
        EXPECT_TRUE(mad.high && mad.landed);
        EXPECT_EQ(mad.calls.count(18), 1u) << "a Little Slime with its jumps";
        EXPECT_TRUE(mad.pause_held);
        const Seen papasa = fight(29, 15);
        EXPECT_TRUE(papasa.called && papasa.beaten);
        EXPECT_GT(papasa.singles, 5);
        EXPECT_GT(papasa.crosses, 5);
        EXPECT_GE(papasa.teleports, 1);
        EXPECT_FALSE(papasa.high);
        EXPECT_TRUE(papasa.pause_held);
        return w->checksum();
    };
    play_twice("tower_jump_rush", 5, play);
}

}  // namespace
