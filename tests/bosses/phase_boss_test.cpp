// The phase-timer bosses and their companions: the phase counter's lengths and wraps, the spawn timer that
// carries over phase changes, the pet tests, the Bomb Slime's exchange and its retries, The Gang's single
// spawn and its return shots, the Rockslime's rocks, the Bulb Slime's bolts and pointers, the Spider
// Slime's trails, what goes on during a pause and with no player, the moon's path, the bolt's harmless
// first frame, and the mini-boss draw scale.
#include "bosses/phase_boss.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "boss_fixture.hpp"
#include "bosses/objJefeBombslime.hpp"
#include "bosses/objJefeBulbPointer.hpp"
#include "bosses/objJefeBulbslime.hpp"
#include "bosses/objJefeBulbslimeLazer.hpp"
#include "bosses/objJefeGangslime.hpp"
#include "bosses/objJefeGangslimeShoot.hpp"
#include "bosses/objJefeLodeslime.hpp"
#include "bosses/objJefePlanetSlimeMoon.hpp"
#include "bosses/obj_Jefe_SpiderSlime.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/fx_Sprite.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objBossSpikeTrail.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "loot/loot_art.hpp"
#include "loot/objBomb.hpp"
#include "player/inventory.hpp"

namespace {

using namespace game;
using eng::eq;

constexpr double kLode = 17, kGang = 18, kRock = 19, kBomb = 21, kPlanet = 22, kBulb = 23, kBone = 24,
                 kSpider = 30;

// The counter alone: the very first phase is one frame shorter than the later ones, and the wrap decides
// where the phase goes after its last (none: without bound; the Skeleton King's crawler: 3 back to 2).
TEST(PhaseTimer, FirstPhaseIsShorterAndTheWrapIsAParameter) {
    struct Case {
        const char* name;
        PhaseWrap wrap;
        double start;
        std::vector<double> phases;  // the phase after each change
    } cases[] = {
        {"1 and 2", {2, 1}, 1, {2, 1, 2, 1}},
        {"always 1", {1, 1}, 1, {1, 1, 1}},
        {"without bound", {}, 2, {3, 4, 5, 6}},
        {"3 back to 2", {3, 2}, 2, {3, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double phase = c.start, timer = 0;
        std::vector<double> seen;
        std::vector<int> lengths;
        int counted = 0;
        while (seen.size() < c.phases.size()) {
            ++counted;
            if (count_phase(phase, timer, 300, c.wrap)) {
                seen.push_back(phase);
                lengths.push_back(counted);
                counted = 0;
            }
        }
        EXPECT_EQ(seen, c.phases);
        EXPECT_EQ(lengths[0], 301) << "300 frames counted, the change on the next";
        for (size_t k = 1; k < lengths.size(); ++k) EXPECT_EQ(lengths[k], 301);
    }
}

class PhaseBosses : public bosstest::BossWorld {
protected:
    void SetUp() override {
        if (!eng::sprites().get(19102)) {
            eng::SpriteInfo s;
            s.index = 19102;
            s.name = "test_wall24_phase";
            s.width = s.height = 24;
            s.bbox_right = s.bbox_bottom = 23;
            eng::sprites().add(s);
        }
        BossWorld::SetUp();
        start_run();
        go(rm::room_Jefe);
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        place_player(100, 300);
        frames(2);
    }
    void place_player(double px, double py) {
        player->x = player->xprevious = px;
        player->y = player->yprevious = py;
    }
    template <class T = PhaseBoss>
    T* boss(double id, double x = 400, double y = 200) {
        spawn_boss(x, y, id);
        return dynamic_cast<T*>(bosses().back());
    }
    // Up to the boss's first active frame: the next frame is its first.
    void unfreeze(parent_Jefe& b) {
        while (b.alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE] > 1) frame();
    }
    // Enemies of one id, bosses apart.
    static int of_id(double id) {
        int n = 0;
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) { n += !eq(e.IsBoss, 1) && eq(e.ID, id) ? 1 : 0; });
        return n;
    }
    static parent_Enemigo* newest_of_id(double id) {
        parent_Enemigo* last = nullptr;
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) {
            if (!eq(e.IsBoss, 1) && eq(e.ID, id)) last = &e;
        });
        return last;
    }
    static void clear_enemies_but(eng::Instance& keep) {
        for (eng::Instance* e : eng::world().list(obj::parent_Enemigo))
            if (e != &keep) eng::world().destroy(e, false);
    }
    eng::Instance* wall(double x, double y) {
        eng::Instance* b = eng::instance_create(x, y, obj::obj_Block);
        b->sprite_index = 19102;
        return b;
    }
};

