/*
 * Checks short-lived effects and the floor layer that some of them end in. Decals, debris and
 * casings are instances at first; when they settle, they destroy themselves and leave a mark in
 * the arrays of control_floorDetails, which the first mark creates. Gibs, one-shot sprites,
 * growing sprites and trails end without a mark. The tests make an effect, step frames and compare
 * its lifetime, its place and the number of recorded marks. The Quality global sets how many may
 * exist.
 */
#include "core/effects.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets.hpp"
#include "core/fxBulletPellet.hpp"
#include "core/fxTrail.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Sprite_Grow.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/objFloorDetail.hpp"
#include "core/objGuts.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "engine/gfx/colour.hpp"
#include "presentation_fixture.hpp"

namespace {

using namespace prestest;
using game::control_floorDetails;

class Effects : public PresentationWorld {
protected:
    void SetUp() override {
        PresentationWorld::SetUp();
        // One record is filled in and added three times, with just the fields that differ changed
        // between. The box from 0 to 7 gives an 8 pixel mask, on which the wall distances below
        // rest.
        eng::SpriteInfo gib;
        gib.index = game::spr::sprGuts;
        gib.name = "sprGuts";
        gib.frames = 4;
        gib.width = gib.height = 8;
        gib.bbox_right = gib.bbox_bottom = 7;
        eng::sprites().add(gib);
        gib.index = game::spr::sprFloorDetail;
        gib.name = "sprFloorDetail";
        eng::sprites().add(gib);
        gib.index = game::spr::sprBulletPellet;
        gib.name = "sprBulletPellet";
        gib.frames = 1;
        eng::sprites().add(gib);
    }
    // Null until something has settled, so callers check it before they read the arrays.
    control_floorDetails* layer() { return eng::instance_find<control_floorDetails>(0); }
    int recorded() {
        auto* l = layer();
        if (!l) return 0;
        int n = 0;
        // A free slot holds a negative sprite, so the used ones are those at 0 or above.
        for (double s : l->floorSprite) n += s >= 0;
        return n;
    }
    // Records, in the Draw event after every other instance, whether `target` was there to be drawn.
    std::vector<bool>* watch(const eng::Instance* target) {
        auto* probe = eng::instance_create<Doer>(0, 0);
        // Lower depths draw later, which puts the probe after the instances it watches.
        probe->depth = -100000;
        // The id is kept instead of the pointer, because the probe goes on asking after the target
        // has gone.
        const eng::InstanceId id = target->id;
        auto* seen = new std::vector<bool>;
        owned.emplace_back(seen);
        probe->on_draw = [id, seen](Doer&) { seen->push_back(eng::instance_exists(id)); };
        return seen;
    }
    // Probes are not destroyed between rounds and keep writing through plain pointers, so their
    // vectors must last as long as the fixture.
    std::vector<std::unique_ptr<std::vector<bool>>> owned;
};

TEST_F(Effects, GibsAndDebrisAreCappedByQualityOldestFirst) {
    struct Case {
        eng::ObjIndex type;
        double quality;
        int made, left;
    };
    // The caps are 10, 20 and 30 for quality 0, 1 and 2. A case that makes just as many as its cap
    // must lose none.
    const Case cases[] = {
        {game::obj::objGuts, 0, 11, 10},        {game::obj::objGuts, 2, 30, 30},
        {game::obj::objGuts, 2, 31, 30},        {game::obj::objFloorDetail, 1, 21, 20},
        {game::obj::objFloorDetail, 2, 30, 30},
    };
    for (const Case& c : cases) {
        game::global.Quality = c.quality;
        game::global.COMPRESS_DETAILS = 0;  // keep settled debris as instances
        eng::Instance* first = nullptr;
        for (int i = 0; i < c.made; ++i) {
            eng::Instance* e = w->create(100, 100, c.type);
            if (!first) first = e;
        }
        EXPECT_EQ(eng::instance_number(c.type), c.left) << c.type << " at quality " << c.quality;
        EXPECT_EQ(first->alive(), c.made == c.left) << "the oldest goes first";
        // Clears the survivors, so that the next case counts from zero.
        eng::with(c.type, [](eng::Instance& i) { eng::instance_destroy(i); });
    }
}

TEST_F(Effects, DecalsSettleIntoTheFloorOneFrameAfterTheyAreMade) {
    auto* d = eng::instance_create<game::fx_Sprite_Persistent>(40, 50);
    // The look is set after creation, which works because the decal is not stamped until the next
    // frame.
    d->sprite_index = kBox16;
    d->image_blend = 0x123456;
    d->image_alpha = 0.5;
    d->image_angle = 30;
    EXPECT_EQ(layer(), nullptr);
    frame();
    EXPECT_FALSE(d->alive());
    ASSERT_NE(layer(), nullptr) << "the first mark makes the layer";
    auto* l = layer();
    ASSERT_EQ(recorded(), 1);
    EXPECT_EQ(l->floorSprite[0], kBox16);
    EXPECT_EQ(l->floorX[0], 40);
    EXPECT_EQ(l->floorY[0], 50);
    EXPECT_EQ(l->floorColor[0], 0x123456);
    EXPECT_EQ(l->floorAlpha[0], 0.5);
    EXPECT_EQ(l->floorAngle[0], 30);
    EXPECT_EQ(l->d, 1);

    // The write index wraps once slot dMax has been written.
    game::global.Quality = 0;
    // A new layer is needed for the new quality to show in dMax.
    eng::instance_destroy(l);
    // Slots 0 to 10 take the marks with x from 0 to 10. The one with x 11 goes into slot 0 again,
    // which leaves the write index at 1.
    for (int i = 0; i < 12; ++i)
        eng::instance_create<game::fx_Sprite_Persistent>(i, 0)->sprite_index = kBox16;
    frame();
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->dMax, 10);
    EXPECT_EQ(layer()->d, 1);
    EXPECT_EQ(layer()->floorX[0], 11) << "the twelfth mark overwrote the first";
}

