#include <cmath>

#include "enemies/objBossSpikeTrail.hpp"
#include "enemies/objEnemigoLazerInvoke.hpp"
#include "enemies/objEnemigoMummyLeftover.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "enemy_fixture.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;
using enemytest::TestDecoy;
using enemytest::TestPlayer;

class EnemyProjectiles : public EnemyWorld {};

// Fire, spike trails, falling rocks and lasers go on while the game is paused; the projectile and the
// thrown skull stand still.
TEST_F(EnemyProjectiles, WhatAPauseStops) {
    make_player(300, 300);
    parent_Enemigo* thrower = enemy(0, 100, 100);  // any enemy may own a skull
    auto* fire = w->create<obj_Jefe_Fuego>(100, 200);
    auto* trail = w->create<objBossSpikeTrail>(100, 250);
    auto* rock = w->create<objFallingRock>(400, 200);
    auto* laser = w->create<obj_Enemy_Laser>(500, 100);
    laser->Parent = obj_Enemy_Laser::kFixed;
    auto* shot = w->create<obj_MageSkeleton_Fireball>(200, 100);
    auto* skull = w->create<obj_TomahawkSkull>(100, 120);
    skull->parent = thrower->id;
    skull->Velocidad = 4;
    global.Pausado = 1;
    const double fire_x = fire->x, trail_x = trail->x, rock_y2 = rock->y2, laser_t = laser->alarm[9];
    const double shot_x = shot->x, shot_y = shot->y, skull_x = skull->x;
    frames(10);
    EXPECT_DOUBLE_EQ(fire->x, fire_x + 20);
    EXPECT_DOUBLE_EQ(trail->x, trail_x + 50);
    EXPECT_EQ(count(obj::obj_Pinchos_Suelo), 2);
    EXPECT_DOUBLE_EQ(rock->y2, rock_y2 + 20);
    EXPECT_EQ(laser->alarm[9], laser_t - 10);
    EXPECT_DOUBLE_EQ(shot->x, shot_x);
    EXPECT_DOUBLE_EQ(shot->y, shot_y);
    EXPECT_DOUBLE_EQ(skull->x, skull_x);
}

TEST_F(EnemyProjectiles, TheProjectileAimsAndEndsWithItsTarget) {
    TestPlayer* p = make_player(300, 100);
    auto* shot = w->create<obj_MageSkeleton_Fireball>(200, 100);
    EXPECT_DOUBLE_EQ(shot->Direction, 0);
    EXPECT_DOUBLE_EQ(shot->Velocidad, 1.75);
    frame();
    EXPECT_DOUBLE_EQ(shot->x, 201.75);
    EXPECT_NEAR(shot->scale, 0.07, 1e-9);
    // Made while a decoy stands: it aims at the decoy, and dies when the decoy goes.
    auto* decoy = w->create<TestDecoy>(200, 200);
    auto* at_decoy = w->create<obj_MageSkeleton_Fireball>(200, 100);
    EXPECT_DOUBLE_EQ(at_decoy->Direction, 270);
    w->destroy(decoy);
    frame();
    EXPECT_FALSE(at_decoy->alive());
    EXPECT_TRUE(shot->alive());
    // Homing follows the player, never a decoy.
    w->create<TestDecoy>(200, 300);
    auto* homing = w->create<obj_MageSkeleton_Fireball>(200, 100);
    homing->Direction = 90;
    homing->follow = 1;
    frame();
    EXPECT_LT(homing->Direction, 90);  // turned toward the player on the right
    // The lifetime and the end of homing are its two timers.
    homing->alarm[obj_MageSkeleton_Fireball::kAlarmStopFollowing] = 1;
    frame();
    EXPECT_EQ(homing->follow, 0);
    homing->alarm[obj_MageSkeleton_Fireball::kAlarmLifetime] = 1;
    frame();
    EXPECT_FALSE(homing->alive());
    (void)p;
}

// Made with no target at all, it still takes every default, so its maker's fields land, and it ends at its
// first step.
TEST_F(EnemyProjectiles, AProjectileWithoutATargetEndsAtItsFirstStep) {
    auto* shot = w->create<obj_MageSkeleton_Fireball>(200, 100);
    ASSERT_TRUE(shot->alive());
    EXPECT_DOUBLE_EQ(shot->Velocidad, 1.75);
    EXPECT_DOUBLE_EQ(shot->image_speed, 0.12);
    EXPECT_EQ(shot->follow, 0);
    EXPECT_EQ(shot->destroy_with_solid, 0);
    shot->Velocidad = 3;  // the maker's write
    EXPECT_DOUBLE_EQ(shot->Velocidad, 3);
    frame();
    EXPECT_FALSE(shot->alive());
}

TEST_F(EnemyProjectiles, AFallingRockLandsAfter150Frames) {
    make_player();
    auto* rock = w->create<objFallingRock>(200, 200);
    frames(149);
    EXPECT_TRUE(rock->alive());
    frame();
    EXPECT_FALSE(rock->alive());
    EXPECT_EQ(count(obj::objBombExplosion), 0);
    auto* blast = w->create<objFallingRock>(200, 200);
    blast->explosion = 1;
    frames(150);
    EXPECT_EQ(count(obj::objBombExplosion), 1);
}

