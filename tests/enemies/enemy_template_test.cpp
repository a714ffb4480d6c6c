#include <cmath>

#include "enemies/enemy_catalogue.hpp"
#include "enemies/obj_Bat.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemy_fixture.hpp"
#include "engine/audio/audio.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;
using enemytest::TestDecoy;
using enemytest::TestPartner;
using enemytest::TestPlayer;
using enemytest::TestTransition;
using enemytest::TestWall;

class EnemyTemplate : public EnemyWorld {
protected:
    obj_Skeleton* walker(double id, double x, double y) { return eng::as<obj_Skeleton>(enemy(id, x, y)); }
    // A kind of any enemy type, through the template every type shares.
    EnemyType* kind(double id, double x, double y) { return eng::as<EnemyType>(enemy(id, x, y)); }
};

TEST_F(EnemyTemplate, HiddenAndStillUntilTheTransitionEnds) {
    make_player(400, 160);
    auto* t = w->create<TestTransition>(0, 0);
    obj_Skeleton* e = walker(0, 200, 160);
    frames(10);
    EXPECT_FALSE(e->visible);
    EXPECT_DOUBLE_EQ(e->x, 200);
    w->destroy(t);
    eng::audio_stop_all();
    frame();
    EXPECT_TRUE(e->visible);
    EXPECT_TRUE(eng::audio_is_playing(snd::sndEnemySpawn));
    EXPECT_EQ(count(obj::fx_Sprite), 2);  // the flash and the puff
    EXPECT_GT(e->x, 200);
}

TEST_F(EnemyTemplate, TheTargetRule) {
    TestPlayer* p = make_player(400, 160);
    obj_Skeleton* e = walker(0, 200, 160);
    frame();
    EXPECT_EQ(e->target(), p);
    // Online, the partner is chased when it is nearer.
    auto* partner = w->create<TestPartner>(240, 160);
    frame();
    EXPECT_EQ(e->target(), p);
    global.NETWORKING = 1;
    frame();
    EXPECT_EQ(e->target(), partner);
    // Any decoy wins over both.
    w->create<TestDecoy>(100, 100);
    w->create<TestDecoy>(500, 100);
    frame();
    EXPECT_EQ(e->Objetivo, obj::obj_Dummy);
}

// The walker steps Velocidad pixels a frame toward the target, turns aside from a wall in its way and faces
// the way it goes.
TEST_F(EnemyTemplate, TheWalkerWalksAroundWalls) {
    make_player(300, 160);
    obj_Skeleton* e = walker(61, 200, 160);  // Coin Spider, 0.5 px a frame
    frames(2);
    EXPECT_NEAR(e->x, 201, 1e-9);
    EXPECT_EQ(e->sprite_index, int(e->Sprite_Right));
    auto* wall = w->create<TestWall>(224, 152);
    wall->image_yscale = 1;
    for (int k = 0; k < 400 && e->x < 260; ++k) frame();
    EXPECT_GE(e->x, 260);  // it got past the wall
    EXPECT_FALSE(e->place_meeting(e->x, e->y, obj::parent_Solid));
    // A push of 2 or more on an axis stops at once; a weaker one lets it walk on.
    e->hspeed = 2.5;
    double x = e->x;
    frame();
    EXPECT_EQ(double(e->speed), 0);
    EXPECT_NEAR(e->x, x + 2.5 * 0.97, 1e-9);  // damped once, moved once, then stopped
}

// A walker in a cup of walls that opens away from its target walks out of the cup's mouth and round to the
// target, instead of pressing on against the cup's bottom.
TEST_F(EnemyTemplate, TheWalkerFindsTheWayOutOfACup) {
    TestPlayer* p = make_player(330, 160);
    // The wall's origin is its centre: the bottom covers x 240..256, y 112..208, the sides x 160..240.
    struct Piece {
        double x, y, xs, ys;
    } cup[] = {{248, 160, 1, 6}, {200, 120, 5, 1}, {200, 200, 5, 1}};
    for (const Piece& c : cup) {
        auto* wall = w->create<TestWall>(c.x, c.y);
        wall->image_xscale = c.xs;
        wall->image_yscale = c.ys;
    }
    obj_Skeleton* e = walker(61, 210, 160);  // Coin Spider, 0.5 px a frame
    bool left_the_cup = false;
    int k = 0;
    for (; k < 1200 && e->distance_to_instance(*p) > 4; ++k) {
        frame();
        left_the_cup = left_the_cup || e->x < 160;
        ASSERT_FALSE(e->place_meeting(e->x, e->y, TestWall::kIndex));
    }
    EXPECT_TRUE(left_the_cup);
    EXPECT_LE(e->distance_to_instance(*p), 4)
        << "after " << k << " frames at " << double(e->x) << "," << double(e->y);
}