TEST_F(Effects, InTheArcadeDecalsLiveUntilTheCapPushesTheOldestOut) {
    w->room_goto(game::rm::room_Arcade);
    w->settle();
    game::global.Quality = 0;
    std::vector<game::fx_Sprite_Persistent*> d;
    for (int i = 0; i < 11; ++i) {
        d.push_back(eng::instance_create<game::fx_Sprite_Persistent>(i, 0));
        d.back()->sprite_index = kBox16;
        // Two frames pass with ten decals, enough for them to have settled in an ordinary room.
        if (i == 9) frame(2);
    }
    EXPECT_EQ(recorded(), 0) << "ten live on as instances";
    EXPECT_GE(d[1]->alarm[0], 170);
    EXPECT_TRUE(d[0]->alive()) << "the eleventh makes the oldest settle on the next frame";
    frame();
    EXPECT_FALSE(d[0]->alive());
    EXPECT_EQ(recorded(), 1);
    EXPECT_EQ(eng::instance_number<game::fx_Sprite_Persistent>(), 10);
}

TEST_F(Effects, DebrisComesToRestWithinItsSpeedOverTheFrictionAndSettles) {
    struct Case {
        double vx, vy;
        int rest_frame;  // the frame whose end step brings both axes to 0
    };
    // A loss of 0.4 a frame fits all three: 4.99 / 0.4 is 12.5, so 13 frames; 9.99 gives 25 and 3
    // gives 8. The faster axis decides, so the 2 in the second case does not matter.
    const Case cases[] = {{4.99, 0, 13}, {-9.99, 2, 25}, {3, -3, 8}};
    for (const Case& c : cases) {
        auto* f = eng::instance_create<game::objFloorDetail>(320, 180);
        f->vx = c.vx;
        f->vy = c.vy;
        int n = 0;
        while (f->alive() && n < 100) {
            frame();
            ++n;
            // Stops in the frame that brings it to rest, before the next one stamps and destroys
            // it.
            if (f->alive() && f->vx == 0 && f->vy == 0) break;
        }
        EXPECT_EQ(n, c.rest_frame) << c.vx << ", " << c.vy;
        // The depth is the same in all three cases, though two of them move in y.
        EXPECT_EQ(f->depth, 180);
        EXPECT_NE(f->image_angle, 0) << "it turns by its speed";
        frame();
        EXPECT_FALSE(f->alive()) << "stamped in the next end step";
    }
    EXPECT_EQ(recorded(), 3);
}

