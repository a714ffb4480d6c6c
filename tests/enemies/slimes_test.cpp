// The slime-bodied enemy types and the snake in a test room: the action slime's timers, actions, pet rules
// and sword; the chasing slime's wind-up, dash, splits and remains; the chain slime's ball; the throwers'
// throw and catch; the snake's harmless body and its release. Then every id of these types alone against a
// scripted player, twice from the same seed.
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/colours.hpp"
#include "core/fx_Sprite.hpp"
#include "core/net.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_sprites.hpp"
#include "enemies/objEnemigoMummyLeftover.hpp"
#include "enemies/obj_ActionSlime.hpp"
#include "enemies/obj_ChainSlime.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_Enemy_ClockStop.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_Slime.hpp"
#include "enemies/obj_Snake.hpp"
#include "enemies/obj_Tomahawk.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "enemy_fixture.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "loot/objBombExplosion.hpp"
#include "player/player_damage_collisions.hpp"
#include "rooms/parent_Solid.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;
using enemytest::TestPlayer;
using enemytest::TestWall;

class Slimes : public EnemyWorld {
protected:
    template <class T>
    T* kind(double id, double x = 200, double y = 160) {
        T* e = eng::as<T>(enemy(id, x, y));
        EXPECT_NE(e, nullptr) << "id " << id;
        return e;
    }
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> out;
        eng::with<T>([&](T& i) { out.push_back(&i); });
        return out;
    }
    // Brings an action slime to the frame of its action.
    void act_now(obj_ActionSlime& s) {
        s.actionTime = s.actionTimeMax - 0.5;
        frame();
    }
};