// Pushes stop only at walls, so a crowd can shove a walker part-way into a pot (a prop with the solid flag
// alone). It must still find its way out and on to the player, not stand there boxed in for good.
TEST_F(EnemyTemplate, AWalkerPushedIntoAPotWalksOut) {
    make_player(120, 160);
    obj_Skeleton* e = walker(12, 200, 160);
    frame();
    w->create<TestWall>(e->bbox_right() - 4, e->bbox_top() + 2);  // a pot under its right side
    ASSERT_FALSE(e->place_free(e->x, e->y));
    for (int k = 0; k < 200 && !e->place_free(e->x, e->y); ++k) frame();
    EXPECT_TRUE(e->place_free(e->x, e->y));
    EXPECT_LT(e->x, 200);
    double x = e->x;
    frames(100);
    EXPECT_LT(e->x, x - 15);  // on its way to the player at 0.2 px a frame
}

TEST_F(EnemyTemplate, SummonsUntilTheRoomIsFullThenNeverAgain) {
    make_player(500, 300);
    auto* medusa = eng::as<obj_Bat>(enemy(5, 200, 160));  // the Medusa on its own type, the bat
    ASSERT_NE(medusa, nullptr);
    medusa->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON] = 1;
    frame();
    std::vector<parent_Enemigo*> all = enemies();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->ID, 6);
    EXPECT_DOUBLE_EQ(all[1]->xscale, 1);  // no grow-in
    EXPECT_GE(medusa->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON], 74);
    EXPECT_LT(medusa->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON], 150);
    EXPECT_GT(medusa->xscale, 1.3);
    // The cap: ten enemies, bosses included, stop the timer for good.
    for (int k = 0; k < 8; ++k) enemy(0, 100 + 10 * k, 300);
    medusa->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON] = 1;
    frame();
    EXPECT_EQ(enemies().size(), 10u);
    EXPECT_LT(medusa->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON], 0);
    for (parent_Enemigo* e : enemies())
        if (e != medusa) w->destroy(e, false);
    frames(400);
    EXPECT_EQ(enemies().size(), 1u);
}

// A freeze holds a summon due while it lasts; it comes at most two frames after the freeze ends.
TEST_F(EnemyTemplate, AFreezePostponesTheSummon) {
    make_player(500, 300);
    auto* medusa = eng::as<obj_Bat>(enemy(5, 200, 160));  // the Medusa on its own type, the bat
    ASSERT_NE(medusa, nullptr);
    medusa->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON] = 2;
    medusa->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 1;
    frame();
    medusa->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 30;
    int frame_of_summon = -1;
    for (int k = 1; k <= 40 && frame_of_summon < 0; ++k) {
        frame();
        if (enemies().size() > 1) frame_of_summon = k;
    }
    EXPECT_GE(frame_of_summon, 30);
    EXPECT_LE(frame_of_summon, 32);
}

TEST_F(EnemyTemplate, DeathReleasesOfTheWalkersKinds) {
    TestPlayer* p = make_player(500, 300);
    // A Skeleton leaves a Little Slime at full size that pays nothing but counts as a kill.
    parent_Enemigo* s = walker(0, 200, 160);
    s->HP = 0;
    eng::instance_destroy(s);
    std::vector<parent_Enemigo*> left = enemies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->ID, 18);
    EXPECT_EQ(left[0]->no_drops, 1);
    EXPECT_DOUBLE_EQ(left[0]->xscale, 1);
    int orbs = made(obj::objExperienceOrb);
    double kills = global.DEBUG_ENEMIGOS_DERROTADOS;
    left[0]->HP = 0;
    eng::instance_destroy(left[0]);
    EXPECT_EQ(made(obj::objExperienceOrb), orbs);
    EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, kills + 1);
    // With pet 52 the Skeleton releases nothing.
    p->myPet = 52;
    eng::instance_destroy(walker(0, 200, 160));
    EXPECT_EQ(enemies().size(), 0u);
    p->myPet = -1;
    // A Minilode splits into two smaller ones that grow in; those split once more.
    eng::instance_destroy(walker(30, 200, 160));
    left = enemies();
    ASSERT_EQ(left.size(), 2u);
    for (parent_Enemigo* e : left) {
        EXPECT_EQ(e->ID, 50);
        EXPECT_DOUBLE_EQ(e->xscale, 0.25);
        EXPECT_EQ(e->no_drops, 1);
    }
    eng::instance_destroy(left[0]);
    EXPECT_EQ(enemies().size(), 3u);
    // A Black Skeleton leaves a Charge Slime growing in.
    for (parent_Enemigo* e : enemies()) w->destroy(e, false);
    eng::instance_destroy(walker(35, 200, 160));
    ASSERT_EQ(enemies().size(), 1u);
    EXPECT_EQ(enemies()[0]->ID, 1);
    EXPECT_DOUBLE_EQ(enemies()[0]->xscale, 0.25);
    // A Spider heals the player under pet 78.
    p->myPet = 78;
    p->HP = 2;
    p->HP_Max = 3;
    eng::instance_destroy(walker(13, 200, 160));
    EXPECT_EQ(p->HP, 3);
}

