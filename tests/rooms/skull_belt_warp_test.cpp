// The skull flame's shots and rests, the attractor, conveyor belts and warp pads with their lockouts.
#include <cmath>

#include "enemies/enemy_spawn.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "furniture_fixture.hpp"
#include "rooms/objSkullFlame.hpp"
#include "rooms/objWarpBlock.hpp"
#include "rooms/obj_Atractor.hpp"
#include "rooms/obj_ConveyorBelt.hpp"

namespace {

using namespace furnituretest;
using game::global;
namespace obj = game::obj;
namespace spr = game::spr;
namespace snd = game::snd;

class Skulls : public FurnitureWorld {
protected:
    game::objSkullFlame* skull(double dir) {
        auto* s = make<game::objSkullFlame>(180, 108);
        const int sprites[4] = {spr::sprSkullFlameDown, spr::sprSkullFlameRight, spr::sprSkullFlameLeft,
                                spr::sprSkullFlameUp};
        s->dir = dir;
        s->sprite_index = sprites[int(dir)];
        return s;
    }
    // Frames until the first fireball (at most `limit`); -1 when none came.
    int frames_to_shot(int limit) {
        for (int f = 1; f <= limit; ++f) {
            frame();
            if (count(obj::obj_MageSkeleton_Fireball) > 0) return f;
        }
        return -1;
    }
};

TEST_F(Skulls, EachFacingFiresFromItsMouthAlongItsHeadingAtTheEndOfTheCharge) {
    struct Case {
        double dir;
        double x, y, heading;
    };
    const Case cases[] = {{0, 192, 132, 270}, {1, 204, 120, 0}, {2, 180, 120, 180}, {3, 192, 108, 90}};
    make_player(500, 300);  // aimed at by the fireball's own creation, which the skull overrides
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        eng::with(obj::objSkullFlame, [](eng::Instance& i) { eng::instance_destroy(i); });
        eng::with(obj::obj_MageSkeleton_Fireball, [](eng::Instance& i) { eng::instance_destroy(i); });
        game::objSkullFlame* s = skull(c.dir);
        const int f = frames_to_shot(30);
        EXPECT_GE(f, 19);
        EXPECT_LE(f, 21);  // six frames of charge at 0.3
        auto* ball =
            eng::as<game::obj_MageSkeleton_Fireball>(eng::instance_find(obj::obj_MageSkeleton_Fireball, 0));
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->xstart, c.x);
        EXPECT_EQ(ball->ystart, c.y);
        EXPECT_EQ(ball->Direction, c.heading);
        EXPECT_EQ(double(ball->image_angle), c.heading);
        // Then it rests on frame 0 for 150 to 300 frames.
        EXPECT_EQ(s->image_index, 0);
        EXPECT_EQ(s->image_speed, 0);
        EXPECT_GE(s->alarm[0], 149);
        EXPECT_LT(s->alarm[0], 300);
    }
}