TEST(AxisNearest, BoundariesGoCounterClockwise) {
    const double cases[][2] = {{0, 0},     {44.9, 0},    {45, 90}, {134.9, 90}, {135, 180}, {224.9, 180},
                               {225, 270}, {314.9, 270}, {315, 0}, {359.9, 0},  {-30, 0},   {375, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(axis_nearest(c[0]), c[1]) << c[0];
}

// The timer's jitter, once, only above 0: each slime its own period within 15 frames of its kind's.
TEST_F(Slimes, ActionTimersJitterOnceAroundTheirKindsTimer) {
    make_player(400, 300);
    const struct {
        double id, low, high;
    } cases[] = {{40, 105, 135}, {46, 185, 215}, {38, 165, 195}, {66, 165, 195}, {39, -1, -1}, {44, -1, -1}};
    for (const auto& c : cases) {
        std::set<double> periods;
        for (int k = 0; k < 12; ++k) {
            obj_ActionSlime* s = kind<obj_ActionSlime>(c.id);
            periods.insert(s->actionTimeMax);
            EXPECT_GE(s->actionTimeMax, c.low) << c.id;
            EXPECT_LT(s->actionTimeMax, eng::max(c.high, c.low + 1)) << c.id;
            EXPECT_EQ(s->actionColor, int(get_enemy(c.id, ENEMY_ACTION_COLOR)));
            w->destroy(s, false);
        }
        if (c.low > 0) {
            EXPECT_GT(periods.size(), 6u) << c.id;
        }
    }
}

// A timer counts only in a frame that gets past the target and the frozen rule; each action resets it,
// flashes the body white for 5 frames (then the hurt colour is back) and gives off the burst.
TEST_F(Slimes, TheTimerCountsOnlyWithATargetAndUnfrozenAndEachActionFlashes) {
    obj_ActionSlime* s = kind<obj_ActionSlime>(46);
    frames(10);
    EXPECT_DOUBLE_EQ(s->actionTime, 0);  // no player: no target
    TestPlayer* p = make_player(400, 160);
    frames(10);
    EXPECT_DOUBLE_EQ(s->actionTime, 10);
    s->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 20;
    frames(10);
    EXPECT_DOUBLE_EQ(s->actionTime, 10);
    global.Pausado = 1;
    s->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 0;
    frames(10);
    EXPECT_DOUBLE_EQ(s->actionTime, 10);
    global.Pausado = 0;
    act_now(*s);
    EXPECT_DOUBLE_EQ(s->actionTime, 0);
    EXPECT_EQ(count(obj::obj_Enemy_ClockStop), 1);
    EXPECT_EQ(s->flash_colour, eng::c_white);
    EXPECT_EQ(s->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 5);
    int bursts = 0;
    eng::with<fx_Sprite>([&](fx_Sprite& f) { bursts += f.sprite_index == enemy_spr::sprActionBurst; });
    EXPECT_EQ(bursts, 1);
    frames(5);
    EXPECT_EQ(s->flash_colour, kHurtColour);
    (void)p;
}

// Every action by id, where its target stands to the right and a little above.
TEST_F(Slimes, EveryActionOfTheIdTable) {
    make_player(300, 150);
    auto shots = [&](int sprite) {
        std::vector<double> dirs;
        eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& f) {
            if (f.sprite_index == sprite) dirs.push_back(f.Direction);
        });
        return dirs;
    };
    struct Case {
        double id;
        std::function<void(obj_ActionSlime&)> check;
    };
    const Case cases[] = {
        {38,
         [&](obj_ActionSlime& s) {
             // Before any step its flames stand to its right, 12, 24 and 36 px out, for 60 frames.
             std::vector<double> xs;
             for (obj_Jefe_Fuego* f : all<obj_Jefe_Fuego>()) {
                 xs.push_back(f->x - s.x);
                 EXPECT_DOUBLE_EQ(f->Velocidad, 0);
                 EXPECT_DOUBLE_EQ(f->life, 60);
             }
             EXPECT_EQ(xs, (std::vector<double>{12, 24, 36}));
         }},
        {42,
         [&](obj_ActionSlime&) {
             EXPECT_EQ(shots(spr::sprFireball1), (std::vector<double>{180, 0}));
         }},
        {48,
         [&](obj_ActionSlime&) {
             EXPECT_EQ(shots(spr::sprDinoslimeSpike), (std::vector<double>{135, 225, 315, 45}));
             for (auto* f : all<obj_MageSkeleton_Fireball>()) EXPECT_DOUBLE_EQ(f->image_angle, f->Direction);
         }},
        {52,
         [&](obj_ActionSlime& s) {
             ASSERT_EQ(shots(spr::sprBone), (std::vector<double>{0}));
             obj_MageSkeleton_Fireball* b = all<obj_MageSkeleton_Fireball>()[0];
             EXPECT_DOUBLE_EQ(b->Velocidad, 2);
             EXPECT_DOUBLE_EQ(b->Fuerza, s.Fuerza);
         }},
        {41,
         [&](obj_ActionSlime& s) {
             auto lasers = all<obj_Enemy_Laser>();
             ASSERT_EQ(lasers.size(), 1u);
             EXPECT_DOUBLE_EQ(lasers[0]->Parent, double(s.id));
             EXPECT_DOUBLE_EQ(lasers[0]->Direction, 0);
         }},
        {46, [&](obj_ActionSlime&) { EXPECT_EQ(count(obj::obj_Enemy_ClockStop), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        obj_ActionSlime* s = kind<obj_ActionSlime>(c.id);
        s->Velocidad = 0;  // it stays where it acted
        act_now(*s);
        c.check(*s);
        w->destroy(s, false);
        for (eng::ObjIndex t : {obj::obj_Jefe_Fuego, obj::obj_MageSkeleton_Fireball, obj::obj_Enemy_Laser,
                                obj::obj_Enemy_ClockStop})
            eng::with(t, [&](eng::Instance& i) { w->destroy(&i, false); });
    }
}

// The Fireslime's flames go along the axis of its last step; the Bigeye's laser and the Slibone's bone
// along the axis nearest their target, the 45-degree lines going counter-clockwise.
TEST_F(Slimes, AimedActionsTakeTheAxisNearest) {
    TestPlayer* p = make_player(200, 100);
    obj_ActionSlime* fire = kind<obj_ActionSlime>(38, 200, 160);
    frames(5);  // it walks up toward the player
    act_now(*fire);
    for (obj_Jefe_Fuego* f : all<obj_Jefe_Fuego>()) {
        EXPECT_NEAR(f->x, fire->x, 1e-9);
        EXPECT_LT(f->y, fire->y);
    }
    w->destroy(fire, false);
    const struct {
        double dx, dy, axis;
    } cases[] = {{40, -40, 90}, {-40, -40, 180}, {-40, 40, 270}, {40, 40, 0}, {40, -5, 0}, {-3, -40, 90}};
    for (double id : {41.0, 52.0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << id << " " << c.dx << "," << c.dy);
            obj_ActionSlime* s = kind<obj_ActionSlime>(id, 300, 160);
            p->x = 300 + c.dx;
            p->y = 160 + c.dy;
            s->Velocidad = 0;
            act_now(*s);
            double dir = -1;
            eng::with<obj_Enemy_Laser>([&](obj_Enemy_Laser& l) { dir = l.Direction; });
            eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& b) { dir = b.Direction; });
            EXPECT_DOUBLE_EQ(dir, c.axis);
            w->destroy(s, false);
            eng::with<obj_Enemy_Laser>([&](obj_Enemy_Laser& l) { w->destroy(&l, false); });
            eng::with<obj_MageSkeleton_Fireball>(
                [&](obj_MageSkeleton_Fireball& b) { w->destroy(&b, false); });
        }
    }
}