TEST_F(EnemyTemplate, GangMemberHopsAwayAndShoots) {
    TestPlayer* p = make_player(300, 150);
    obj_Skeleton* g = walker(32, 320, 150);  // within 64 pixels
    frame();
    EXPECT_FALSE(eng::eq(g->x, 320) && eng::eq(g->y, 150));
    EXPECT_GE(g->x, 168);
    EXPECT_LE(g->x, 432);
    EXPECT_GT(eng::point_distance(g->x, g->y, p->x, p->y), 16);
    // Its shot comes every 181 frames: a red pulse.
    p->x = 0;  // far away: no more hops
    p->y = 0;
    int shots = 0;
    for (int k = 0; k < 362; ++k) {
        frame();
        shots = count(obj::obj_MageSkeleton_Fireball);
    }
    EXPECT_GE(shots, 1);
    auto* shot = eng::instance_find<obj_MageSkeleton_Fireball>(0);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->sprite_index, spr::sprBulletPulse);
    EXPECT_EQ(shot->image_blend, 255);
    EXPECT_EQ(shot->Fuerza, 1);
    // With no free spot in the arena it stays.
    auto* block = w->create<TestWall>(300, 156);  // over the whole arena: 140..460 x 76..236
    block->image_xscale = 20;
    block->image_yscale = 10;
    g->x = 500;
    g->y = 300;
    p->x = 520;
    p->y = 300;
    frame();
    EXPECT_DOUBLE_EQ(g->x, 500);
    // Gang Member 33 never moves by itself.
    obj_Skeleton* still = walker(33, 100, 300);
    frames(30);
    EXPECT_DOUBLE_EQ(still->x, 100);
}

TEST_F(EnemyTemplate, TheGhostSlimeShowsOnlyNearThePlayer) {
    TestPlayer* p = make_player(200, 160);
    obj_Skeleton* ghost = walker(70, 260, 160);
    struct Case {
        double dx, alpha;
    } cases[] = {{60, 0}, {30, 0.5}, {0, 1}, {100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        ghost->x = p->x + c.dx;
        ghost->y = p->y;
        ghost->visible = true;
        ghost->draw();
        EXPECT_NEAR(ghost->image_alpha, c.alpha, 1e-9);
    }
}

// The bat flies straight at its target over walls, accelerating to a top speed of its own; the Bat Jockey's
// death leaves a Little Slime, but not over a wall.
TEST_F(EnemyTemplate, TheBatFliesOverWalls) {
    make_player(300, 160);
    auto* bat = eng::as<obj_Bat>(enemy(2, 200, 160));
    ASSERT_NE(bat, nullptr);
    EXPECT_GE(bat->move_speed, 0.25);
    EXPECT_LT(bat->move_speed, 0.75);
    auto* wall = w->create<TestWall>(240, 152);
    wall->image_xscale = wall->image_yscale = 2;
    bool over_wall = false;
    for (int k = 0; k < 400 && bat->x < 290; ++k) {
        frame();
        over_wall = over_wall || bat->place_meeting(bat->x, bat->y, TestWall::kIndex);
        EXPECT_LE(std::hypot(double(bat->vx), double(bat->vy)), bat->move_speed + 1e-9);
    }
    EXPECT_GE(bat->x, 290);  // straight on, through the wall
    EXPECT_TRUE(over_wall);
    EXPECT_NEAR(bat->y, 160, 1);

    struct Case {
        double x;
        size_t slimes;
    } cases[] = {{100, 1}, {248, 0}};  // in the open; over the wall
    for (const Case& c : cases) {
        auto* jockey = enemy(2, c.x, 168);
        jockey->HP = 0;
        eng::instance_destroy(jockey);
        size_t slimes = 0;
        for (parent_Enemigo* e : enemies())
            if (eng::eq(e->ID, 18)) {
                ++slimes;
                w->destroy(e, false);
            }
        EXPECT_EQ(slimes, c.slimes) << c.x;
    }
}

}  // namespace
