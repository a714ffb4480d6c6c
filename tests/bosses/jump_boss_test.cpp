// The jumping bosses (Blue and Mad Slime) and the Great Papasa: the arc's height and reach, the speeds of a
// jump, the landing point fixed at take-off, a jump started in flight, the Mad Slime's series, the calls
// under their caps, the blood drip, what a pause stops, and the Papasa's spiral, crosses and teleport.
#include "bosses/jump_boss.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "boss_fixture.hpp"
#include "bosses/objJefeGreatPapasa.hpp"
#include "bosses/objJefeMadSlime.hpp"
#include "bosses/obj_Jefe_SuperSlime.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "loot/loot_art.hpp"

namespace {

using namespace game;
using eng::eq;

constexpr double kBlue = 0, kMad = 14, kPapasa = 15;

class JumpBosses : public bosstest::BossWorld {
protected:
    void SetUp() override {
        if (!eng::sprites().get(19101)) {
            eng::SpriteInfo s;
            s.index = 19101;
            s.name = "test_wall24_jump";
            s.width = s.height = 24;
            s.bbox_right = s.bbox_bottom = 23;
            eng::sprites().add(s);
        }
        BossWorld::SetUp();
        start_run();
        go(rm::room_Jefe);
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        place_player(100, 300);
    }
    void place_player(double px, double py) {
        player->x = px;
        player->y = py;
    }
    template <class T>
    T* boss(double id, double x = 300, double y = 300) {
        spawn_boss(x, y, id);
        return static_cast<T*>(bosses().back());
    }
    void unfreeze(parent_Jefe& b) {
        while (b.alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE] > 0) frame();
    }
    int enemies() { return eng::instance_number(obj::parent_Enemigo); }
};

// The height rises from 0 to a quarter of the jump's length over the midpoint and falls back; a jump shorter
// than 8 pixels never rises above 2, a longer one stays above 2 except near its ends; the boss lands on the
// spot and is squashed flat.
TEST_F(JumpBosses, ArcHeightAndReach) {
    struct Case {
        double id, length;
    } cases[] = {{kBlue, 6}, {kBlue, 40}, {kBlue, 160}, {kMad, 7}, {kMad, 100}, {kMad, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " over " + std::to_string(c.length));
        auto* b = boss<JumpBoss>(c.id, 300, 200);
        unfreeze(*b);
        b->alarm[JumpBoss::kAlarmJump] = -1;
        place_player(300 + c.length * 0.6, 200 + c.length * 0.8);
        b->take_off();
        EXPECT_TRUE(eq(b->xscale, 0.5) && eq(b->yscale, 1.5)) << "stretched upward at take-off";
        place_player(40, 40);
        double top = 0;
        int frames_run = 0;
        for (; b->airborne() && frames_run < 400; ++frames_run) {
            // The height is taken in the step, where the boss stands before the frame's motion.
            const double from_start = eng::point_distance(b->x, b->y, 300, 200);
            const double to_end = eng::point_distance(b->x, b->y, 300 + c.length * 0.6, 200 + c.length * 0.8);
            frame();
            top = std::max(top, b->Altura);
            if (b->airborne() && from_start > 4.5 && to_end > 4.5 && c.length >= 8) {
                EXPECT_GT(b->Altura, 2) << "frame " << frames_run;
            }
        }
        ASSERT_FALSE(b->airborne());
        if (c.length < 8) {
            EXPECT_LE(top, 2);
        } else {
            EXPECT_NEAR(top, c.length / 4, 2.5);
        }
        EXPECT_LT(std::abs(b->x - (300 + c.length * 0.6)) + std::abs(b->y - (200 + c.length * 0.8)), 5)
            << "lands where the player stood at take-off, not where the player is";
        EXPECT_EQ(b->speed, 0);
        EXPECT_EQ(b->Velocidad, 0);
        EXPECT_TRUE(eq(b->xscale, 1.48) && eq(b->yscale, 0.52)) << "flattened, then eased by 0.02";
        frame();
        EXPECT_EQ(b->Altura, 0);
        w->destroy(b, false);
        frame();
    }
}