// Two in three Minipapasa actions are a cross of fireballs, one in three a teleport to a free spot of the
// arena more than 16 px from its target.
TEST_F(Slimes, TheMinipapasaCrossesOrTeleports) {
    TestPlayer* p = make_player(300, 150);
    obj_ActionSlime* s = kind<obj_ActionSlime>(40, 200, 160);
    s->Velocidad = 0;
    int crosses = 0, hops = 0;
    for (int k = 0; k < 60; ++k) {
        const double x = s->x, y = s->y;
        act_now(*s);
        std::vector<double> dirs;
        eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& f) {
            dirs.push_back(f.Direction);
            w->destroy(&f, false);
        });
        if (!dirs.empty()) {
            EXPECT_EQ(dirs, (std::vector<double>{90, 180, 270, 0}));
            EXPECT_DOUBLE_EQ(s->x, x);
            ++crosses;
        } else {
            EXPECT_TRUE(s->x >= 168 && s->x <= 432 && s->y >= 96 && s->y <= 216) << s->x << "," << s->y;
            EXPECT_GT(eng::point_distance(s->x, s->y, p->x, p->y), 16);
            EXPECT_FALSE(eng::eq(s->x, x) && eng::eq(s->y, y));
            ++hops;
        }
    }
    EXPECT_GT(crosses, 28);
    EXPECT_GT(hops, 8);
}

// The pets: the Bigeye stands still under 62 but fires on; the Slibone throws nothing under 71 but still
// flashes; the Kami Slime takes shots only under 65.
TEST_F(Slimes, PetRulesOfTheActionSlimes) {
    TestPlayer* p = make_player(300, 160);
    p->myPet = 62;
    obj_ActionSlime* eye = kind<obj_ActionSlime>(41, 200, 160);
    frames(400);
    EXPECT_DOUBLE_EQ(eye->x, 200);
    EXPECT_GE(made(obj::obj_Enemy_Laser) + 0, 1);
    p->myPet = -1;
    frames(20);
    EXPECT_GT(eye->x, 200);  // without the pet it walks
    w->destroy(eye, false);

    p->myPet = 71;
    obj_ActionSlime* bone = kind<obj_ActionSlime>(52);
    act_now(*bone);
    EXPECT_EQ(count(obj::obj_MageSkeleton_Fireball), 0);
    EXPECT_EQ(bone->flash_colour, eng::c_white);
    EXPECT_DOUBLE_EQ(bone->actionTime, 0);

    p->myPet = -1;
    EXPECT_DOUBLE_EQ(kind<obj_ActionSlime>(44)->Immune, 1);
    p->myPet = 65;
    EXPECT_DOUBLE_EQ(kind<obj_ActionSlime>(44)->Immune, 0);
}

// The Jumping Bomb: it trembles over the last fifth of its timer, destroys itself at its action and blows
// up at 0.75 scale; a bomb killed by a shot before its time blows up too.
TEST_F(Slimes, TheJumpingBombBlowsUpWhateverKillsIt) {
    make_player(400, 160);
    obj_ActionSlime* b = kind<obj_ActionSlime>(67);
    const double kills = global.DEBUG_ENEMIGOS_DERROTADOS;
    act_now(*b);
    EXPECT_FALSE(b->alive());
    EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, kills + 1);
    auto blasts = all<objBombExplosion>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_DOUBLE_EQ(blasts[0]->image_xscale, 0.75);
    w->destroy(blasts[0], false);
    obj_ActionSlime* shot = kind<obj_ActionSlime>(67, 100, 100);
    shot->hurt(shot->HP, 5, true);
    EXPECT_EQ(count(obj::objBombExplosion), 1);
}