TEST_F(EnemyProjectiles, LasersFixedOrFollowingAndTheirHit) {
    TestPlayer* p = make_player(300, 160);
    parent_Enemigo* owner = enemy(0, 100, 160);
    auto* fixed = w->create<obj_Enemy_Laser>(100, 160);
    fixed->Parent = obj_Enemy_Laser::kFixed;
    auto* follow = w->create<obj_Enemy_Laser>(100, 160);
    follow->Parent = owner->id;
    follow->Direction = 90;
    frame();
    EXPECT_EQ(p->hurts, 1);  // the fixed beam points right, at the player
    w->destroy(owner);
    frame();
    EXPECT_FALSE(follow->alive());
    EXPECT_TRUE(fixed->alive());
    frames(58);
    EXPECT_FALSE(fixed->alive());
    // Without a player a beam ends at once.
    w->destroy(p, false);
    auto* none = w->create<obj_Enemy_Laser>(100, 160);
    EXPECT_FALSE(none->alive());
}

TEST_F(EnemyProjectiles, TheFlyEyesLeftoverOpensIntoFourLasers) {
    make_player(300, 300);
    w->create<objEnemigoLazerInvoke>(200, 160);
    frames(40);
    std::vector<double> dirs;
    eng::with(obj::obj_Enemy_Laser, [&](eng::Instance& i) {
        auto& l = static_cast<obj_Enemy_Laser&>(i);
        EXPECT_EQ(l.Parent, obj_Enemy_Laser::kFixed);
        dirs.push_back(l.Direction);
    });
    EXPECT_EQ(dirs, (std::vector<double>{0, 90, 180, 270}));
    EXPECT_EQ(count(obj::objEnemigoLazerInvoke), 0);
}

TEST_F(EnemyProjectiles, TheThrownSkullGoesOutAndComesBack) {
    make_player(400, 300);
    parent_Enemigo* thrower = enemy(0, 100, 100);  // any enemy may own a skull
    static_cast<EnemyType*>(thrower)->Velocidad = 0;
    auto* skull = w->create<obj_TomahawkSkull>(100, 100);
    skull->parent = thrower->id;
    skull->Velocidad = 4;
    skull->Direction = 0;
    frames(40);
    EXPECT_NEAR(skull->x - 100, 78, 0.5);
    frames(20);
    EXPECT_NEAR(skull->Velocidad, -2, 1e-9);
    double x = skull->x;
    frame();
    EXPECT_NEAR(x - skull->x, 2, 0.05);
    w->destroy(thrower);
    frame();
    EXPECT_FALSE(skull->alive());
}

// The Mummy Slime's remains rise again after 300 frames, unless the room has no enemy left before.
TEST_F(EnemyProjectiles, MummyRemainsRiseAgain) {
    make_player(500, 300);
    parent_Enemigo* other = enemy(0, 100, 100);
    static_cast<EnemyType*>(other)->Velocidad = 0;
    w->create<objEnemigoMummyLeftover>(200, 160);
    frames(299);
    EXPECT_EQ(enemies().size(), 1u);
    frame();
    std::vector<parent_Enemigo*> now = enemies();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1]->ID, 68);
    EXPECT_EQ(count(obj::objEnemigoMummyLeftover), 0);
    // A cleared room takes them away.
    for (parent_Enemigo* e : enemies()) w->destroy(e, false);
    w->create<objEnemigoMummyLeftover>(200, 160);
    frame();
    EXPECT_EQ(count(obj::objEnemigoMummyLeftover), 0);
    frames(300);
    EXPECT_EQ(enemies().size(), 0u);
}

TEST_F(EnemyProjectiles, TheChainBallSitsOnItsSlime) {
    parent_Enemigo* slime = enemy(0, 150, 120);  // a ball sits on whatever owns it
    auto* ball = w->create<obj_ChainSlimeChainBall>(0, 0);
    ball->parent = slime->id;
    EXPECT_FALSE(ball->visible);
    frame();
    EXPECT_DOUBLE_EQ(ball->x, slime->x);
    EXPECT_TRUE(ball->visible);
    w->destroy(slime);
    frame();
    EXPECT_FALSE(ball->alive());
}

TEST_F(EnemyProjectiles, FireTurnsForItsFirstFramesAndEndsWithItsLife) {
    make_player();
    auto* fire = w->create<obj_Jefe_Fuego>(300, 300);  // its circle stays inside the room
    fire->Velocidad_Direction = 1;
    frames(150);
    EXPECT_TRUE(fire->alive());
    EXPECT_NEAR(fire->Direction, 119, 1e-9);
    auto* brief = w->create<obj_Jefe_Fuego>(300, 160);
    brief->life = 5;
    frames(4);
    EXPECT_TRUE(brief->alive());
    frame();
    EXPECT_FALSE(brief->alive());
}

}  // namespace
