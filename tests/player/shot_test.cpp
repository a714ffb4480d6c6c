// The shot model and the standard shot: the snapshot of the held items, the factory, the flight with its
// range and sinking, walls, water, pits and doors, bounces, the 35-shot cap, props, spikes and pierce.
#include "items/bullet_hit.hpp"
#include "items/parent_Bullet.hpp"
#include "player_fixture.hpp"

namespace playertest {
namespace {

using game::obj_Jugador_Disparo;

// Fires shots into a small world of 16-pixel boxes and checks how they fly, what stops them and
// what they take from the player. shoot() follows the path of a fired shot: create the instance,
// give it a speed, then let scr_jugador_common_shoot() apply the player's values. Tests of the
// birth snapshot use bullet_spawn() instead, which takes a speed and an angle. A shot can die
// during any frame, so the tests keep its id and ask live() before they touch the pointer again.
// Values written to a shot after shoot() count from the next frame on.
class PlayerShot : public PlayerWorld {
protected:
    // A standard shot as the fire events make it, from (x, y) at speed (hs, vs).
    obj_Jugador_Disparo* shoot(double x, double y, double hs, double vs) {
        auto* s = w->create<obj_Jugador_Disparo>(x, y);
        s->H_SPEED = hs;
        s->V_SPEED = vs;
        game::scr_jugador_common_shoot(*p, *s);
        return s;
    }
    // Frames until the shot is gone (or `limit`).
    int lifetime(obj_Jugador_Disparo* s, int limit = 200) {
        int n = 0;
        // Copied before the loop, because the shot's memory is reclaimed a frame after its death.
        // A result equal to `limit` can mean that the shot is still flying.
        const double id = s->id;
        while (live(id) && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
};

TEST_F(PlayerShot, ItFliesLevelForItsRangeThenSinksSixteenFrames) {
    start_run();
    auto* s = shoot(312, 168, 1, 0);
    // Drawn level for 20 frames counted from the frame it was made in (here: made between frames).
    frames(19);
    EXPECT_EQ(s->Altura, 16);
    // One pixel a frame: 312 + 19 = 331.
    EXPECT_EQ(s->x, 331);
    frame();
    EXPECT_EQ(s->Altura, 15.5);
    // Sinking from 16 to 8 takes sixteen steps of 0.5. The frame above took the first, so fifteen
    // are left.
    int more = lifetime(s);
    EXPECT_EQ(more, 15) << "half a pixel a frame from 16 down to 8";
}

TEST_F(PlayerShot, WithoutBothSticksNoShotFlies) {
    start_run();
    // The fire stick stays, so the missing move stick alone holds the shot. At speed 2, five
    // frames would otherwise bring it to x = 322.
    eng::instance_destroy(game::controlador_Movimiento::get());
    auto* s = shoot(312, 168, 2, 0);
    frames(5);
    EXPECT_EQ(s->x, 312);
}

// The obstacle covers x 340 to 355. In 30 frames at speed 2 a free shot gets from 312 to 372, past
// the 360 mark, and it still lives then, since level flight and sinking together last about 35
// frames.
TEST_F(PlayerShot, WallsDoorsWaterAndPits) {
    struct Case {
        const char* what;
        int kind;  // 0 wall, 1 door, 2 open door, 3 water, 4 pit
        std::vector<double> items;
        bool passes;
    } cases[] = {
        {"wall", 0, {0}, false},           {"door", 1, {0}, false}, {"open door", 2, {0}, false},
        {"water", 3, {0}, true},           {"pit", 4, {0}, true},   {"ghost wall", 0, {0, 119}, true},
        {"ghost door", 1, {0, 119}, true},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew(c.items);
        eng::Instance* o = nullptr;
        switch (c.kind) {
            case 0:
                o = box<game::obj_Block>(340, 160);
                break;
            case 1:
                o = box<support::StillDoor>(340, 160);
                break;
            case 2:
                o = box<support::StillDoor>(340, 160);
                // Even a door that is no longer solid stops the shot, so the shot's door check
                // cannot rest on `solid`.
                o->solid = false;
                break;
            case 3:
                o = box<game::obj_Agua>(340, 160);
                break;
            default:
                o = box<game::obj_Void>(340, 160);
                break;
        }
        auto* s = shoot(312, 168, 2, 0);
        const double sid = s->id;
        frames(30);
        // live() is asked first, so that x is not read from a shot that is already gone.
        EXPECT_EQ(live(sid) && s->x > 360, c.passes);
        eng::instance_destroy(o);
        if (live(sid)) eng::instance_destroy(s);
    }
}

// The shot is made at rest inside the block, which covers x 300 to 315, so the grace in alarm[2]
// is all that keeps it alive. Made between frames, it loses that grace before its first step
// checks for walls. Made during the player's step, it lasts one frame longer.
TEST_F(PlayerShot, AWallAtPointBlankIsIgnoredInTheShotsFirstFrame) {
    start_run();
    box<game::obj_Block>(300, 160);
    auto* s = w->create<obj_Jugador_Disparo>(305, 168);
    game::scr_jugador_common_shoot(*p, *s);
    EXPECT_NEAR(s->alarm[2], 1, 1e-9);
    const double sid = s->id;
    frame();
    EXPECT_FALSE(live(sid)) << "the grace ends with the next frame's timers";
    // Made inside the player's step, the shot's own step of that frame still has the grace.
    box<game::obj_Block>(290, 150);
    p->alarm[0] = -1;
    p->x = 300;
    p->y = 160;
    hold(eng::vk::left);
    frame();
    EXPECT_EQ(shots(), 1);
    // The key is still held, yet the count drops to 0: the first shot has died and no new one has
    // followed it in this frame.
    frame();
    EXPECT_EQ(shots(), 0);
}

TEST_F(PlayerShot, BouncingBulletsReflectTwiceAndDieOnTheThirdWall) {
    start_run({0, 21});
    box<game::obj_Block>(340, 140);
    box<game::obj_Block>(280, 140);
    auto* s = shoot(312, 148, 3, 0);
    // The way to the third wall is about 28 + 44 + 44 = 116 pixels, some 39 frames at speed 3. The
    // normal range would end the shot before that.
    s->alarm[0] = 200;
    int bounces = 0;
    double last = s->H_SPEED;
    const double sid = s->id;
    for (int f = 0; f < 100 && live(sid); ++f) {
        frame();
        // A bounce shows as a change of sign in the horizontal speed. The shot must be alive for
        // the comparison, and `last` keeps the speed of its last living frame.
        if (live(sid) && eng::sign(s->H_SPEED) != eng::sign(last)) ++bounces;
        if (live(sid)) last = s->H_SPEED;
    }
    EXPECT_EQ(bounces, 2);
    EXPECT_FALSE(live(sid));
    // Equal components: no reflection, but a bounce is spent.
    box<game::obj_Block>(318, 140);
    auto* t = shoot(320, 148, 2, 2);
    frame();
    EXPECT_EQ(t->Rebotes, 1);
    EXPECT_EQ(t->H_SPEED, 2);
}

TEST_F(PlayerShot, AtMost35StandardShotsTheOldestMakesRoom) {
    start_run();
    std::vector<obj_Jugador_Disparo*> made;
    for (int k = 0; k < 36; ++k) made.push_back(shoot(312, 168, 0, 0));
    EXPECT_EQ(shots(), 35);
    // Reading the removed shot through its pointer works because no frame has run since, so its
    // memory has not been reclaimed yet.
    EXPECT_FALSE(made[0]->alive());
    EXPECT_TRUE(made[1]->alive());
}

// Each row gives the state at birth and what the shot makes of it. The dagger gives 2 at 6 of 6
// health and nothing at 5, and the two other items beside it add nothing. Item 109 turns one of 3
// coins into a bonus of 8, and does nothing with 0 coins. Item 148 gives 6 / 4 = 1.5.
TEST_F(PlayerShot, TheSnapshotTakesTheItemsItWasBornWith) {
    struct Case {
        const char* what;
        std::vector<double> items;
        double coins, hp;
        double my_fuerza, gold, coins_after;
    } cases[] = {
        {"dagger at full health wins over rainbow and the clock", {0, 175, 137, 288}, 0, 6, 2, 0, 0},
        {"dagger not at full health", {0, 175}, 0, 5, 0, 0, 0},
        {"too much gold spends a coin", {0, 109}, 3, 6, 0, 8, 2},
        {"too much gold without coins", {0, 109}, 0, 6, 0, 0, 0},
        {"mind blown: a quarter of the health", {0, 148}, 0, 6, 1.5, 0, 0},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew(c.items);
        p->runTime = 3600 * 2;
        // Health goes in after renew(), which makes a player at full health, and before
        // bullet_spawn(), which takes the snapshot.
        p->HP = c.hp;
        game::global.Jugador_Monedas = c.coins;
        auto* s = game::bullet_spawn(312, 168, 1, 1, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_DOUBLE_EQ(s->My_Fuerza, c.my_fuerza);
        EXPECT_EQ(s->TooMuchGold_Damage, c.gold);
        EXPECT_EQ(game::global.Jugador_Monedas, c.coins_after);
        eng::instance_destroy(s);
    }
}

// The pending strike lives on the player. A spawned shot copies it and leaves it there, the fired
// shot copies it and clears it, and the shot spawned after that finds none.
TEST_F(PlayerShot, APendingStrikeMarksSpawnedShotsUntilAFiredShotSpendsIt) {
    start_run({0, 107});
    p->temp_Strike = 1;
    auto* a = game::bullet_spawn(312, 168, 2, 2, 45);
    EXPECT_EQ(a->Strike, 1);
    EXPECT_DOUBLE_EQ(a->image_xscale, 6 + 6);
    EXPECT_LT(a->alarm[5], 0) << "a spawned shot never bursts";
    EXPECT_DOUBLE_EQ(a->H_SPEED, 2 * eng::dcos(45));
    // Angles turn counter-clockwise while y grows downwards, so a shot at 45 degrees has a
    // negative vertical speed: about 1.41 across and -1.41 down.
    EXPECT_DOUBLE_EQ(a->V_SPEED, -2 * eng::dsin(45));
    EXPECT_NEAR(a->alarm[0], p->Caida_Disparo, 1e-9);
    auto* b = shoot(312, 168, 1, 0);
    EXPECT_EQ(b->Strike, 1);
    // 7 is the normal size 1 plus 6, where the spawned shot above had 6 + 6 = 12.
    EXPECT_DOUBLE_EQ(b->image_xscale, 7) << "the fired shot's size replaces the snapshot's";
    EXPECT_GT(b->alarm[5], 0) << "a fired shot keeps the orb's burst";
    EXPECT_EQ(p->temp_Strike, 0);
    auto* c = game::bullet_spawn(312, 168, 2, 2, 45);
    EXPECT_EQ(c->Strike, 0);
}

TEST_F(PlayerShot, AsymmetricArmsGrowTheRightHandAndShrinkTheLeft) {
    start_run({0, 298});
    auto make = [&](double rel) {
        auto* s = w->create<obj_Jugador_Disparo>(312, 168);
        // The hand is set between creation and the common fire code, as that code is what changes
        // size and strength by it: 1 is the right hand, 3 the left.
        s->Direccion_Relativa = rel;
        game::scr_jugador_common_shoot(*p, *s);
        return s;
    };
    auto* right = make(1);
    EXPECT_DOUBLE_EQ(right->image_xscale, 1.3);
    EXPECT_EQ(right->My_Fuerza, 1);
    // Lowered only after the right-hand shot is made. From 0.2 the left hand's loss would pass the
    // lower limit, so the clamp is what gets measured.
    p->Bullet_Size = 0.2;
    auto* left = make(3);
    EXPECT_DOUBLE_EQ(left->image_xscale, 0.1) << "never below 0.1";
    EXPECT_DOUBLE_EQ(left->image_yscale, 0.1);
    EXPECT_EQ(left->My_Fuerza, 0) << "no strength below 0";
}

// The two kinds of ghost differ on spikes. Both pass through a prop while breaking it, but a
// companion's ghost shot is used up by spikes where item 119 lets the shot live on. Without item
// 53 the shot and the spikes leave each other alone.
TEST_F(PlayerShot, PropsBreakAndSpikesWithThePickaxe) {
    struct Case {
        const char* what;
        bool spikes;
        std::vector<double> items;
        double ghost;
        bool target_gone, shot_alive;
    } cases[] = {
        {"prop", false, {0}, 0, true, false},
        {"prop, ghost bullets", false, {0, 119}, 0, true, true},
        {"prop, companion's ghost shot", false, {0}, 1, true, true},
        {"spikes without the pickaxe", true, {0}, 0, false, true},
        {"spikes", true, {0, 53}, 0, true, false},
        {"spikes, companion's ghost shot", true, {0, 53}, 1, true, false},
        {"spikes, ghost bullets", true, {0, 53, 119}, 0, true, true},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew(c.items);
        eng::Instance* t = c.spikes ? static_cast<eng::Instance*>(box<game::obj_Pinchos>(320, 160))
                                    : static_cast<eng::Instance*>(box<game::parent_Destruible>(320, 160));
        // At rest inside the target, which covers x 320 to 335, so a single frame is enough for
        // the hit.
        auto* s = shoot(324, 168, 0, 0);
        // Written after the fire code has run and before the first frame, in time for the
        // collision.
        s->GhostBullet = c.ghost;
        const double tid = t->id, sid = s->id;
        frame();
        EXPECT_EQ(!live(tid), c.target_gone);
        EXPECT_EQ(live(sid), c.shot_alive);
        if (live(tid)) eng::instance_destroy(t);
        if (live(sid)) eng::instance_destroy(s);
    }
}

// A shot hits one enemy plus one for each point of piercing, whether that comes from the player or
// from the shot: 1 + 0, 1 + 1 and 1 + 2.
TEST_F(PlayerShot, PierceDecidesHowManyEnemiesAShotHits) {
    struct Case {
        double penetracion, pierce;
        int hits;
    } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 2, 3}};
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits);
        renew();
        p->Penetracion_Disparo = c.penetracion;
        std::vector<TestEnemy*> enemies;
        // Four enemies, one more than the highest expected count, so a shot that pierced too much
        // would be noticed.
        for (int k = 0; k < 4; ++k) enemies.push_back(box<TestEnemy>(330 + 20 * k, 160));
        auto* s = shoot(312, 168, 2, 0);
        s->Pierce = c.pierce;
        // A long range makes sure that the shot ends on an enemy. In 60 frames at speed 2 it could
        // cover 120 pixels, well past the last box at 390.
        s->alarm[0] = 200;
        const double sid = s->id;
        frames(60);
        int hit = 0;
        for (auto* e : enemies) hit += e->HP < 1000 ? 1 : 0;
        EXPECT_EQ(hit, c.hits);
        EXPECT_FALSE(live(sid));
        for (auto* e : enemies) eng::instance_destroy(e);
    }
}

TEST_F(PlayerShot, PausedTheShotIsFrozenWithItsTimers) {
    start_run();
    auto* s = shoot(312, 168, 2, 0);
    frames(2);
    double x = s->x, range = s->alarm[0];
    game::global.Pausado = 1;
    // Longer than the 20 frames of level flight, so a timer that kept running would show as a
    // height below 16.
    frames(30);
    EXPECT_EQ(s->x, x);
    EXPECT_EQ(s->alarm[0], range);
    EXPECT_EQ(s->Altura, 16);
    EXPECT_TRUE(live(s->id));
}

TEST_F(PlayerShot, LeavingTheRoomEndsIt) {
    start_run();
    // The room is 640 wide, so at speed 3 the shot is past the edge on its second frame, at 642.
    // The range set below rules out an end by sinking.
    auto* s = shoot(636, 168, 3, 0);
    s->alarm[0] = 100;
    const double sid = s->id;
    frames(5);
    EXPECT_FALSE(live(sid));
}

}  // namespace
}  // namespace playertest