// Lodeslime: its first phase lasts 300 active frames and the next 301; Minilodes come only in phase 2,
// 61 counted frames apart across stretches, so the first of the second stretch comes sooner than 61 frames
// into it; each is without drops.
TEST_F(PhaseBosses, LodeslimePhasesAndTheCarriedSpawnTimer) {
    auto* b = boss(kLode);
    unfreeze(*b);
    int first = 0;
    while (eq(b->phase, 1)) {
        frame();
        ++first;
    }
    EXPECT_EQ(first, 301) << "300 counted frames, then the change";
    EXPECT_EQ(b->sprite_index, spr::sprJefeLodeslimeAttack);
    std::vector<int> spawns;  // counted phase-2 frames at each Minilode
    int phase2 = 1, stretch = 1;
    while (stretch <= 2 && spawns.size() < 12) {
        const int before = of_id(objJefeLodeslime::kMinilode);
        const bool was2 = eq(b->phase, 2);
        frame();
        if (eq(b->phase, 2)) ++phase2;  // the frame's action ran as phase 2
        if (!was2 && eq(b->phase, 2)) ++stretch;
        if (eq(b->phase, 1)) {
            EXPECT_EQ(b->sprite_index, spr::sprJefeLodeslime);
        }
        if (of_id(objJefeLodeslime::kMinilode) > before) {
            spawns.push_back(phase2);
            EXPECT_EQ(newest_of_id(objJefeLodeslime::kMinilode)->no_drops, 1);
        }
        clear_enemies_but(*b);
    }
    ASSERT_GE(spawns.size(), 5u);
    for (size_t k = 1; k < spawns.size(); ++k) EXPECT_EQ(spawns[k] - spawns[k - 1], 61) << k;
    EXPECT_EQ(spawns[0], 61);
    EXPECT_LT(spawns[4] - 301, 61) << "the first Minilode of the second stretch comes early";
}

// The pet tests: with the Minilode (Lodeslime) or the Planetoid (Planet Slime) pet, a tick spawns nothing
// but still squashes; without it, the summon comes without drops.
TEST_F(PhaseBosses, PetsStopTheSummonButNotTheSquash) {
    const struct { double id, pet, kind; } cases[] = {{kLode, 45, 30}, {kPlanet, 55, 34}};
    for (const auto& c : cases)
        for (bool pet : {false, true}) {
            SCOPED_TRACE(std::to_string(c.id) + (pet ? " with the pet" : " without"));
            player->myPet = pet ? c.pet : -1;
            auto* b = boss(c.id, 400, 250);
            unfreeze(*b);
            b->phase = 2;
            b->phase_timer = 0;
            b->spawn_timer = 60;
            const int before = of_id(c.kind);
            frame();
            EXPECT_GT(b->xscale, 1.3) << "squashed on the tick";
            EXPECT_EQ(of_id(c.kind), before + (pet ? 0 : 1));
            if (!pet) {
                EXPECT_EQ(newest_of_id(c.kind)->no_drops, 1);
            }
            w->destroy(b, false);
            clear_enemies_but(*player);
        }
    player->myPet = -1;
}

