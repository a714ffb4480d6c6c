// The phase-timer bosses in whole runs. The boss rush: the game boots with the rush unlocked in the save
// file, the rush is entered from the mode select and the character select, and the seven members of the
// rush order are called from the pedestal (the next index set as a developer would) and fought with the
// player's own fire, each showing its own moves; the same seed gives the same checksum twice. The Gang: the
// floor boss of a seeded developer run (its boss id set as a developer would), whose members come once,
// whose return shots from the player's hits on them hurt it, and whose death clears the room.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "assets.hpp"
#include "bosses/objJefeBulbslimeLazer.hpp"
#include "bosses/objJefeGangslimeShoot.hpp"
#include "bosses/phase_boss.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/register_arenas.hpp"
#include "enemies/objBossSpikeTrail.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_rooms.hpp"
#include "game.hpp"
#include "loot/objBomb.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/boss_rush.hpp"

namespace {

using namespace game;

// What one fight showed.
struct Seen {
    bool called = false, beaten = false;
    std::set<double> calls;  // ids of the enemies that came during the fight
    int rocks = 0, falling = 0, thrown_bombs = 0, exchanges = 0, moons = 0, bones = 0, red = 0, blue = 0,
        trails = 0;
    bool pointer = false, phase2 = false;
};

class PhaseRun : public bossrush::RushRun {
protected:
    // What came into the room since the last look.
    void look(Seen& s, std::set<eng::InstanceId>& known) {
        auto fresh = [&](eng::Instance* i) { return known.insert(i->id).second; };
        for (eng::Instance* i : eng::world().list(obj::parent_Enemigo))
            if (fresh(i)) s.calls.insert(static_cast<parent_Enemigo*>(i)->ID);
        for (eng::Instance* i : eng::world().list(obj::obj_MageSkeleton_Fireball))
            if (fresh(i)) {
                s.rocks += i->sprite_index == spr::sprJefeRockslimeRock;
                s.bones += i->sprite_index == spr::sprBigBone;
            }
        for (eng::Instance* i : eng::world().list(obj::objFallingRock)) s.falling += fresh(i);
        for (eng::Instance* i : eng::world().list(obj::objBomb))
            if (fresh(i) && std::abs(static_cast<objBomb*>(i)->hSpeed) > 1) ++s.thrown_bombs;
        for (eng::Instance* i : eng::world().list(obj::objJefePlanetSlimeMoon)) s.moons += fresh(i);
        for (eng::Instance* i : eng::world().list(obj::objJefeBulbslimeLazer))
            if (fresh(i)) (eng::eq(i->image_index, objJefeBulbslimeLazer::kRed) ? s.red : s.blue) += 1;
        for (eng::Instance* i : eng::world().list(obj::objBossSpikeTrail)) s.trails += fresh(i);
        if (eng::instance_exists(obj::objJefeBulbPointer)) s.pointer = true;
    }

