/*
 * Checks frame by frame how moving objects step, collide, steer, push each other apart and fall.
 * Each test places small test types or projectiles in the presentation world, sets velocities or
 * intents directly, runs whole frames and compares positions and velocities with values worked out
 * by hand. Movement is in whole pixels, with the fraction kept in cx and cy between frames, so
 * many expectations depend on that remainder as well as on the velocity.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/objEntity.hpp"
#include "core/objObject.hpp"
#include "core/objProjectile.hpp"
#include "presentation_fixture.hpp"

namespace {

using namespace prestest;

// Members of the family that count their wall contacts.
struct Mover : game::objObject {
    // The test types take indices of their own, 1190 and 1191, since each registered type is told
    // apart by its index.
    static constexpr eng::ObjIndex kIndex = 1190;
    static constexpr const char* kName = "test_Mover";
    int hits = 0;
    void HitWall() override {
        ++hits;
        vx += 3;  // a new velocity on the blocked axis is overwritten by the stepping
        vy += 3;
    }
};
struct Walker : game::objEntity {
    static constexpr eng::ObjIndex kIndex = 1191;
    static constexpr const char* kName = "test_Walker";
};

class Movement : public PresentationWorld {
protected:
    void SetUp() override {
        // Both types go into the registry before the base fixture sets up its world, so make()
        // finds them registered.
        reg.add<Mover, game::objObject>();
        reg.add<Walker, game::objEntity>();
        PresentationWorld::SetUp();
    }
};

TEST_F(Movement, SubPixelVelocityStepsWholePixelsOnItsFrames) {
    struct Case {
        double v;
        bool vertical;
        std::vector<int> step_frames;  // frames (from 1) in which one pixel is stepped
    };
    // The remainder stays in [0, 1), so the two directions differ: 0.25 adds up to 1 on frame 4,
    // while -0.25 drops below 0 at once, steps on frame 1 and leaves 0.75 to use up until frame 5.
    // At 1.5 the steps alternate between one and two pixels.
    const Case cases[] = {
        {0.25, false, {4, 8, 12}},
        {-0.25, false, {1, 5, 9}},
        {-0.5, true, {1, 3, 5, 7, 9, 11}},
        {0.1, true, {11}},  // ten steps of 0.1 stay just below 1
        {1.5, false, {1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11, 12, 12}},
    };
    for (const Case& c : cases) {
        auto* m = make<Mover>(100, 100);
        (c.vertical ? m->vy : m->vx) = c.v;
        std::vector<int> got;
        double last = c.vertical ? m->y : m->x;
        for (int f = 1; f <= 12; ++f) {
            frame();
            double now = c.vertical ? m->y : m->x;
            EXPECT_EQ(now, std::floor(now)) << "never a fraction";
            // Pushes the frame number once for each pixel moved, so a frame with two steps appears
            // twice in the list.
            for (double d = std::fabs(now - last); d > 0.5; d -= 1) got.push_back(f);
            last = now;
            EXPECT_GE(m->cx, 0);
            EXPECT_LT(m->cx, 1);
            EXPECT_GE(m->cy, 0);
            EXPECT_LT(m->cy, 1);
        }
        EXPECT_EQ(got, c.step_frames) << "velocity " << c.v;
        eng::instance_destroy(m);
    }
}

TEST_F(Movement, VelocityIsClampedPerAxisToTheCap) {
    auto* e = make<Walker>(100, 100);
    e->vx = 8;
    e->vy = 8;
    auto* o = make<Mover>(300, 100);
    o->vx = -12;
    o->vy = 0.5;
    frame();
    // The cap works on each axis alone, 5 for an entity and 10 for the other type, so a diagonal
    // is not shortened: 8 and 8 become 5 and 5.
    EXPECT_EQ(e->x, 105);
    EXPECT_EQ(e->y, 105);
    EXPECT_EQ(o->x, 290);
    // A velocity of 0.5 only fills the remainder in the first frame, so y has not moved yet.
    EXPECT_EQ(o->y, 100);
    EXPECT_DOUBLE_EQ(o->vx, -10);
}

TEST_F(Movement, DiagonalIntoAWallBelowStopsVerticallyAndStillSlides) {
    auto* wall = make<Wall>(0, 20);
    auto* m = make<Mover>(0, 0);  // bottom edge at 15, wall from 20: four free pixels
    m->vx = 3;
    m->vy = 8;
    frame();
    EXPECT_EQ(m->y, 4);
    // x moves by 3 although vx ends at 6: the distance for this frame was settled before HitWall()
    // raised vx.
    EXPECT_EQ(m->x, 3);
    EXPECT_EQ(m->hits, 1);
    EXPECT_DOUBLE_EQ(m->vy, 0) << "zeroed after HitWall, whatever it set";
    EXPECT_DOUBLE_EQ(m->vx, 6);
    EXPECT_EQ(m->collide, wall->id);
    // The box is 16 high, so with y = 4 its bottom edge is at 19. Depth is the negative of that,
    // which draws objects lower on the screen in front.
    EXPECT_EQ(m->depth, -19) << "depth from the bottom edge of the box";
    frame();
    EXPECT_EQ(m->collide, eng::noone) << "cleared at the start of every movement";
}

TEST_F(Movement, AMaskInsideASolidCannotStepWhileTheStepStillOverlaps) {
    make<Wall>(100, 100);
    struct Case {
        double vx, vy;
    };
    // The wall spans 100 to 115 on both axes, so one pixel from 104 in any direction still
    // overlaps it and the step is refused.
    for (Case c : {Case{1, 0}, Case{-1, 0}, Case{0, 1}, Case{0, -1}}) {
        auto* m = make<Mover>(104, 104);
        m->vx = c.vx;
        m->vy = c.vy;
        frame();
        EXPECT_EQ(m->x, 104);
        EXPECT_EQ(m->y, 104);
        EXPECT_EQ(m->hits, 1);
        // Only the blocked axis is zeroed; HitWall's change to the other one stays.
        EXPECT_DOUBLE_EQ(c.vx != 0 ? m->vx : m->vy, 0);
        EXPECT_DOUBLE_EQ(c.vx != 0 ? m->vy : m->vx, 3);
        eng::instance_destroy(m);
    }
}

TEST_F(Movement, WithoutCollisionItMovesByFractionsThroughWalls) {
    make<Wall>(100, 100);
    auto* m = make<Mover>(90, 104);
    m->can_collide = 0;
    m->vx = 2.5;
    for (int i = 0; i < 4; ++i) frame();
    // 90 + 4 * 2.5 = 100. The fraction goes straight into x, passing through 92.5 and 97.5, and
    // the remainder in cx is left unused.
    EXPECT_DOUBLE_EQ(m->x, 100);
    EXPECT_EQ(m->hits, 0);
    EXPECT_DOUBLE_EQ(m->cx, 0);
}

TEST_F(Movement, SteeringAcceleratesWithinTheBandAndBrakesBeyondIt) {
    struct Case {
        double v, intent, move_speed, acc, frict, want;
    };
    // Each wanted value is one step toward the intent, by acc or by frict, that stops on the
    // intent: 0.2 with a friction of 0.3 lands on 0 and not on -0.1.
    const Case cases[] = {
        {0, 1, 1, 0.4, 0.4, 0.4},
        {0.8, 0.5, 1, 0.1, 0.3, 0.7},  // a small intent slows toward it at the acceleration rate
        {0.5, 3, 1, 0.1, 0.3, 0.6},    // a long intent: up to move_speed by acceleration...
        {1.5, 3, 1, 0.1, 0.3, 1.8},    // ...and beyond it by friction
        {-2, 1, 1, 0.1, 0.3, -1.9},    // moving against the intent is within the band
        {-2, -1, 1, 0.1, 0.3, -1.7},   // faster than the walking speed in the wanted direction
        {2, 0, 1, 0.1, 0.3, 1.7},      // no intent: friction toward 0
        {0.2, 0, 1, 0.1, 0.3, 0},
    };
    for (const Case& c : cases) {
        auto* e = make<Walker>(200, 200);
        e->vx = c.v;
        e->move_x = c.intent;
        // The same numbers go on both axes, as each is steered alone by the same rule.
        e->vy = c.v;
        e->move_y = c.intent;
        e->move_speed = c.move_speed;
        e->ground_acc = c.acc;
        e->ground_frict = c.frict;
        frame();
        EXPECT_NEAR(e->vx, c.want, 1e-12) << c.v << " toward intent " << c.intent;
        EXPECT_NEAR(e->vy, c.want, 1e-12) << c.v << " toward intent " << c.intent;
        eng::instance_destroy(e);
    }
}

TEST_F(Movement, WalkingStartsAndStopsInThreeFrames) {
    auto* e = make<Walker>(200, 200);
    e->move_x = 1;
    std::vector<double> v;
    for (int i = 0; i < 4; ++i) {
        frame();
        v.push_back(e->vx);
    }
    e->move_x = 0;
    for (int i = 0; i < 3; ++i) {
        frame();
        v.push_back(e->vx);
    }
    // With the default rates of 0.4 a frame the last step is cut short both ways: 0.8 goes to 1.0
    // and 0.2 goes to 0, with no overshoot to correct later.
    const double want[] = {0.4, 0.8, 1.0, 1.0, 0.6, 0.2, 0};
    ASSERT_EQ(v.size(), 7u);
    for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], want[i], 1e-12) << "frame " << i + 1;
    EXPECT_EQ(e->vx, 0);
}

TEST_F(Movement, TouchingEntitiesPushEachOtherApartByTheirOwnStrength) {
    auto* a = make<Walker>(100, 100);
    auto* b = make<Walker>(104, 100);
    b->Friccion_Entre_Entidades = 1;
    // With no intent, friction would pull the velocity back toward 0 and hide part of the push.
    a->ground_frict = 0;  // keep the pushes in the velocities
    b->ground_frict = 0;
    frame();
    EXPECT_NEAR(a->vx, -0.4, 1e-12);
    EXPECT_NEAR(b->vx, 1, 1e-12);
    EXPECT_NEAR(a->vy, 0, 1e-12);
    // A push of only -0.4 already moves a by a full pixel, because the remainder drops below 0 in
    // the first frame.
    EXPECT_EQ(a->x, 99) << "the push is in the velocity this frame's movement uses";
    EXPECT_EQ(b->x, 105);

    // An entity touching two others is pushed by each; the pushes are clamped to the cap at once.
    auto* c = make<Walker>(300, 100);
    auto* left = make<Walker>(296, 100);
    auto* below = make<Walker>(300, 104);
    // A height of 1.9 still counts as on the ground, while 2 is in the air in the test further
    // down; entities between those heights depend on this limit.
    left->Altura = below->Altura = 1.9;
    c->ground_frict = 0;
    c->Friccion_Entre_Entidades = 4;
    c->v_max = 3;
    frame();
    // Each neighbour pushes with c's own strength of 4, one to the right and one upward, and the
    // cap of 3 cuts both.
    EXPECT_NEAR(c->vx, 3, 1e-12);
    EXPECT_NEAR(c->vy, -3, 1e-12);
}

TEST_F(Movement, EntitiesOnOneSpotAreBothPushedTowardPlusXAndStayTogether) {
    auto* a = make<Walker>(100, 100);
    auto* b = make<Walker>(100, 100);
    // With no offset there is no direction apart, so both get the same push; checking every frame
    // catches a split as soon as it happens.
    for (int i = 0; i < 10; ++i) {
        frame();
        EXPECT_EQ(a->x, b->x);
        EXPECT_EQ(a->y, b->y);
    }
    EXPECT_GT(a->x, 100);
}

TEST_F(Movement, AnEntityInTheAirNeitherPushesNorIsPushed) {
    auto* air = make<Walker>(100, 100);
    auto* ground = make<Walker>(104, 100);
    air->Altura = 2;
    // The boxes overlap as in the push test, and without friction even a small push would stay in
    // the velocities.
    air->ground_frict = ground->ground_frict = 0;
    frame();
    EXPECT_EQ(air->vx, 0);
    EXPECT_EQ(ground->vx, 0);
}

TEST_F(Movement, PauseHoldsMovementSteeringAndPushes) {
    auto* e = make<Walker>(100, 100);
    auto* other = make<Walker>(104, 100);
    // Fractional velocities leave a remainder in cx, so a pause that lets only the remainder creep
    // on is caught too.
    e->vx = 3.7;
    e->vy = -2.2;
    e->move_x = 1;
    frame();
    const double x0 = e->x, y0 = e->y, vx0 = e->vx, vy0 = e->vy, cx0 = e->cx, depth0 = e->depth;
    const double other_x = other->x;
    game::global.Pausado = 1;
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(e->x, x0);
    EXPECT_EQ(e->y, y0);
    EXPECT_EQ(e->vx, vx0);
    EXPECT_EQ(e->vy, vy0);
    EXPECT_EQ(e->cx, cx0);
    EXPECT_EQ(e->depth, depth0);
    EXPECT_EQ(other->x, other_x);
    game::global.Pausado = 0;
    // Moving again after the pause shows that the entity was held by it and not stuck for some
    // other reason.
    frame();
    EXPECT_NE(e->x, x0);
}

TEST_F(Movement, AProjectileLandsInItsFortyFifthEndStep) {
    auto* p = make<game::objProjectile>(100, 100);
    // The id is copied because p must not be read once the projectile has been destroyed.
    const double id = p->id;
    ASSERT_EQ(p->z, 10);
    ASSERT_EQ(p->weight, 0.01);
    for (int n = 1; n <= 44; ++n) {
        frame();
        ASSERT_TRUE(eng::instance_exists(id)) << "frame " << n;
        // The fall speed grows by 0.01 before each move, so n frames drop 0.01 * n(n + 1) / 2:
        // after 44 that is 9.9, leaving 0.1, and the 45th makes it 10.35 and passes the ground.
        EXPECT_NEAR(p->z, 10 - 0.01 * n * (n + 1) / 2, 1e-9);
        EXPECT_NEAR(p->y + p->z, 110, 1e-9) << "the ground point stays put";
    }
    frame();
    EXPECT_FALSE(eng::instance_exists(id));
}

TEST_F(Movement, AProjectileKeepsFallingWhilePausedAndEndsOnceAtAWall) {
    auto* p = make<game::objProjectile>(100, 100);
    p->vx = 2;
    game::global.Pausado = 1;
    for (int i = 0; i < 10; ++i) frame();
    // Only the sideways motion stops in a pause; z goes on falling, so a long pause can use up a
    // projectile's flight.
    EXPECT_EQ(p->x, 100);
    EXPECT_LT(p->z, 10);
    game::global.Pausado = 0;

    // Into a corner: the vertical step meets one wall and the horizontal one would meet another.
    make<Wall>(120, 80);
    make<Wall>(100, 120);
    auto* q = make<game::objProjectile>(104, 103);
    q->vx = 5;
    q->vy = 5;
    q->z = 0.001;  // would land in the same frame too
    const double qid = q->id;
    int destroyed = 0;
    frame();
    EXPECT_FALSE(eng::instance_exists(qid));
    eng::with<game::objProjectile>([&](game::objProjectile&) { ++destroyed; });
    EXPECT_EQ(destroyed, 1) << "only the first projectile is left";
}

}  // namespace