// Planet Slime and Boneslime keep one rhythm across the phase change, the kind of action following the
// phase; Boneslime's bones come every 21 frames after the first of a stretch, thrown along the walk.
TEST_F(PhaseBosses, PlanetAndBoneKeepOneRhythmAcrossPhases) {
    const struct {
        double id;
        eng::ObjIndex phase1;  // what phase 1 makes (phase 2 makes enemies)
        double summon;
        int first_gap;
    } cases[] = {{kPlanet, obj::objJefePlanetSlimeMoon, 34, 61},
                 {kBone, obj::obj_MageSkeleton_Fireball, 0, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        place_player(100, 300);
        auto* b = boss(c.id, 400, 200);
        unfreeze(*b);
        std::vector<std::pair<int, double>> acts;  // frame, phase of each action
        const double x0 = b->x;
        for (int n = 1; n <= 700; ++n) {
            const int made = eng::instance_number(c.phase1), kids = of_id(c.summon);
            frame();
            place_player(100, 300);
            if (eng::instance_number(c.phase1) > made) {
                acts.push_back({n, 1});
                if (c.phase1 == obj::obj_MageSkeleton_Fireball) {
                    auto* bone = eng::instance_find<obj_MageSkeleton_Fireball>(made);
                    ASSERT_NE(bone, nullptr);
                    EXPECT_EQ(bone->sprite_index, spr::sprBigBone);
                    EXPECT_EQ(bone->Fuerza, 2);
                    EXPECT_NEAR(bone->Direction, eng::point_direction(b->x, b->y, 100, 300), 1.0);
                }
            }
            if (of_id(c.summon) > kids) acts.push_back({n, 2});
            clear_enemies_but(*b);
        }
        EXPECT_LT(b->x, x0 - 100) << "it walked at the player all along";
        ASSERT_GE(acts.size(), 6u);
        bool both = false;
        for (size_t k = 1; k < acts.size(); ++k) {
            const int gap = acts[k].first - acts[k - 1].first;
            if (acts[k].second != acts[k - 1].second) {
                both = true;
                if (c.id == kPlanet) {
                    EXPECT_EQ(gap, 61) << "one rhythm across the change";
                }
            } else if (acts[k].second == 1) {
                EXPECT_EQ(gap, c.first_gap) << k;
            } else {
                EXPECT_EQ(gap, 61) << k;
            }
        }
        EXPECT_TRUE(both);
        w->destroy(b, false);
        eng::with<obj_MageSkeleton_Fireball>(
            [](obj_MageSkeleton_Fireball& f) { eng::world().destroy(&f, false); });
        eng::with<objJefePlanetSlimeMoon>([](objJefePlanetSlimeMoon& m) { eng::world().destroy(&m, false); });
    }
}

// Bomb Slime: the throw every 152 frames of phase 1, a bomb sliding at the player; in phase 2 the exchange
// waits while its own spot is blocked and comes on the first free frame: three bombs where the boss stood,
// the player there, the boss in the player's place, back in phase 1 with the phase timer untouched.
TEST_F(PhaseBosses, BombSlimeThrowsAndExchangesOnceItsSpotIsFree) {
    auto* b = boss<objJefeBombslime>(kBomb, 400, 200);
    unfreeze(*b);
    std::vector<int> throws;
    for (int n = 1; n <= 300; ++n) {
        const int bombs = eng::instance_number(obj::objBomb);
        frame();
        place_player(100, 300);
        if (eng::instance_number(obj::objBomb) > bombs) {
            throws.push_back(n);
            auto* bomb = eng::instance_find<objBomb>(bombs);
            EXPECT_LT(bomb->hSpeed, -3) << "thrown toward the player";
            EXPECT_GT(bomb->vSpeed, 0);
        }
        eng::with<objBomb>([](objBomb& o) { eng::world().destroy(&o, false); });
    }
    ASSERT_EQ(throws.size(), 1u);
    EXPECT_EQ(throws[0], 152);
    EXPECT_EQ(b->bomb_timer, 300 - 152) << "it carries over into phase 2";
    // Phase 2 with its spot blocked.
    eng::Instance* block = wall(b->x - 12, b->y - 12);
    ASSERT_TRUE(frames_until([&] { return eq(b->phase, 2); }, 10));
    const double bomb_timer = b->bomb_timer;
    frames(20);
    EXPECT_TRUE(eq(b->phase, 2)) << "no exchange while blocked";
    EXPECT_EQ(b->bomb_timer, bomb_timer) << "phase 2 leaves the throw pacing alone";
    const double bx = b->x, by = b->y, px = player->x, py = player->y, timer = b->phase_timer;
    w->destroy(block, false);
    frame();
    EXPECT_TRUE(eq(b->phase, 1));
    EXPECT_EQ(b->phase_timer, timer + 1) << "the phase timer is not touched";
    EXPECT_NEAR(player->x, bx, 0.01);
    EXPECT_NEAR(player->y, by, 0.01);
    EXPECT_NEAR(b->x, px, 0.6);
    EXPECT_NEAR(b->y, py, 0.6);
    int under = 0;
    eng::with<objBomb>([&](objBomb& o) { under += eng::point_distance(o.x, o.y, bx, by) < 8 ? 1 : 0; });
    EXPECT_EQ(under, 3) << "the player stands on three fresh bombs";
}

// The Gang spawns its three members once, on its first active frame, and never again however far its
// counter rises; it never walks. Its death destroys every other enemy, its members paying the orbs of
// killed enemies.
TEST_F(PhaseBosses, TheGangSpawnsItsMembersOnceAndItsDeathClearsTheRoom) {
    auto* b = boss(kGang, 400, 200);
    unfreeze(*b);
    frame();
    EXPECT_EQ(of_id(31) + of_id(32) + of_id(33), 3);
    EXPECT_TRUE(eq(b->phase, 2));
    // Far on in the counter (a developer's shortcut): the next change still comes, and nothing more.
    b->phase = 40;
    b->phase_timer = b->phase_timer_max;
    frame();
    EXPECT_TRUE(eq(b->phase, 41)) << "the counter rises without bound";
    frames(5);
    EXPECT_EQ(of_id(31) + of_id(32) + of_id(33), 3) << "no second spawn";
    EXPECT_EQ(b->x, 400);
    EXPECT_EQ(b->y, 200);
    enemy_create(300, 150, 18);
    const int orbs = eng::instance_number(obj::objExperienceOrb);
    b->HP = 0;
    frame();
    EXPECT_EQ(eng::instance_number(obj::parent_Enemigo), 0);
    // The members fall as killed enemies (2 orbs each), not with their 999999 health's 99999 orbs each.
    EXPECT_LT(eng::instance_number(obj::objExperienceOrb) - orbs, 100);
}

// A return shot heads for The Gang's place and deals the player's strength there: base and room strength
// doubled by Boss Slayer (98), the temporary bonus added once; the flash and the number show. Made with no
// Gang, it is gone at once with its impact effects.
TEST_F(PhaseBosses, ReturnShotDamageAndAShotWithoutTheGang) {
    const struct {
        bool slayer;
        double fuerza, room, temp, expected;
    } cases[] = {{false, 3, 1, 0.5, 4.5}, {true, 3, 1, 0.5, 8.5}, {true, 2, 0, 0, 4}};
    auto* b = boss(kGang, 400, 200);
    unfreeze(*b);
    frame();
    clear_enemies_but(*b);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        player->Fuerza = c.fuerza;
        player->Fuerza_Temporal = c.room;
        player->temp_Fuerza = c.temp;
        if (c.slayer && !player_has_item(98)) player_get_item(98);
        player->refresh_item_cache();
        const double hp = b->HP;
        eng::Instance* shot = create_gangslime_shoot(430, 200);
        ASSERT_NE(shot, nullptr);
        const int texts = eng::instance_number(obj::fx_FloatingText);
        ASSERT_TRUE(frames_until([&] { return !eng::instance_exists(shot->id); }, 200));
        EXPECT_DOUBLE_EQ(hp - b->HP, c.expected);
        EXPECT_GT(b->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 0);
        EXPECT_EQ(eng::instance_number(obj::fx_FloatingText), texts + 1);
    }
    w->destroy(b, false);
    const int effects = eng::instance_number(obj::fx_Sprite);
    eng::Instance* lone = create_gangslime_shoot(300, 200);
    ASSERT_NE(lone, nullptr);
    EXPECT_FALSE(eng::instance_exists(lone->id)) << "gone at once without The Gang";
    EXPECT_EQ(eng::instance_number(obj::fx_Sprite), effects + 2) << "its impact still shows";
}