    // The rush's next boss set to index `at`, called from the pedestal and fought from 40 px to its side;
    // the player holds its fire through the first two phases so that both show, and its other shots fell
    // the summons as they come.
    Seen fight(int at, double id) {
        Seen s;
        rush().current_boss = at;
        std::set<eng::InstanceId> known;
        for (eng::Instance* i : eng::world().list(obj::parent_Enemigo)) known.insert(i->id);
        PhaseBoss* boss = nullptr;
        eng::InstanceId boss_id = eng::noone;
        int fighting = 0;
        for (int n = 0; n < 60 * 240; ++n) {
            obj_Jugador* p = player();
            if (!p) break;
            p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            if (!boss) {
                boss = dynamic_cast<PhaseBoss*>(call_from_pedestal(id));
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
                break;
            }
            ++fighting;
            const double bx = boss->x, by = boss->y;
            const bool from_left = bx > 320;
            put_player(bx + (from_left ? -40 : 40), by - 6);
            const bool fire = fighting > 640 && n % 4 != 0;
            step(false, fire ? (from_left ? eng::vk::right : eng::vk::left) : -1);
            look(s, known);
            // The summons fall as the player's other shots would fell them (their deaths run in full);
            // the boss is fought.
            for (eng::Instance* e : eng::world().list(obj::parent_Enemigo))
                if (e->id != boss_id && e->alive()) eng::instance_destroy(e);
            if (!eng::instance_exists(boss_id)) continue;
            if (eng::eq(boss->phase, 2)) s.phase2 = true;
            // The Bomb Slime's exchange puts it where the player stood, 40 px away, in one frame.
            if (eng::point_distance(bx, by, boss->x, boss->y) > 20) ++s.exchanges;
        }
        if (!s.beaten) {
            std::string left;
            for (eng::Instance* i : eng::world().list(obj::parent_Enemigo))
                left += " " + eng::string(static_cast<parent_Enemigo*>(i)->ID) + "@" + eng::string(i->x) +
                        "," + eng::string(i->y) + " hp " + eng::string(static_cast<parent_Enemigo*>(i)->HP);
            ADD_FAILURE() << "boss " << id << " not beaten after " << fighting << " frames; left:" << left;
        }
        return s;
    }
};

TEST_F(PhaseRun, TheSevenRushMembersFightTheirOwnWay) {
    auto play = [&] {
        enter_rush();
        EXPECT_EQ(control_BossRush::kOrder[12], 17);
        EXPECT_EQ(control_BossRush::kOrder[23], 30);
        const Seen lode = fight(12, 17);
        EXPECT_TRUE(lode.called && lode.beaten && lode.phase2);
        EXPECT_EQ(lode.calls.count(30), 1u) << "Minilodes";
        const Seen rock = fight(13, 19);
        EXPECT_TRUE(rock.called && rock.beaten);
        EXPECT_GE(rock.rocks, 1);
        EXPECT_GE(rock.falling, 5);
        const Seen bomb = fight(14, 21);
        EXPECT_TRUE(bomb.called && bomb.beaten);
        EXPECT_GE(bomb.thrown_bombs, 1);
        EXPECT_GE(bomb.exchanges, 1) << "the place exchange";
        const Seen planet = fight(15, 22);
        EXPECT_TRUE(planet.called && planet.beaten);
        EXPECT_GE(planet.moons, 3);
        EXPECT_EQ(planet.calls.count(34), 1u) << "Planetoids";
        const Seen bulb = fight(16, 23);
        EXPECT_TRUE(bulb.called && bulb.beaten && bulb.pointer);
        EXPECT_GE(bulb.red, 1);
        EXPECT_GE(bulb.blue, 2);
        EXPECT_FALSE(eng::instance_exists(obj::objJefeBulbPointer)) << "the pointer goes with its boss";
        const Seen bone = fight(17, 24);
        EXPECT_TRUE(bone.called && bone.beaten);
        EXPECT_GE(bone.bones, 2);
        EXPECT_EQ(bone.calls.count(0), 1u) << "Skeletons";
        const Seen spider = fight(23, 30);
        EXPECT_TRUE(spider.called && spider.beaten);
        EXPECT_GE(spider.trails, 10);
        return w->checksum();
    };
    play_twice("tower_phase_rush", 5, play);
}

// The Gang as the floor boss of a seeded run: the player fires at its members only, and their return
// shots bring it down.
TEST_F(PhaseRun, TheGangAsTheFloorBoss) {
    LaunchOptions opt;
    opt.headless = true;
    opt.developer_run = true;
    make_game("tower_phase_gang", 11, opt);
    w->start(rm::room_Logo);
    for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    control_Dungeon* d = dungeon();
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (eng::eq(d->cell(i, j), CELL_BOSS)) {
                global.Posicion_i = i;
                global.Posicion_j = j;
            }
    d->Dungeon_Boss = 18;  // a developer's choice of the floor's boss
    w->room_goto(rm::room_Transicion_Jefe);
    w->settle();
    for (int k = 0; k < 600 && bosses().empty(); ++k) frame();
    ASSERT_EQ(bosses().size(), 1u);
    PhaseBoss* gang = dynamic_cast<PhaseBoss*>(bosses().front());
    ASSERT_NE(gang, nullptr);
    EXPECT_EQ(gang->object_index, obj::objJefeGangslime);
    const eng::InstanceId gang_id = gang->id;
    const double full = gang->HP;
    std::set<eng::InstanceId> members, shots;
    int shots_hit = 0;
    double hp = full;
    for (int n = 0; n < 60 * 300 && eng::instance_exists(gang_id); ++n) {
        obj_Jugador* p = player();
        ASSERT_NE(p, nullptr);
        p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        eng::RawInput raw;
        parent_Enemigo* target = nullptr;
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) {
            if (!eng::eq(e.IsBoss, 1)) {
                members.insert(e.id);
                if (!target) target = &e;
            }
        });
        if (target) {
            const bool left = target->x > 320;
            p->x = p->xprevious = target->x + (left ? -40 : 40);
            p->y = p->yprevious = target->y - 4;
            if (n % 3 != 0)
                raw.key_down[int(left ? p->tecla_Disparo_Derecha : p->tecla_Disparo_Izquierda)] = true;
        }
        frame(raw);
        eng::with<objJefeGangslimeShoot>([&](objJefeGangslimeShoot& s) { shots.insert(s.id); });
        if (eng::instance_exists(gang_id)) {
            if (gang->HP < hp) ++shots_hit;
            hp = gang->HP;
        }
    }
    EXPECT_FALSE(eng::instance_exists(gang_id)) << "the return shots brought The Gang down";
    EXPECT_EQ(members.size(), 3u) << "its members came once";
    EXPECT_GT(shots.size(), 3u);
    EXPECT_GT(shots_hit, 3);
    frame();
    EXPECT_EQ(eng::instance_number(obj::parent_Enemigo), 0) << "its death cleared the room";
}

}  // namespace