// The Samurai Slime: its count stays 0 and it never glows; it faces its target; a sword every cycle of its
// 8-frame animation at 0.2 (40 frames), frozen or paused alike; none without a player.
TEST_F(Slimes, TheSamuraiThrowsASwordEveryAnimationCycle) {
    TestPlayer* p = make_player(100, 160);
    obj_ActionSlime* s = kind<obj_ActionSlime>(66, 200, 160);
    frames(2);
    EXPECT_DOUBLE_EQ(s->image_xscale, -1);
    EXPECT_EQ(s->image_number(), obj_ActionSlime::kSamuraiFrames);
    auto swords = [&] {
        int n = 0;
        eng::with<obj_MageSkeleton_Fireball>(
            [&](obj_MageSkeleton_Fireball& f) { n += f.sprite_index == spr::sprBulletSword; });
        return n;
    };
    frames(118);
    EXPECT_EQ(swords(), 3);
    EXPECT_DOUBLE_EQ(s->actionTime, 0);
    eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& f) {
        EXPECT_DOUBLE_EQ(f.Velocidad, 1);
        EXPECT_TRUE(eng::eq(f.Direction, 180) || eng::eq(f.Direction, 90) || eng::eq(f.Direction, 270));
    });
    global.Pausado = 1;
    frames(40);
    EXPECT_EQ(swords(), 4);
    global.Pausado = 0;
    s->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 100;
    frames(40);
    EXPECT_EQ(swords(), 5);
    w->destroy(p, false);
    frame();  // the swords in flight end without their target
    for (int k = 0; k < 80; ++k) {
        frame();
        ASSERT_EQ(swords(), 0);
    }
}

// The chasing slime's charge: it walks, winds up standing for the last 60 frames of its timer, dashes at 4
// px a frame toward its target for up to 60 frames, then walks again on a timer drawn in [240, 360).
TEST_F(Slimes, TheChargeCycle) {
    TestPlayer* p = make_player(400, 160);
    obj_Slime* s = kind<obj_Slime>(1, 200, 160);
    EXPECT_GE(s->charge_timer, 180);
    EXPECT_LT(s->charge_timer, 360);
    s->charge_timer = 70;
    frames(5);
    const double walked = s->x;
    EXPECT_GT(walked, 200);
    frames(20);  // into the wind-up
    EXPECT_DOUBLE_EQ(s->image_speed, 0.5);
    const double x = s->x;
    int guard = 0;
    while (s->charging <= 0 && ++guard < 100) {
        EXPECT_NEAR(s->x, x, 1e-9);  // it stands while it winds up
        frame();
    }
    ASSERT_GT(s->charging, 0);
    EXPECT_NEAR(std::hypot(s->vx, s->vy), 4, 1e-9);
    EXPECT_GT(s->vx, 3.9);
    EXPECT_GE(s->charge_timer, 240 - 1);
    EXPECT_LT(s->charge_timer, 360);
    const double timer = s->charge_timer;
    frames(10);
    EXPECT_DOUBLE_EQ(s->charge_timer, timer);  // the dash does not count
    EXPECT_DOUBLE_EQ(s->image_speed, 0);
    // Stopped on both axes, the dash ends at once.
    s->vx = 0;
    s->vy = 0;
    frame();
    EXPECT_DOUBLE_EQ(s->charging, 0);
    frame();
    EXPECT_DOUBLE_EQ(s->image_speed, 0.2);
    EXPECT_DOUBLE_EQ(s->charge_timer, timer - 1);
    // No target: no count.
    w->destroy(p, false);
    frames(10);
    EXPECT_DOUBLE_EQ(s->charge_timer, timer - 1);
}

// Pet 64's ability makes every chasing slime a walker; equipped below level 5 it does not.
TEST_F(Slimes, Pet64StopsTheDashes) {
    TestPlayer* p = make_player(400, 160);
    p->myPet = 64;
    EXPECT_DOUBLE_EQ(kind<obj_Slime>(21)->Charger, 0);
    p->myPet = -1;
    global.Jugador_Pet = 64;  // equipped, below its ability's level
    EXPECT_DOUBLE_EQ(kind<obj_Slime>(21)->Charger, 1);
    EXPECT_DOUBLE_EQ(kind<obj_Slime>(8)->Charger, 0);
}