// A shot whose Gang was pushed away hovers at the old place until The Gang is gone.
TEST_F(PhaseBosses, AReturnShotHoversWhereTheGangStood) {
    auto* b = boss(kGang, 400, 200);
    unfreeze(*b);
    frame();
    clear_enemies_but(*b);
    auto* shot = static_cast<objJefeGangslimeShoot*>(create_gangslime_shoot(380, 200));
    const eng::InstanceId id = shot->id;
    b->x = 300;
    frames(120);
    ASSERT_TRUE(eng::instance_exists(id));
    EXPECT_NEAR(shot->x, 400, 0.6);
    w->destroy(b, false);
    frame();
    EXPECT_FALSE(eng::instance_exists(id));
}

// Rockslime: a rock (its own sprite, strength 1) every 121 frames of phase 1; in phase 2 a falling rock
// every 21 frames at a random point of the arena, falling at 3.
TEST_F(PhaseBosses, RockslimeRocksAndFallingRocks) {
    auto* b = boss(kRock, 400, 200);
    unfreeze(*b);
    std::vector<int> rocks, falls;
    for (int n = 1; n <= 600; ++n) {
        const int r = eng::instance_number(obj::obj_MageSkeleton_Fireball);
        const int f = eng::instance_number(obj::objFallingRock);
        frame();
        place_player(100, 300);
        if (eng::instance_number(obj::obj_MageSkeleton_Fireball) > r) {
            rocks.push_back(n);
            auto* rock = eng::instance_find<obj_MageSkeleton_Fireball>(r);
            EXPECT_EQ(rock->sprite_index, spr::sprJefeRockslimeRock);
            EXPECT_EQ(rock->Fuerza, 1);
        }
        if (eng::instance_number(obj::objFallingRock) > f) {
            falls.push_back(n);
            auto* fall = eng::instance_find<objFallingRock>(f);
            EXPECT_EQ(fall->spd, 3);
            EXPECT_TRUE(fall->x >= 182 && fall->x <= 444 && fall->y >= 108 && fall->y <= 224);
        }
        eng::with<obj_MageSkeleton_Fireball>(
            [](obj_MageSkeleton_Fireball& o) { eng::world().destroy(&o, false); });
        eng::with<objFallingRock>([](objFallingRock& o) { eng::world().destroy(&o, false); });
    }
    EXPECT_EQ(rocks, (std::vector<int>{121, 242}));
    ASSERT_GE(falls.size(), 10u);
    for (size_t k = 1; k < falls.size(); ++k) EXPECT_EQ(falls[k] - falls[k - 1], 21) << k;
    enemy_create(300, 150, 18);
    b->HP = 0;
    frame();
    EXPECT_EQ(eng::instance_number(obj::parent_Enemigo), 0) << "its death destroys every other enemy";
}