TEST_F(Effects, AWallStopsDebrisEarly) {
    make<Wall>(330, 176);
    auto* f = eng::instance_create<game::objFloorDetail>(320, 180);
    f->vx = 6;
    f->vy = 0;
    frame();
    // The right edge is at 320 + 8 = 328, so a step of 6 would enter the wall at 330 and the speed
    // is dropped at once.
    EXPECT_EQ(f->vx, 0);
    frame();
    EXPECT_FALSE(f->alive());
}

TEST_F(Effects, PausedDebrisStandsStillButSettlesWhereItIs) {
    auto* f = eng::instance_create<game::objFloorDetail>(320, 180);
    f->vx = 3;
    f->vy = 1;
    game::global.Pausado = 1;
    // Speed 3 needs 8 frames to run out and one more to be stamped, so the slowing goes on during
    // a pause although the place does not change.
    frame(9);
    EXPECT_EQ(f->x, 320);
    EXPECT_EQ(f->y, 180);
    EXPECT_FALSE(f->alive());
    ASSERT_EQ(recorded(), 1);
    EXPECT_EQ(layer()->floorX[0], 320);
}

TEST_F(Effects, GibsSlideUntilWallsStopThemAndLieUntilTheirTimer) {
    auto* still = eng::instance_create<game::objGuts>(100, 100);
    auto* sliding = eng::instance_create<game::objGuts>(100, 200);
    EXPECT_GE(still->image_index, 0);
    EXPECT_LE(still->image_index, 3);
    EXPECT_EQ(still->image_speed, 0);
    make<Wall>(140, 196);
    sliding->vx = 2.5;
    frame(30);
    EXPECT_EQ(still->x, 100);
    // 132 + 8 = 140, flush with the wall's left side.
    EXPECT_EQ(sliding->x, 132) << "its right edge meets the wall";
    EXPECT_EQ(sliding->vx, 0);
    sliding->alarm[0] = 3;
    // A timer of 3 runs out in the third frame: two pass here and the next one ends it.
    frame(2);
    EXPECT_TRUE(sliding->alive());
    frame();
    EXPECT_FALSE(sliding->alive());
    EXPECT_EQ(recorded(), 0) << "gibs are never stamped";
}

TEST_F(Effects, CasingsFlyThroughWallsAndStopInsideOneAtTheTenFrameCheck) {
    make<Wall>(100, 100);
    auto* c = eng::instance_create<game::fxBulletPellet>(90, 108);
    c->direction = 0;
    c->spp = 0.001;
    frame(6);
    // Past 95 the mask reaches beyond 103, well into the wall at 100, and the casing is still
    // flying.
    EXPECT_GT(c->x, 95);
    EXPECT_TRUE(c->alive()) << "no wall stops it in flight";
    frame(6);
    EXPECT_FALSE(c->alive()) << "found inside the wall at its check";
    ASSERT_EQ(recorded(), 1);
    // An 8 pixel mask touches a wall at 100 once x is above 92.
    EXPECT_GT(layer()->floorX[0], 92) << "its mask overlaps the wall where it stopped";
    EXPECT_LT(layer()->floorX[0], 101);
}

