// The torch: its flicker timer and target, the glow that closes a fifth of the gap each drawn frame, and
// the quality setting that hides the glow and holds it.
#include <gtest/gtest.h>

#include "rooms/obj_Antorcha.hpp"
#include "rooms_fixture.hpp"

namespace {

using game::global;

class Torch : public roomstest::RoomsWorld {};

TEST_F(Torch, FlickersTowardATargetDrawnEveryFiveToTenFrames) {
    w->room_goto(game::rm::room_Title);
    w->settle();
    auto* t = w->create<game::obj_Antorcha>(180, 108);
    EXPECT_EQ(t->alarm[0], 6);
    EXPECT_EQ(t->target, 1);
    EXPECT_EQ(t->factor, 1);
    EXPECT_EQ(t->image_speed, 0.2);
    EXPECT_TRUE(t->solid);
    EXPECT_TRUE(t->is(game::obj::parent_Solid));
    int changes = 0;
    for (int k = 0; k < 200; ++k) {
        const double before = t->factor, target_before = t->target;
        frame();
        if (t->target != target_before) {
            ++changes;
            EXPECT_GE(t->target, 0.8);
            EXPECT_LT(t->target, 1.2);
            EXPECT_GE(t->alarm[0], 5);
            EXPECT_LE(t->alarm[0], 10);
        }
        // A fifth of the gap to this frame's target, never past it.
        EXPECT_NEAR(t->factor, before + (t->target - before) / 5, 1e-12);
    }
    EXPECT_GE(changes, 20);
    EXPECT_LE(changes, 40);
}

TEST_F(Torch, AtQualityZeroTheGlowHoldsAndComesBackFromWhereItWas) {
    w->room_goto(game::rm::room_Title);
    w->settle();
    auto* t = w->create<game::obj_Antorcha>(180, 108);
    for (int k = 0; k < 30; ++k) frame();
    global.Quality = 0;
    const double held = t->factor;
    int retargets = 0;
    for (int k = 0; k < 60; ++k) {
        double before = t->target;
        frame();
        retargets += t->target != before;
    }
    EXPECT_EQ(t->factor, held);
    EXPECT_GT(retargets, 0);  // the target is still drawn anew
    global.Quality = 1;
    frame();
    EXPECT_NEAR(t->factor, held + (t->target - held) / 5, 1e-12);
}

}  // namespace