// Bulb Slime: red bolts aimed at the first pointer; blue pairs opposite each other, 31 frames apart after
// the first of a stretch, `lazer_angle` going on from one blue stretch to the next. Two Bulb Slimes share
// the first pointer, and both pointers live while either boss does.
TEST_F(PhaseBosses, BulbSlimeBoltsAnglesAndSharedPointers) {
    auto* b = boss<objJefeBulbslime>(kBulb, 400, 200);
    unfreeze(*b);
    std::vector<double> angles;
    std::vector<int> pair_frames;
    double last_first_stretch = -1;
    int stretch = 0;
    for (int n = 1; n <= 1300; ++n) {
        const int bolts = eng::instance_number(obj::objJefeBulbslimeLazer);
        const bool was2 = eq(b->phase, 2);
        frame();
        if (!was2 && eq(b->phase, 2)) ++stretch;
        if (was2 && !eq(b->phase, 2) && stretch == 1) last_first_stretch = b->lazer_angle;
        const int made = eng::instance_number(obj::objJefeBulbslimeLazer) - bolts;
        if (made == 1) {
            auto* bolt = eng::instance_find<objJefeBulbslimeLazer>(bolts);
            eng::Instance* pointer = eng::instance_find(obj::objJefeBulbPointer, 0);
            EXPECT_EQ(bolt->image_index, objJefeBulbslimeLazer::kRed);
            EXPECT_NEAR(bolt->direction, eng::point_direction(b->x, b->y, pointer->x, pointer->y), 1);
            EXPECT_TRUE(pointer->visible) << "the pointer shows in the red phase";
        } else if (made == 2) {
            auto* one = eng::instance_find<objJefeBulbslimeLazer>(bolts);
            auto* two = eng::instance_find<objJefeBulbslimeLazer>(bolts + 1);
            EXPECT_EQ(one->image_index, objJefeBulbslimeLazer::kBlue);
            EXPECT_NEAR(std::fmod(two->direction - one->direction + 360, 360), 180, 0.01);
            angles.push_back(b->lazer_angle);
            if (stretch == 1) pair_frames.push_back(n);
            EXPECT_FALSE(eng::instance_find(obj::objJefeBulbPointer, 0)->visible);
        }
        eng::with<objJefeBulbslimeLazer>([](objJefeBulbslimeLazer& o) { eng::world().destroy(&o, false); });
    }
    ASSERT_GE(pair_frames.size(), 3u);
    for (size_t k = 2; k < pair_frames.size(); ++k) EXPECT_EQ(pair_frames[k] - pair_frames[k - 1], 31);
    for (size_t k = 1; k < angles.size(); ++k) EXPECT_EQ(angles[k], angles[k - 1] + 45);
    ASSERT_GT(last_first_stretch, 0);
    EXPECT_GT(angles.back(), last_first_stretch) << "the angle is never reset";
    // A second Bulb Slime: both aim at the first pointer; both pointers live while either boss does.
    auto* second = boss<objJefeBulbslime>(kBulb, 300, 120);
    unfreeze(*second);
    EXPECT_EQ(eng::instance_number(obj::objJefeBulbPointer), 2);
    second->phase = 1;
    second->spawn_timer = 120;
    const int bolts = eng::instance_number(obj::objJefeBulbslimeLazer);
    frame();
    eng::Instance* first = eng::instance_find(obj::objJefeBulbPointer, 0);
    auto* bolt = eng::instance_find<objJefeBulbslimeLazer>(bolts);
    ASSERT_NE(bolt, nullptr);
    EXPECT_NEAR(bolt->direction, eng::point_direction(second->x, second->y, first->x, first->y), 1);
    w->destroy(b, false);
    frames(2);
    EXPECT_EQ(eng::instance_number(obj::objJefeBulbPointer), 2) << "they live while either boss does";
    w->destroy(second, false);
    frames(2);
    EXPECT_EQ(eng::instance_number(obj::objJefeBulbPointer), 0);
}