// The splits: the Mother Slime into three Little Slimes at full size, the Hardmother into three of 1, 3 and
// 12 growing in, all drop-less; a try whose spot is walled is lost; nothing on a co-op guest. The Mummy
// Slime leaves its remains; the slime called by id 7 drops nothing.
TEST_F(Slimes, SplitsRemainsAndSummons) {
    make_player(500, 300);
    const struct {
        double id;
        std::set<double> kinds;
        double scale;
    } cases[] = {{21, {18, 20}, 1}, {37, {1, 3, 12}, 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        obj_Slime* s = kind<obj_Slime>(c.id, 200, 160);
        w->destroy(s);
        std::vector<parent_Enemigo*> left = enemies();
        ASSERT_EQ(left.size(), 3u);
        for (parent_Enemigo* e : left) {
            EXPECT_TRUE(c.kinds.count(e->ID)) << e->ID;
            EXPECT_DOUBLE_EQ(e->no_drops, 1);
            EXPECT_DOUBLE_EQ(e->xscale, c.scale);
            EXPECT_LE(std::abs(e->x - 200), 4);
            w->destroy(e, false);
        }
    }
    // Walled in on every side but its own spot: every try that leaves it is lost.
    obj_Slime* boxed = kind<obj_Slime>(21, 208, 168);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) w->create<TestWall>(208 - 8 + 16 * dx, 168 - 8 + 16 * dy);
    w->destroy(boxed);
    EXPECT_LT(enemies().size(), 3u);
    for (parent_Enemigo* e : enemies()) w->destroy(e, false);
    eng::with<TestWall>([&](TestWall& t) { w->destroy(&t, false); });

    global.NETWORKING = 1;
    global.NETWORK_HOST = 0;
    w->destroy(kind<obj_Slime>(21));
    EXPECT_EQ(enemies().size(), 0u);
    global.NETWORKING = 0;

    w->destroy(kind<obj_Slime>(68));
    EXPECT_EQ(count(obj::objEnemigoMummyLeftover), 1);

    obj_Slime* mother = kind<obj_Slime>(7);
    mother->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON] = 1;
    frame();
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_EQ(enemies()[1]->ID, 8);
    EXPECT_DOUBLE_EQ(enemies()[1]->no_drops, 1);
    EXPECT_GE(mother->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON], 59);
}

// With pet 18 equipped at any level a Mother Slime splits one time in four.
TEST_F(Slimes, Pet18LetsOneSplitInFour) {
    make_player(500, 300);
    global.Jugador_Pet = 18;
    int split = 0;
    for (int k = 0; k < 240; ++k) {
        w->destroy(kind<obj_Slime>(21));
        if (!enemies().empty()) ++split;
        for (parent_Enemigo* e : enemies()) w->destroy(e, false);
    }
    EXPECT_GT(split, 35);  // 60 expected
    EXPECT_LT(split, 85);
}

// The Chain Slime makes its ball on itself and never winds up, though its catalogue says charger.
TEST_F(Slimes, TheChainSlimeDragsItsBallAndNeverCharges) {
    make_player(400, 160);
    obj_ChainSlime* s = kind<obj_ChainSlime>(25, 200, 160);
    auto balls = all<obj_ChainSlimeChainBall>();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_DOUBLE_EQ(balls[0]->parent, double(s->id));
    EXPECT_DOUBLE_EQ(get_enemy(25, ENEMY_CHARGER), 1);
    for (int k = 0; k < 600; ++k) {
        frame();
        ASSERT_DOUBLE_EQ(s->image_speed, 0.2);
    }
    EXPECT_GT(s->x, 250);
    EXPECT_NEAR(balls[0]->x, s->x, 0.5);  // it takes its place in the step, before the slime's move
    w->destroy(s);
    frame();
    EXPECT_EQ(count(obj::obj_ChainSlimeChainBall), 0);
}

// The throwers: steering at 0.3 px a frame, the wind-up facing up, the throw at the target, the no-skull
// look while it stands, the catch of its own skull on the way back; another thrower's skull passes.
TEST_F(Slimes, ThrowersThrowAndCatchTheirOwnSkull) {
    make_player(360, 160);
    obj_Tomahawk* t = kind<obj_Tomahawk>(19, 200, 160);
    EXPECT_GE(t->charge_timer, 180);
    EXPECT_LT(t->charge_timer, 360);
    EXPECT_DOUBLE_EQ(t->hasSkull, 1);
    t->charge_timer = 100;
    frames(30);
    EXPECT_NEAR(t->vx, 0.3, 0.01);
    EXPECT_EQ(t->sprite_index, int(get_enemy(19, ENEMY_SPRITE_RIGHT)));
    frames(20);  // winding up
    EXPECT_DOUBLE_EQ(t->image_speed, 0.5);
    EXPECT_EQ(t->sprite_index, int(get_enemy(19, ENEMY_SPRITE_UP)));
    int guard = 0;
    while (eng::eq(t->hasSkull, 1) && ++guard < 200) frame();
    auto skulls = all<obj_TomahawkSkull>();
    ASSERT_EQ(skulls.size(), 1u);
    EXPECT_DOUBLE_EQ(skulls[0]->parent, double(t->id));
    EXPECT_NEAR(skulls[0]->Direction, 0, 1);
    EXPECT_EQ(t->sprite_index, spr::sprTomahawkNoSkull);
    EXPECT_GE(t->charge_timer, 239);
    const double timer = t->charge_timer, x = t->x;
    // Another thrower on the way back: the skull passes it.
    obj_Hardmahawk* other = kind<obj_Hardmahawk>(22, 260, 160);
    other->charge_timer = 1000;
    other->Velocidad = 0;
    guard = 0;
    while (eng::eq(t->hasSkull, 0) && ++guard < 400) {
        frame();
        other->x = 260;
        other->y = 160;
    }
    EXPECT_DOUBLE_EQ(t->hasSkull, 1);
    EXPECT_DOUBLE_EQ(other->hasSkull, 1);
    EXPECT_EQ(count(obj::obj_TomahawkSkull), 0);
    EXPECT_NEAR(t->x, x, 0.5);  // it stood until the catch
    EXPECT_NEAR(t->charge_timer, timer, 1);
    frame();
    EXPECT_NE(t->sprite_index, spr::sprTomahawkNoSkull);
    // The Hardmahawk shows its own empty-handed look.
    other->hasSkull = 0;
    frame();
    EXPECT_EQ(other->sprite_index, spr::sprHardmahawkNoSkull);
}