// The speed rises by 1 before each move and is clamped and damped after it.
TEST_F(JumpBosses, SpeedsOfTheFirstFramesOfAJump) {
    struct Case {
        double id;
        std::vector<double> steps;
    } cases[] = {{kBlue, {1, 1.95, 2.8525, 3.709875, 3.85, 3.85}}, {kMad, {1, 1.95, 2.8525, 2.9, 2.9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* b = boss<JumpBoss>(c.id, 100, 100);
        unfreeze(*b);
        b->alarm[JumpBoss::kAlarmJump] = -1;
        place_player(500, 100);
        b->take_off();
        for (double want : c.steps) {
            const double before = b->x;
            frame();
            EXPECT_NEAR(b->x - before, want, 1e-6);
        }
        w->destroy(b, false);
        frame();
    }
}

// A jump start while still in flight begins a new jump from where the boss is: the height starts again
// from 0 and the speed carries on.
TEST_F(JumpBosses, AJumpStartedInFlightRestartsTheArcAndKeepsTheSpeed) {
    auto* b = boss<JumpBoss>(kMad, 100, 300);
    unfreeze(*b);
    b->alarm[JumpBoss::kAlarmJump] = -1;
    place_player(500, 300);
    b->take_off();
    frames(20);
    ASSERT_GT(b->Altura, 20);
    const double speed_before = b->Velocidad, x0 = b->x;
    place_player(b->x, 100);
    b->take_off();
    EXPECT_EQ(b->Salto_Inicio_X, x0);
    EXPECT_NEAR(speed_before, 1.9, 1e-9);
    const double y0 = b->y;
    frame();
    EXPECT_LT(b->Altura, 2);
    EXPECT_NEAR(y0 - b->y, 2.9, 1e-9) << "the speed carried on";
    EXPECT_EQ(b->Waypoint_Y, 100);
}

// Counts 0 to 2 always go on, 3 goes on by half, 4 ends: four or five jumps 75 frames apart, then 300.
// A Little Slime comes with every jump, with its drops and at full size, while fewer than 16 enemies stand.
TEST_F(JumpBosses, MadSlimeSeriesOfFourOrFiveAndItsLittleSlimes) {
    auto* m = boss<objJefeMadSlime>(kMad);
    unfreeze(*m);
    std::map<int, int> lengths;
    int run = 0, made = 0;
    for (int k = 0; k < 200; ++k) {
        const int before = enemies();
        m->alarmEvent(JumpBoss::kAlarmJump);
        made += enemies() - before;
        ++run;
        if (eq(m->alarm[JumpBoss::kAlarmJump], 300)) {
            ++lengths[run];
            run = 0;
        } else {
            ASSERT_EQ(m->alarm[JumpBoss::kAlarmJump], 75);
        }
        if (k == 3) {
            auto* little =
                static_cast<parent_Enemigo*>(eng::instance_nearest(m->x, m->y, obj::parent_Enemigo));
            for (eng::Instance* i : eng::world().list(obj::parent_Enemigo))
                if (i != m) little = static_cast<parent_Enemigo*>(i);
            EXPECT_EQ(little->ID, 18);
            EXPECT_EQ(little->no_drops, 0);
            EXPECT_EQ(little->xscale, 1);
        }
    }
    for (const auto& [len, n] : lengths) EXPECT_TRUE(len == 4 || len == 5) << len;
    EXPECT_GT(lengths[4], 0);
    EXPECT_GT(made, 0);
    EXPECT_LE(enemies(), 16);
    EXPECT_GT(lengths[5], 0);
    EXPECT_EQ(enemies(), 16) << "the Little Slimes stop at the cap";
}

// The Blue Slime counts the enemies once before its calls: with 8 standing it may still call three (11);
// with 9 it calls none. Its calls are Stomp or blue Charge Slimes without drops, growing in.
TEST_F(JumpBosses, BlueSlimeCallsUnderItsCap) {
    struct Case {
        int standing;
        bool calls;
    } cases[] = {{1, true}, {8, true}, {9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standing);
        auto* b = boss<obj_Jefe_SuperSlime>(kBlue);
        std::vector<eng::Instance*> fillers;
        for (int k = 1; k < c.standing; ++k) fillers.push_back(enemy_create(60 + 20 * k, 60, 1));
        ASSERT_EQ(enemies(), c.standing);
        std::map<int, int> counts;
        for (int trial = 0; trial < 60; ++trial) {
            b->alarmEvent(JumpBoss::kAlarmJump);
            const double next = b->alarm[JumpBoss::kAlarmJump];
            EXPECT_TRUE(next >= 100 && next < 300) << next;
            ++counts[enemies() - c.standing];
            for (eng::Instance* i : eng::world().list(obj::parent_Enemigo)) {
                if (i == b || std::find(fillers.begin(), fillers.end(), i) != fillers.end()) continue;
                auto* e = static_cast<parent_Enemigo*>(i);
                EXPECT_TRUE(eq(e->ID, 3) || eq(e->ID, 4)) << e->ID;
                EXPECT_EQ(e->no_drops, 1);
                EXPECT_EQ(e->xscale, 0.25);
                w->destroy(e, false);
            }
        }
        if (c.calls) {
            EXPECT_GT(counts[0], 0);
            EXPECT_GT(counts[1] + counts[2] + counts[3], 0);
            EXPECT_GT(counts[3], 0) << "three calls come also with 8 standing";
            EXPECT_EQ(counts.rbegin()->first, 3);
        } else {
            EXPECT_EQ(counts.size(), 1u);
        }
        w->destroy(b, false);
        for (eng::Instance* f : fillers) w->destroy(f, false);
        frame();
    }
}

// No player at a jump start: that jump and every later one are skipped.
TEST_F(JumpBosses, NoPlayerNoJumpNorAnyLater) {
    auto* blue = boss<JumpBoss>(kBlue);
    auto* mad = boss<JumpBoss>(kMad, 400, 300);
    w->destroy(player, false);
    player = nullptr;
    for (JumpBoss* b : {blue, mad}) {
        b->alarm[JumpBoss::kAlarmJump] = -1;
        const int before = enemies();
        b->alarmEvent(JumpBoss::kAlarmJump);
        EXPECT_LT(b->alarm[JumpBoss::kAlarmJump], 0);
        EXPECT_FALSE(b->airborne());
        EXPECT_EQ(b->xscale, 1);
        EXPECT_EQ(enemies(), before);
    }
    frames(400);
    EXPECT_FALSE(blue->airborne());
    EXPECT_LT(blue->alarm[1], 0) << "the step does nothing without a player";
}

// The drip: three stains within 6 pixels in the boss's blood colour every 10 frames while the step runs.
// The Blue Slime's step already runs during its spawn freeze; the Mad Slime's and the Papasa's do not.
TEST_F(JumpBosses, BloodDripEveryTenFramesAndWhenItStarts) {
    struct Case {
        double id;
        bool in_freeze;
        int blood;
    } cases[] = {{kBlue, true, eng::make_colour_rgb(113, 177, 225)},
                 {kMad, false, eng::make_colour_rgb(120, 120, 120)},
                 {kPapasa, false, eng::make_colour_rgb(223, 113, 38)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        parent_Jefe* b = boss<parent_Jefe>(c.id);
        frame();
        EXPECT_EQ(b->alarm[1] > 0, c.in_freeze);
        unfreeze(*b);
        frame();
        EXPECT_GT(b->alarm[1], 0);
        std::vector<eng::Instance*> before = eng::world().list(obj::fx_Sprite_Persistent);
        b->alarmEvent(1);
        int stains = 0;
        for (eng::Instance* i : eng::world().list(obj::fx_Sprite_Persistent)) {
            if (std::find(before.begin(), before.end(), i) != before.end()) continue;
            ++stains;
            EXPECT_EQ(i->sprite_index, spr::sprBlood);
            EXPECT_EQ(i->image_blend, c.blood);
            EXPECT_EQ(i->image_alpha, 0.8);
            EXPECT_TRUE(i->image_xscale >= 0.25 && i->image_xscale < 0.7);
            EXPECT_LE(std::abs(i->x - b->x), 6);
            EXPECT_LE(std::abs(i->y - b->y), 6);
        }
        EXPECT_EQ(stains, 3);
        w->destroy(b, false);
        frame();
    }
}

// While paused the step returns but alarms and the engine's motion go on: a jump start in a pause sets its
// landing point and the flight begins when the pause ends; a boss in flight keeps its last speed.
TEST_F(JumpBosses, WhatAPauseStops) {
    auto* b = boss<JumpBoss>(kMad, 100, 300);
    unfreeze(*b);
    place_player(400, 300);
    global.Pausado = 1;
    b->alarm[JumpBoss::kAlarmJump] = 1;
    frame();
    EXPECT_TRUE(b->airborne()) << "the jump start came in the pause";
    EXPECT_EQ(enemies(), 2) << "and made its Little Slime";
    for (eng::Instance* i : eng::world().list(obj::parent_Enemigo))
        if (i != b) w->destroy(i, false);
    const double held_x = b->x;
    frames(5);
    EXPECT_EQ(b->x, held_x);
    EXPECT_EQ(b->Altura, 0);
    global.Pausado = 0;
    frames(6);
    EXPECT_GT(b->x, 110);
    const double speed = b->speed, v = b->Velocidad, x0 = b->x;
    global.Pausado = 1;
    frames(3);
    EXPECT_NEAR(b->x - x0, 3 * speed, 1e-9) << "the engine's motion goes on";
    EXPECT_EQ(b->Velocidad, v);
    global.Pausado = 0;
}

// The Papasa's pattern from its first active frame: singles every 15 frames 30 degrees apart from 75 to 345,
// fourteen crosses of four arms 91 degrees apart each turned 4 degrees on, the teleport 240 frames into the
// stretch, then singles from 226 to 346, and every later cycle 367 frames long. A mini-boss keeps it.
TEST_F(JumpBosses, PapasaSpiralCrossesAndTeleport) {
    for (bool mini : {false, true}) {
        SCOPED_TRACE(mini ? "mini-boss" : "boss");
        parent_Jefe* made =
            mini ? spawn_miniboss(300, 150, kPapasa) : (spawn_boss(300, 150, kPapasa), bosses().back());
        auto* p = static_cast<objJefeGreatPapasa*>(made);
        place_player(560, 300);
        while (eq(p->D, 45)) frame();  // up to the first frame the step runs (its D rises by 2)
        eng::InstanceId last = 0;
        for (eng::Instance* i : eng::world().list(obj::obj_Jefe_Fuego)) last = std::max(last, i->id);
        struct Volley {
            int frame;
            std::vector<double> dirs;
            double boss_x, boss_y;
        };
        std::vector<Volley> volleys;
        std::vector<int> teleports;
        double px = p->x, py = p->y;
        for (int f = 1; f <= 15 + 7 + 9 * 15 + 367 + 367; ++f) {
            frame();
            Volley v{f, {}, p->x, p->y};
            for (eng::Instance* i : eng::world().list(obj::obj_Jefe_Fuego)) {
                if (i->id <= last) continue;
                auto* fb = static_cast<obj_Jefe_Fuego*>(i);
                v.dirs.push_back(fb->Direction);
                EXPECT_TRUE(eq(fb->image_angle, fb->Direction + 90));
            }
            for (eng::Instance* i : eng::world().list(obj::obj_Jefe_Fuego)) last = std::max(last, i->id);
            if (!v.dirs.empty()) volleys.push_back(v);
            if (!eq(p->x, px) || !eq(p->y, py)) teleports.push_back(f);
            px = p->x;
            py = p->y;
        }
        ASSERT_GE(volleys.size(), 10u + 14 + 5);
        for (int k = 0; k < 10; ++k) {
            ASSERT_EQ(volleys[k].dirs.size(), 1u) << k;
            EXPECT_EQ(volleys[k].frame, 15 * (k + 1));
            EXPECT_EQ(volleys[k].dirs[0], 75 + 30 * k);
        }
        const int stretch = 15 * 10 + 7;  // D passes 360 on this frame
        for (int k = 0; k < 14; ++k) {
            const Volley& v = volleys[10 + k];
            ASSERT_EQ(v.dirs.size(), 4u) << k;
            EXPECT_EQ(v.frame, stretch + 15 * (k + 1));
            for (int a = 1; a < 4; ++a) EXPECT_NEAR(v.dirs[a] - v.dirs[a - 1], 91, 1e-9);
            if (k > 0) {
                EXPECT_NEAR(v.dirs[0] - volleys[9 + k].dirs[0], 364, 1e-9);
            }
        }
        ASSERT_GE(teleports.size(), 2u);
        EXPECT_EQ(teleports[0], stretch + 240);
        EXPECT_EQ(teleports[1], stretch + 240 + 367);
        const double later[] = {226, 256, 286, 316, 346};
        for (int k = 0; k < 5; ++k) {
            const Volley& v = volleys[24 + k];
            ASSERT_EQ(v.dirs.size(), 1u) << k;
            EXPECT_EQ(v.frame, stretch + 300 + 15 * k);
            EXPECT_EQ(v.dirs[0], later[k]);
        }
        EXPECT_EQ(volleys[24 + 5].frame, stretch + 367 + 15) << "the next stretch's first cross";
        EXPECT_EQ(volleys[24 + 5].dirs.size(), 4u);
        w->destroy(p, false);
        for (eng::Instance* i : eng::world().list(obj::obj_Jefe_Fuego)) w->destroy(i, false);
        frame();
    }
}

// The teleport never lands within 16 pixels of the player nor on a blocked spot; with every spot blocked the
// Papasa stays. While paused the step returns: the fireballs still fly, D does not rise and a teleport whose
// moment passes in the pause does not happen.
TEST_F(JumpBosses, PapasaTeleportSpotsAndThePause) {
    auto* p = boss<objJefeGreatPapasa>(kPapasa, 560, 300);
    unfreeze(*p);
    place_player(300, 150);
    for (int k = 0; k < 40; ++k) {
        ASSERT_TRUE(p->teleport());
        EXPECT_GT(eng::point_distance(p->x, p->y, 300, 150), 16);
        EXPECT_TRUE(p->x >= 168 && p->x <= 432 && p->y >= 96 && p->y <= 216);
        EXPECT_TRUE(eq(p->x, std::round(p->x)) && eq(p->y, std::round(p->y)));
        EXPECT_TRUE(p->place_free(p->x, p->y));
    }
    // The pause: alarm 6 passes 60 while paused.
    p->x = 560;
    p->y = 300;
    p->alarm[objJefeGreatPapasa::kAlarmSingle] = 62;
    p->alarm[objJefeGreatPapasa::kAlarmCross] = 2;
    const double d = p->D;
    const int fire_before = eng::instance_number(obj::obj_Jefe_Fuego);
    global.Pausado = 1;
    frames(4);
    EXPECT_EQ(p->D, d);
    EXPECT_EQ(eng::instance_number(obj::obj_Jefe_Fuego), fire_before + 4) << "the cross still fires";
    EXPECT_LT(p->alarm[objJefeGreatPapasa::kAlarmCross], 0) << "and is not set again in the pause";
    global.Pausado = 0;
    frame();
    EXPECT_EQ(p->x, 560) << "the teleport's moment passed in the pause";
    // Every spot blocked: the boss stays.
    for (double bx = 156; bx <= 444; bx += 24)
        for (double by = 84; by <= 228; by += 24) {
            eng::Instance* b = eng::instance_create(bx, by, obj::obj_Block);
            b->sprite_index = 19101;
        }
    EXPECT_FALSE(p->teleport());
    EXPECT_EQ(p->x, 560);
    EXPECT_EQ(p->y, 300);
}

// A mini-boss is drawn at three quarters of the boss's size, shadow included: the box of what each draw
// covers on a white surface (the shadow is the lowest and, for the Papasa, the widest part).
TEST_F(JumpBosses, AMinibossIsDrawnAtThreeQuartersShadowIncluded) {
    register_boss_sprites();
    register_loot_sprites();
    eng::gfx::set_raster(true);
    const int surface = eng::surface_create(240, 240);
    struct Box {
        int x0 = 999, y0 = 999, x1 = -1, y1 = -1;
    };
    auto drawn = [&](parent_Jefe& b) {
        EXPECT_TRUE(eng::surface_set_target(surface));
        eng::draw_clear(eng::c_white);
        b.x = 120;
        b.y = 160;
        b.image_blend = eng::c_white;
        b.draw();
        eng::surface_reset_target();
        Box box;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x)
                if (eng::surface_getpixel(surface, x, y) != eng::c_white) {
                    box.x0 = std::min(box.x0, x);
                    box.y0 = std::min(box.y0, y);
                    box.x1 = std::max(box.x1, x);
                    box.y1 = std::max(box.y1, y);
                }
        return box;
    };
    for (double id : {kBlue, kMad, kPapasa}) {
        SCOPED_TRACE(id);
        spawn_boss(300, 300, id);
        parent_Jefe* full = bosses().back();
        parent_Jefe* mini = spawn_miniboss(300, 300, id);
        const Box a = drawn(*full), b = drawn(*mini);
        ASSERT_GT(a.x1, a.x0);
        const double wide = double(b.x1 - b.x0 + 1) / (a.x1 - a.x0 + 1);
        const double tall = double(b.y1 - b.y0 + 1) / (a.y1 - a.y0 + 1);
        EXPECT_NEAR(wide, 0.75, 0.06);
        EXPECT_NEAR(tall, 0.75, 0.06);
        EXPECT_NEAR(b.y1 - 160, (a.y1 - 160) * 0.75, 1.5) << "the shadow's lower edge shrinks with the rest";
        w->destroy(full, false);
        w->destroy(mini, false);
    }
    eng::surface_free(surface);
    eng::gfx::set_raster(false);
}

}  // namespace