TEST_F(Effects, OneShotSpritesEndAtTheirTimerOrTheirAnimationsEnd) {
    // Made in a Step, as creators do: seen in the frame it was made.
    struct Case {
        double image_speed, timer;
        int frames_seen;
    };
    // Whichever ends first counts: four pictures take 4 frames at speed 1 and 8 at speed 0.5,
    // while a timer of 3 cuts the animation short.
    for (Case c : {Case{0, 2, 2}, Case{1, 300, 4}, Case{0.5, 300, 8}, Case{1, 3, 3}}) {
        auto* doer = eng::instance_create<Doer>(0, 200);
        game::fx_Sprite* e = nullptr;
        doer->on_step = [&](Doer& self) {
            // The Step runs again in later frames, and without this check it would make another
            // effect each time.
            if (e) return;
            e = game::create_effect(self, 10, 20, kAnim4, c.image_speed);
            e->alarm[0] = c.timer;
        };
        frame();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->depth, -200) << "minus the caller's y";
        std::vector<bool>* seen = watch(e);
        seen->push_back(true);  // the frame it was made in was drawn before the probe existed
        frame(20);
        int n = 0;
        for (bool s : *seen) n += s;
        EXPECT_EQ(n, c.frames_seen) << "speed " << c.image_speed << ", timer " << c.timer;
        // The Step handler refers to this round's local variables, so its owner must go before
        // they do.
        eng::instance_destroy(doer);
    }
}

TEST_F(Effects, ASmokeCloudIsFourToEightRisingPuffs) {
    auto* doer = eng::instance_create<Doer>(0, 77);
    // The number of puffs and their speeds are drawn at random, so the ranges are tried twenty
    // times.
    for (int round = 0; round < 20; ++round) {
        game::fx_smoke_cloud(*doer, 50, 60);
        int n = 0;
        eng::with<game::fx_Sprite>([&](game::fx_Sprite& p) {
            ++n;
            EXPECT_EQ(p.sprite_index, game::spr::sprFxSmoke);
            EXPECT_EQ(p.direction, 90);
            EXPECT_GE(double(p.speed), 0.1);
            EXPECT_LT(double(p.speed), 0.6);
            EXPECT_GE(p.image_speed, 0.2);
            EXPECT_LT(p.image_speed, 0.6);
            EXPECT_EQ(p.depth, -77);
            // Removed while counting, so that the next round sees its own puffs alone.
            eng::instance_destroy(p);
        });
        EXPECT_GE(n, 4);
        EXPECT_LE(n, 8);
    }
}

TEST_F(Effects, AGrowingSpriteStaysOnTheViewCentreForFortyFrames) {
    auto* g = eng::instance_create<game::fx_Sprite_Grow>(0, 0);
    g->sprite_index = kBox16;
    for (int n = 1; n < 40; ++n) {
        w->view.x = n * 3;
        frame();
        ASSERT_TRUE(g->alive()) << n;
        EXPECT_EQ(g->x, n * 3 + 160);
        EXPECT_EQ(g->y, 90);
    }
    // The scale grows by 0.25 a frame from 1: after 39 frames it is 1 + 9.75.
    EXPECT_NEAR(g->image_xscale, 10.75, 1e-9);
    frame();
    EXPECT_FALSE(g->alive());
    EXPECT_NEAR(g->image_xscale, 11, 1e-9);
}

TEST_F(Effects, ATrailShrinksForTwentyFourFramesTowardItsSecondColour) {
    auto* t = eng::instance_create<game::fxTrail>(10, 10);
    t->color2 = eng::make_colour_rgb(118, 66, 138);
    // The colour change is complete after 20 frames, four before the trail ends.
    frame(20);
    EXPECT_NEAR(t->merge, 1, 1e-9);
    frame(3);
    EXPECT_TRUE(t->alive());
    frame();
    EXPECT_FALSE(t->alive());
}

}  // namespace