// Spider Slime: it places itself above the room's centre and the player below; always phase 1, a spike
// trail from x 450 leftward every 31 frames.
TEST_F(PhaseBosses, SpiderSlimePlacesItselfAndSendsTrailsLeftward) {
    place_player(77, 300);
    auto* b = boss(kSpider, 400, 200);
    EXPECT_EQ(b->x, eng::room_width() / 2 - 9);
    EXPECT_EQ(b->y, eng::room_height() / 2 - 50);
    EXPECT_EQ(player->x, 77);
    EXPECT_EQ(player->y, eng::room_height() / 2 + 24);
    unfreeze(*b);
    std::vector<int> trails;
    for (int n = 1; n <= 700; ++n) {
        const int t = eng::instance_number(obj::objBossSpikeTrail);
        frame();
        if (eng::instance_number(obj::objBossSpikeTrail) > t) {
            trails.push_back(n);
            auto* trail = eng::instance_find<objBossSpikeTrail>(t);
            EXPECT_EQ(trail->dir, 180);
            EXPECT_TRUE(trail->y >= 110 && trail->y < 230);
        }
        eng::with<objBossSpikeTrail>([](objBossSpikeTrail& o) { eng::world().destroy(&o, false); });
        EXPECT_TRUE(eq(b->phase, 1));
    }
    ASSERT_GE(trails.size(), 20u);
    for (size_t k = 1; k < trails.size(); ++k) EXPECT_EQ(trails[k] - trails[k - 1], 31);
}

// During a pause only the Lodeslime holds still; the others count, walk and act. With no player the
// actions and their pacing stop while the phase timer runs on.
TEST_F(PhaseBosses, PauseAndNoPlayer) {
    const struct {
        double id;
        bool holds;
    } cases[] = {{kLode, true}, {kBomb, false}, {kRock, false}, {kPlanet, false}, {kBone, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* b = boss(c.id, 400, 200);
        unfreeze(*b);
        frames(5);
        const double timer = b->phase_timer, x = b->x;
        global.Pausado = 1;
        frames(30);
        global.Pausado = 0;
        EXPECT_EQ(b->phase_timer, c.holds ? timer : timer + 30);
        if (c.holds)
            EXPECT_EQ(b->x, x);
        else
            EXPECT_LT(b->x, x - 10) << "it walked through the pause";
        w->destroy(b, false);
        clear_enemies_but(*player);
        eng::with<objBomb>([](objBomb& o) { eng::world().destroy(&o, false); });
    }
    auto* b = boss(kPlanet, 400, 200);
    unfreeze(*b);
    b->spawn_timer = 30;
    w->destroy(player, false);
    const double x = b->x, timer = b->phase_timer;
    frames(100);
    EXPECT_EQ(b->phase_timer, timer + 100);
    EXPECT_EQ(b->spawn_timer, 30) << "the pacing waits";
    EXPECT_EQ(b->x, x);
    EXPECT_EQ(eng::instance_number(obj::objJefePlanetSlimeMoon), 0);
}

// The moon backs away for 17 frames, turns on the player on the 18th, passes 1 px per frame on the 23rd and
// nears 3 (2.7 after 60 frames), re-aiming every frame and through walls. It passes through a player who
// cannot be hurt and is destroyed, with a heart of damage, by one who can. It goes on during a pause.
TEST_F(PhaseBosses, TheMoonsPathAndItsHit) {
    place_player(200, 300);
    auto* m = eng::instance_create<objJefePlanetSlimeMoon>(400, 300);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->netid.empty());
    EXPECT_EQ(m->speed, -5);
    int turned = 0, past_one = 0;
    for (int n = 1; n <= 60; ++n) {
        if (n == 10) global.Pausado = 1;
        if (n == 20) global.Pausado = 0;
        frame();
        if (!turned && m->speed > 0) turned = n;
        if (!past_one && m->speed > 1) past_one = n;
    }
    EXPECT_EQ(turned, 18);
    EXPECT_EQ(past_one, 23);
    EXPECT_NEAR(m->speed, 2.7, 0.05);
    EXPECT_NEAR(m->direction, eng::point_direction(m->x, m->y, 200, 300), 3);
    // Into an invulnerable player: it flies on.
    const double hp = player->HP;
    m->x = 205;
    m->y = 300;
    frame();
    EXPECT_TRUE(eng::instance_exists(m->id));
    EXPECT_EQ(player->HP, hp);
    player->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    const eng::InstanceId id = m->id;
    m->x = player->x;
    m->y = player->y;
    frame();
    EXPECT_FALSE(eng::instance_exists(id));
    EXPECT_EQ(player->HP, hp - 2);
}