// The snake: a harmless body whatever the champion rule does, and its release at death.
TEST_F(Slimes, TheSnakeIsHarmlessAndLeavesAnotherEnemy) {
    TestPlayer* p = make_player(500, 300);
    global.Modo_Challenge = 0;  // every spawned enemy a champion
    obj_Snake* champion = kind<obj_Snake>(36);
    mob_become_champion(*champion);
    EXPECT_DOUBLE_EQ(champion->Fuerza, 0);
    w->destroy(champion, false);
    const struct {
        double id, leaves, scale;
        double pet;
        bool guest;
    } cases[] = {
        {10, 20, 1, -1, false}, {36, 19, 0.25, -1, false}, {10, -1, 0, 53, false}, {36, -1, 0, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " pet " << c.pet << " guest " << c.guest);
        p->myPet = c.pet;
        global.NETWORKING = c.guest ? 1 : 0;
        global.NETWORK_HOST = c.guest ? 0 : -1;
        w->destroy(kind<obj_Snake>(c.id));
        std::vector<parent_Enemigo*> left = enemies();
        if (c.leaves < 0) {
            EXPECT_TRUE(left.empty());
            continue;
        }
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0]->ID, c.leaves);
        EXPECT_DOUBLE_EQ(left[0]->no_drops, 1);
        EXPECT_DOUBLE_EQ(left[0]->xscale, c.scale);
        w->destroy(left[0], false);
    }
}

// ---- each id alone against a scripted player, twice from the same seed ----

struct Observed {
    std::map<eng::ObjIndex, int> seen;  // the most instances of a type alive at once
    bool dashed = false, threw = false, caught = false, glowed = false;
    int remains = 0;       // Mummy remains right after the death
    double nearest = 1e9;  // the closest the enemy came to the player
    std::vector<double> left_at_death;
};

// A wall block of the solid family, which the movement base stops at.
struct ArenaWall : game::parent_Solid {
    static constexpr eng::ObjIndex kIndex = 1211;
    static constexpr const char* kName = "ArenaWall";
    void create() override {
        sprite_index = game::spr::sprFallingRock;
        solid = true;
    }
};

class SlimeIds : public Slimes, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int kFrames = 900;

    void register_enemies() override {
        Slimes::register_enemies();
        reg.add<game::parent_Solid>();
        reg.add<ArenaWall, game::parent_Solid>();
    }

    // The player walks a slow circle; the enemy is watched for kFrames frames and then killed.
    uint64_t run(Observed& o) {
        // A walled arena, as a fight room has, so that a dash ends at a wall and not out of the room.
        for (int x = 112; x <= 496; x += 16) {
            w->create<ArenaWall>(x, 64);
            w->create<ArenaWall>(x, 256);
        }
        for (int y = 80; y < 256; y += 16) {
            w->create<ArenaWall>(112, y);
            w->create<ArenaWall>(496, y);
        }
        TestPlayer* p = make_player(330, 160);
        eng::random_set_seed(777);
        parent_Enemigo* e = enemy(GetParam(), 220, 160);
        if (!e) return 0;
        const eng::InstanceId id = e->id;
        for (int k = 0; k < kFrames; ++k) {
            p->x = 330 + 50 * std::cos(k / 90.0);
            p->y = 160 + 40 * std::sin(k / 90.0);
            frame();
            for (eng::ObjIndex t : {obj::obj_Jefe_Fuego, obj::obj_MageSkeleton_Fireball, obj::obj_Enemy_Laser,
                                    obj::obj_Enemy_ClockStop, obj::objBombExplosion, obj::obj_TomahawkSkull,
                                    obj::obj_ChainSlimeChainBall, obj::parent_Enemigo})
                o.seen[t] = std::max(o.seen[t], count(t));
            auto* self = eng::as<parent_Enemigo>(eng::resolve(double(id)));
            if (!self) continue;
            o.nearest = std::min(o.nearest, eng::point_distance(self->x, self->y, p->x, p->y));
            if (auto* s = eng::as<obj_Slime>(self)) o.dashed |= s->charging > 0;
            if (auto* t = dynamic_cast<obj_Tomahawk*>(self)) {
                o.threw |= eng::eq(t->hasSkull, 0);
                o.caught |= o.threw && eng::eq(t->hasSkull, 1);
            }
            if (auto* a = eng::as<obj_ActionSlime>(self))
                o.glowed |= a->actionTimeMax > 0 && a->actionTime > a->actionTimeMax / 2;
        }
        if (auto* self = eng::as<parent_Enemigo>(eng::resolve(double(id)))) {
            std::vector<parent_Enemigo*> before = enemies();
            w->destroy(self);
            o.remains = count(obj::objEnemigoMummyLeftover);
            for (parent_Enemigo* left : enemies())
                if (std::find(before.begin(), before.end(), left) == before.end())
                    o.left_at_death.push_back(left->ID);
        }
        frames(5);
        return w->checksum();
    }
};