TEST_F(Skulls, WithItem162OrWithoutAPlayerTheSkullChargesAndRestsButNeverFires) {
    struct Case {
        const char* name;
        bool player, item_162;
    };
    const Case cases[] = {{"no player", false, false}, {"item 162", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::with(obj::parent_Jugador, [](eng::Instance& i) { eng::instance_destroy(i); });
        if (c.player) make_player(500, 300);
        hold(c.item_162 ? std::vector<double>{162} : std::vector<double>{});
        game::objSkullFlame* s = skull(0);
        EXPECT_EQ(frames_to_shot(25), -1);
        EXPECT_EQ(s->image_speed, 0);  // resting
        frames(int(std::ceil(s->alarm[0])));
        EXPECT_EQ(s->image_speed, 0.3);  // charging again
        eng::instance_destroy(s);
    }
}

TEST_F(Skulls, DuringTheSlideTheSkullHoldsItsChargeWhileItsRestRunsOn) {
    make_player(500, 300);
    game::objSkullFlame* s = skull(1);
    frames(10);
    const double held = s->image_index;
    const double slide = make<TestTransition>(0, 0)->id;
    EXPECT_EQ(frames_to_shot(60), -1);
    EXPECT_NEAR(s->image_index, held, 1e-9);
    eng::instance_destroy(w->find(slide));
    EXPECT_GT(frames_to_shot(15), 0);
    // A skull resting when the slide starts still comes to the end of its rest.
    make<TestTransition>(0, 0);
    frames(int(std::ceil(s->alarm[0])));
    EXPECT_EQ(s->image_speed, 0.3);
    eng::with(obj::obj_MageSkeleton_Fireball, [](eng::Instance& i) { eng::instance_destroy(i); });
    // At the very start of a charge the held frame stays 0 and never wraps round into a shot.
    EXPECT_EQ(frames_to_shot(60), -1);
    EXPECT_EQ(s->image_index, 0);
}

TEST_F(Skulls, TheAttractorRemovesItselfAsItIsMade) {
    make<game::obj_Atractor>(180, 108);
    EXPECT_EQ(count(obj::obj_Atractor), 0);
}

class Belts : public FurnitureWorld {};

TEST_F(Belts, ABeltCarriesHalfAPixelAFrameAlongItsAngleAndTwoBeltsAddUp) {
    struct Case {
        const char* name;
        double angle, second_angle;  // second_angle < 0: one belt only
        double dx, dy;               // after one frame
    };
    const Case cases[] = {
        {"right", 0, -1, 0.5, 0},   {"up", 90, -1, 0, -0.5},     {"left", 180, -1, -0.5, 0},
        {"down", 270, -1, 0, 0.5},  {"turned 45", 45, -1, 0, 0}, {"two to the right", 0, 0, 1, 0},
        {"opposite", 0, 180, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::with(obj::obj_ConveyorBelt, [](eng::Instance& i) { eng::instance_destroy(i); });
        eng::with(obj::parent_Jugador, [](eng::Instance& i) { eng::instance_destroy(i); });
        make<game::obj_ConveyorBelt>(192, 120)->image_angle = c.angle;
        if (c.second_angle >= 0) make<game::obj_ConveyorBelt>(196, 120)->image_angle = c.second_angle;
        TestPlayer* p = make_player(192, 120);
        frame();
        EXPECT_EQ(double(p->x), 192 + c.dx);
        EXPECT_EQ(double(p->y), 120 + c.dy);
    }
}

TEST_F(Belts, NothingRidesAgainstASolidWhileThePlayerFliesOrDuringTheSlide) {
    make<game::obj_ConveyorBelt>(192, 120);
    make<TestWall>(198, 108);
    TestPlayer* p = make_player(192, 120);
    frames(5);
    EXPECT_EQ(double(p->x), 193);  // its box ends at 198 there: the next half pixel would overlap the wall
    eng::with(TestWall::kIndex, [](eng::Instance& i) { eng::instance_destroy(i); });
    p->Flying = 1;
    TestPlayer* walker = make_player(190, 122);  // any player rides by the flag of the first one
    frames(3);
    EXPECT_EQ(double(p->x), 193);
    EXPECT_EQ(double(walker->x), 190);
    p->Flying = 0;
    make<TestTransition>(0, 0);
    frames(3);
    EXPECT_EQ(double(walker->x), 190);
}

class Warps : public FurnitureWorld {
protected:
    game::objWarpBlock* pad(double x, double y, double frame_index) {
        auto* p = make<game::objWarpBlock>(x, y);
        p->image_index = frame_index;
        return p;
    }
    static bool lists(const game::objWarpBlock* pad, double id) {
        for (double t : pad->targets)
            if (t == id) return true;
        return false;
    }
};

TEST_F(Warps, APadSendsItsVisitorToThePartnerWhoIsLockedOutOfBothUntilTheTimersEnd) {
    game::objWarpBlock* a = pad(192, 120, 0);
    game::objWarpBlock* b = pad(312, 120, 1);
    game::objWarpBlock* lone = pad(192, 216, 2);  // its partner, frame 3, is not in the room
    TestPlayer* p = make_player(192, 120);
    frame();
    EXPECT_EQ(double(p->x), 312);
    EXPECT_TRUE(lists(a, p->id));
    EXPECT_TRUE(lists(b, p->id));
    EXPECT_FALSE(lists(lone, p->id));
    EXPECT_EQ(eng::audio_voices_of(snd::snd_Eye_Die), 3);  // one warp sound for every pad of the room
    for (auto* q : {a, b, lone}) EXPECT_EQ(q->alarm[0], 240);
    frames(239);  // standing on the partner, locked out
    EXPECT_EQ(double(p->x), 312);
    frame();  // the lists empty: it is sent across again at once
    EXPECT_EQ(double(p->x), 192);
}

TEST_F(Warps, ALonePadWarpsNothingButPlaysAndRestartsEveryTimerAtEachTouch) {
    game::objWarpBlock* a = pad(192, 120, 0);
    game::objWarpBlock* lone = pad(312, 120, 2);
    a->alarm[0] = 17;
    TestPlayer* p = make_player(312, 120);
    frames(3);
    EXPECT_EQ(double(p->x), 312);
    EXPECT_EQ(a->alarm[0], 240);
    EXPECT_EQ(lone->alarm[0], 240);
    EXPECT_TRUE(lone->targets.empty());
    EXPECT_TRUE(eng::audio_is_playing(snd::snd_Eye_Die));
}

TEST_F(Warps, AnEnemyInTheAirCrossesAPadAndWarpsOnLandingButShotsNeverWarp) {
    pad(192, 120, 0);
    pad(312, 120, 1);
    make_player(500, 300);
    auto* e = game::enemy_create(192, 120, 0);
    e->alarm[game::parent_Enemigo::ENEMY_ALARM_FROZEN] = 60;
    e->Altura = 3;
    frame();
    EXPECT_LT(std::abs(e->x - 192), 4);
    e->Altura = 0;
    frame();
    EXPECT_LT(std::abs(e->x - 312), 4);
    auto* ball = game::enemy_shot(192, 120, spr::sprFireball1);
    ball->Direction = 270;
    ball->Velocidad = 0;
    frame();
    EXPECT_EQ(double(ball->x), 192);
}

}  // namespace