// A bolt made on the player does no harm in the frame of its making and hurts on the next (a hit does not
// stop it); it lives 60 frames from its making at full strength, then fades over 10. (The player is the
// character whose body touches do nothing, so that only the bolt counts.)
TEST_F(PhaseBosses, TheBoltsHarmlessFirstFrameAndItsFade) {
    global.characterSelected = 11;
    auto* b = boss<objJefeBulbslime>(kBulb, 400, 200);
    unfreeze(*b);
    frame();
    place_player(b->x, b->y);
    player->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    b->phase = 1;
    b->spawn_timer = 120;
    const double hp = player->HP;
    const int bolts = eng::instance_number(obj::objJefeBulbslimeLazer);
    frame();
    ASSERT_EQ(eng::instance_number(obj::objJefeBulbslimeLazer), bolts + 1);
    auto* bolt = eng::instance_find<objJefeBulbslimeLazer>(bolts);
    EXPECT_EQ(player->HP, hp) << "harmless in the frame of its making";
    bolt->speed = 0;
    bolt->x = player->x;
    bolt->y = player->y;
    frame();
    EXPECT_EQ(player->HP, hp - 2);
    EXPECT_TRUE(eng::instance_exists(bolt->id)) << "a hit does not stop it";
    player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    const eng::InstanceId id = bolt->id;
    int lived = 1;
    while (eng::instance_exists(id) && lived < 200) {
        frame();
        ++lived;
    }
    EXPECT_EQ(lived, 69) << "60 frames at full strength, its making included, then 10 of fading";
    global.characterSelected = 0;
}

// Every member is drawn at three quarters of its size as a mini-boss, shadow included.
TEST_F(PhaseBosses, AMinibossMemberIsDrawnAtThreeQuarters) {
    register_boss_sprites();
    register_loot_sprites();
    eng::gfx::set_raster(true);
    const int surface = eng::surface_create(240, 240);
    auto width = [&](parent_Jefe& b) {
        EXPECT_TRUE(eng::surface_set_target(surface));
        eng::draw_clear(eng::c_white);
        b.x = 120;
        b.y = 160;
        b.image_blend = eng::c_white;
        b.draw();
        eng::surface_reset_target();
        int x0 = 999, x1 = -1;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x)
                if (eng::surface_getpixel(surface, x, y) != eng::c_white) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                }
        return x1 - x0 + 1;
    };
    for (double id : {kLode, kBomb, kGang, kRock, kPlanet, kBone, kBulb, kSpider}) {
        SCOPED_TRACE(id);
        spawn_boss(300, 300, id);
        parent_Jefe* full = bosses().back();
        parent_Jefe* mini = spawn_miniboss(300, 300, id);
        const int a = width(*full), b = width(*mini);
        ASSERT_GT(a, 10);
        EXPECT_NEAR(double(b) / a, 0.75, 0.06);
        w->destroy(full, false);
        w->destroy(mini, false);
    }
    eng::surface_free(surface);
    eng::gfx::set_raster(false);
}

}  // namespace