TEST_P(SlimeIds, ShowsItsOwnBehaviourAndReproduces) {
    const int id = GetParam();
    Observed o;
    const uint64_t first = run(o);
    const double ai = get_enemy(id, ENEMY_AI);
    const double made_of = [&] {
        if (id == 38) return double(o.seen[obj::obj_Jefe_Fuego]);
        if (id == 41) return double(o.seen[obj::obj_Enemy_Laser]);
        if (id == 46) return double(o.seen[obj::obj_Enemy_ClockStop]);
        if (id == 40 || id == 42 || id == 48 || id == 52 || id == 66)
            return double(o.seen[obj::obj_MageSkeleton_Fireball]);
        if (id == 67) return double(o.seen[obj::objBombExplosion]);
        return 1.0;
    }();
    EXPECT_GT(made_of, 0) << "its action made nothing";
    if (eng::eq(ai, obj::obj_ActionSlime) && get_enemy(id, ENEMY_ACTION_TIME) > 0 && id != 66) {
        EXPECT_TRUE(o.glowed);
    }
    if (eng::eq(ai, obj::obj_Slime) && eng::eq(get_enemy(id, ENEMY_CHARGER), 1)) {
        EXPECT_TRUE(o.dashed);
    }
    if (eng::eq(ai, obj::obj_Slime) && id == 8) {  // it chases
        EXPECT_LT(o.nearest, 60);
    }
    if (id == 7) {  // it calls small slimes
        EXPECT_GE(o.seen[obj::parent_Enemigo], 2);
    }
    if (id == 25) {
        EXPECT_EQ(o.seen[obj::obj_ChainSlimeChainBall], 1);
    }
    if (id == 19 || id == 22) {
        EXPECT_TRUE(o.threw);
        EXPECT_TRUE(o.caught);
    }
    if (id == 21 || id == 37) {
        EXPECT_EQ(o.left_at_death.size(), 3u);
    }
    if (id == 10) {
        EXPECT_EQ(o.left_at_death, std::vector<double>{20});
    }
    if (id == 36) {
        EXPECT_EQ(o.left_at_death, std::vector<double>{19});
    }
    if (id == 68) {
        EXPECT_EQ(o.remains, 1);
    }
    if (id == 39 || id == 44 || id == 45 || id == 47 || id == 53 || id == 54) {
        EXPECT_LT(o.nearest, 60);
    }

    TearDown();
    SetUp();
    Observed again;
    EXPECT_EQ(run(again), first);
}

INSTANTIATE_TEST_SUITE_P(Ids, SlimeIds,
                         ::testing::Values(1, 4, 7, 8, 10, 19, 21, 22, 25, 36, 37, 38, 39, 40, 41, 42, 43, 44,
                                           45, 46, 47, 48, 52, 53, 54, 66, 67, 68),
                         [](const auto& info) { return "id" + std::to_string(info.param); });

}  // namespace

namespace {

using namespace game;

// The action slimes' messages leave only online and from the host, with the fields in their order.
TEST_F(Slimes, CoopMessagesOnlyOnlineFromTheHost) {
    std::vector<std::pair<std::string, MessageFields>> sent;
    set_send_hook([&](const std::string& h, const MessageFields& f) {
        if (h == "actionTime" || h == "enemyLazer" || h == "bombExplosionHappened") sent.push_back({h, f});
    });
    make_player(300, 160);
    obj_ActionSlime* eye = kind<obj_ActionSlime>(41, 200, 160);
    obj_ActionSlime* bomb = kind<obj_ActionSlime>(67, 200, 100);
    act_now(*eye);
    EXPECT_TRUE(sent.empty());  // offline
    global.NETWORKING = 1;
    global.NETWORK_HOST = 0;
    frames(3);
    EXPECT_TRUE(sent.empty());  // a guest
    global.NETWORK_HOST = 1;
    frame();
    ASSERT_EQ(sent.size(), 2u);  // one a frame for each slime with a timer
    EXPECT_EQ(sent[0].first, "actionTime");
    std::vector<std::string> keys;
    for (const auto& [k, v] : sent[0].second) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"netid", "action_time", "action_time_max", "action_color"}));
    EXPECT_EQ(sent[0].second[0].second.str(), eye->netid);
    sent.clear();
    act_now(*eye);
    bool lazer = false;
    for (const auto& [h, f] : sent)
        if (h == "enemyLazer") {
            lazer = true;
            EXPECT_EQ(f[1].first, "direction");
            EXPECT_DOUBLE_EQ(f[1].second.num(), 0);
        }
    EXPECT_TRUE(lazer);
    sent.clear();
    const double bx = bomb->x, by = bomb->y;
    w->destroy(bomb);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().first, "bombExplosionHappened");
    EXPECT_DOUBLE_EQ(sent.back().second[0].second.num(), bx);
    EXPECT_DOUBLE_EQ(sent.back().second[1].second.num(), by);
    set_send_hook({});
}

}  // namespace

namespace {

using namespace game;

// The player's contact rules that name these kinds, against the real types: the snake pushes and never
// hurts (a champion too), the Kami Slime bursts, the Minibomb blows up, the Zombieslime adds another, the
// Iceslime holds the player still.
TEST_F(Slimes, ContactRulesAgainstTheRealTypes) {
    TestPlayer* p = make_player(300, 160);
    struct Case {
        double id;
        bool survives;
        int extra_enemies, blasts;
    } cases[] = {{39, true, 0, 0}, {10, true, 0, 0}, {44, false, 0, 0}, {45, false, 0, 1}, {47, true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        p->paralisis = -1;
        p->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
        p->Velocidad_H = 0;
        p->Velocidad_V = 0;
        p->alarm[0] = -1;
        parent_Enemigo* e = enemy(c.id, p->x - 8, p->y);
        if (eng::eq(c.id, 10)) {
            global.Modo_Challenge = 0;
            mob_become_champion(*e);
            global.Modo_Challenge = -1;
        }
        frame();  // its first begin step names its type (AI)
        const eng::InstanceId eid = e->id;
        const int before = int(enemies().size()), hurts = p->hurts;
        player_damage_collisions(*p, *e);
        EXPECT_EQ(eng::resolve(double(eid)) != nullptr, c.survives);
        EXPECT_EQ(int(enemies().size()) - before + (c.survives ? 0 : 1), c.extra_enemies);
        EXPECT_EQ(count(obj::objBombExplosion), c.blasts);
        if (eng::eq(c.id, 10)) {
            EXPECT_EQ(p->hurts, hurts);
            EXPECT_GT(p->Velocidad_H, 0);  // pushed away, to the right
        }
        if (eng::eq(c.id, 39)) {
            EXPECT_EQ(p->paralisis, 60);
        }
        eng::with(obj::parent_Enemigo, [&](eng::Instance& i) { w->destroy(&i, false); });
        eng::with(obj::objBombExplosion, [&](eng::Instance& i) { w->destroy(&i, false); });
    }
}

}  // namespace

namespace {

using namespace game;

// The glow fills the body in the action colour over the second half of the timer, and not before.
TEST_F(Slimes, TheGlowFillsTheBodyOverTheSecondHalfOfItsTimer) {
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    make_player(500, 300);
    obj_ActionSlime* s = kind<obj_ActionSlime>(38, 200, 160);  // yellow glow
    s->Velocidad = 0;
    // Pixels of the picture near the glow's colour (nothing else in the room is so yellow).
    auto yellow = [&] {
        const eng::Image& img = eng::gfx::world_picture();
        int n = 0;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                const uint32_t c = img.get(x, y);
                n += eng::px_r(c) > 225 && eng::px_g(c) > 225 && eng::px_b(c) < 60;
            }
        return n;
    };
    frame();
    EXPECT_EQ(yellow(), 0);
    s->actionTime = 0.3 * s->actionTimeMax;
    frame();
    EXPECT_EQ(yellow(), 0);
    s->actionTime = s->actionTimeMax - 2;
    frame();
    EXPECT_GT(yellow(), 10);  // the body filled
    eng::gfx::set_raster(false);
}

}  // namespace
