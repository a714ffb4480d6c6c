/*
 * Runs the on-screen notices frame by frame and checks where they stand, how they fade or shrink
 * and on which frame they disappear. The tests create a notice, step the world with frame() and
 * read the instance's fields, or read pixels from the world's picture when only the drawn result
 * tells. The Notices fixture also records the messages asked for through a send hook. The hook,
 * the globals and the raster switch are shared state, so whatever a test or fixture turns on has
 * to be turned off again.
 */
#include "core/notices.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/fxRoomFlash.hpp"
#include "core/fx_Autoguardado.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/fx_Letras_Mapa.hpp"
#include "core/net.hpp"
#include "core/objCharacterUnlock.hpp"
#include "core/objUnlock.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "presentation_fixture.hpp"

namespace {

using namespace prestest;

class Notices : public PresentationWorld {
protected:
    void SetUp() override {
        PresentationWorld::SetUp();
        // The lambda keeps a pointer to this fixture and appends each message to sent, so it must
        // not outlive the fixture.
        game::set_send_hook([this](const std::string& header, const game::MessageFields& fields) {
            sent.emplace_back(header, fields);
        });
    }
    void TearDown() override {
        // Replacing the hook with an empty one drops the pointer to the fixture before the fixture
        // is destroyed.
        game::set_send_hook({});
        PresentationWorld::TearDown();
    }
    std::vector<std::pair<std::string, game::MessageFields>> sent;  // the messages asked for, in order
    // The count starts at the call, so callers add the frames they have already run. It returns -1
    // if the instance is still alive after limit frames.
    int frames_until_gone(const eng::Instance* i, int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (!i->alive()) return n;
        }
        return -1;
    }
};

TEST_F(Notices, AFloatingTextRisesAndShrinksAwayAfterItsTimer) {
    struct Case {
        double timer;
        int gone_after;  // about
    };
    // Timers 60 apart end about 60 frames apart, so the shrinking after the timer takes roughly
    // 110 frames whatever the timer was.
    for (Case c : {Case{120, 230}, Case{60, 170}}) {
        auto* t = game::floating_text(100, 100, "+1 gold", eng::c_yellow, 0);
        t->alarm[0] = c.timer;
        EXPECT_EQ(t->depth, -900);
        frame(30);
        // The text heads for y 84, 16 above its start, and keeps 14/15 of the remaining distance
        // each frame. After 30 frames about 2 of the 16 are left, so y is near 86.
        EXPECT_NEAR(t->y, 84 + 16 * std::pow(14.0 / 15, 30), 1e-9) << "a fifteenth of the way up each frame";
        EXPECT_GT(t->scale, 0.95);
        int n = 30 + frames_until_gone(t);
        EXPECT_NEAR(n, c.gone_after, 2) << "timer " << c.timer;
    }
}

TEST_F(Notices, OnlyTheOnlineHostEchoesTextsAndFlashes) {
    struct Case {
        double networking, host;
        bool sends;
    };
    // The case with host -1 shows that a nonzero host value is not enough to send.
    for (Case c : {Case{0, 1, false}, Case{1, 0, false}, Case{1, -1, false}, Case{1, 1, true}}) {
        sent.clear();
        game::global.NETWORKING = c.networking;
        game::global.NETWORK_HOST = c.host;
        game::floating_text(12, 34, "7", eng::c_red, 1);
        game::flash(10, eng::c_red);
        // The size must be certain before sent[0] and sent[1] are read, so a wrong count ends the
        // test.
        ASSERT_EQ(sent.size(), c.sends ? 2u : 0u) << c.networking << "/" << c.host;
        if (!c.sends) continue;
        const auto& [header, f] = sent[0];
        EXPECT_EQ(header, "floatingText");
        ASSERT_EQ(f.size(), 5u);
        const char* keys[] = {"x", "y", "color", "text", "outline"};
        // The fields form an ordered list, so the position of each key is checked along with its
        // name.
        for (size_t k = 0; k < 5; ++k) EXPECT_EQ(f[k].first, keys[k]);
        EXPECT_EQ(f[0].second.num(), 12);
        EXPECT_EQ(f[1].second.num(), 34);
        EXPECT_EQ(f[2].second.num(), eng::c_red);
        EXPECT_EQ(f[3].second.str(), "7");
        EXPECT_EQ(f[4].second.num(), 1);
        const auto& [h2, g] = sent[1];
        EXPECT_EQ(h2, "flash");
        ASSERT_EQ(g.size(), 2u);
        EXPECT_EQ(g[0].first, "frames");
        EXPECT_EQ(g[0].second.num(), 10);
        EXPECT_EQ(g[1].first, "color");
    }
}

// A white flash over the black room: the red channel of the world's picture is the flash's alpha.
TEST_F(Notices, AFlashFadesLinearlyOverItsFramesAndAZeroLengthOneIsOneFrame) {
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    // Twenty frames outlast the ten-frame flash, so nothing of it is left to colour the next
    // call's readings. Frames without red are dropped, which makes the size of the result the
    // number of visible frames.
    auto drawn = [&](double frames) {
        game::flash(frames, eng::c_white);
        std::vector<double> alphas;
        for (int n = 0; n < 20; ++n) {
            frame();
            double a = eng::px_r(eng::gfx::world_picture().get(10, 10)) / 255.0;
            if (a > 0) alphas.push_back(a);
        }
        return alphas;
    };
    std::vector<double> ten = drawn(10);
    ASSERT_EQ(ten.size(), 10u);
    // The alpha starts at 0.5 and loses a tenth of that per frame: 0.5, 0.45, down to 0.05 for k =
    // 9. The tolerance leaves room for rounding to 8-bit colour.
    for (size_t k = 0; k < 10; ++k) EXPECT_NEAR(ten[k], 0.5 - 0.05 * double(k), 0.005) << k;
    for (double bad : {0.0, -3.0}) {
        std::vector<double> one = drawn(bad);
        ASSERT_EQ(one.size(), 1u) << bad;
        EXPECT_NEAR(one[0], 0.5, 0.005);
    }
    auto* f = eng::instance_create<game::fxRoomFlash>(0, 0);  // made directly with no length
    f->length = 0;
    f->lengthmax = 0;
    frame();
    EXPECT_FALSE(f->alive());
    eng::gfx::set_raster(false);
}

TEST_F(Notices, OneBannerAtATimeSlidingInAndLeavingAfter240Frames) {
    game::create_map_text(320, -10, "first floor", "");
    // The first banner has to be looked up before the second call, which removes it.
    auto* first = eng::instance_find<game::fx_Letras_Mapa>(0);
    game::create_map_text(320, -10, "the tower", "of ñandú");
    auto* banner = eng::instance_find<game::fx_Letras_Mapa>(0);
    EXPECT_FALSE(first->alive()) << "the second removes the first at once";
    EXPECT_EQ(eng::instance_number<game::fx_Letras_Mapa>(), 1);
    EXPECT_EQ(banner->Texto, "THE TOWER");
    EXPECT_EQ(banner->Sub_Texto, "OF ÑANDÚ");
    frame(32);
    // The banner slides from -10 towards 20 and comes within one pixel on frame 33, not on frame
    // 32.
    EXPECT_GT(20 - banner->y, 1);
    frame();
    EXPECT_LT(20 - banner->y, 1);
    w->room_goto(game::rm::room_Normal);
    w->settle();
    EXPECT_TRUE(banner->alive()) << "it outlives the change of room";
    // The 33 frames already run are added, so 240 counts from the banner's creation; the room
    // change is not counted.
    EXPECT_EQ(33 + frames_until_gone(banner), 240);

    game::create_map_text(320, 60, "low", "");
    frame(10);
    EXPECT_EQ(eng::instance_find<game::fx_Letras_Mapa>(0)->y, 60) << "one made lower stays put";
}

TEST_F(Notices, TheAutosaveIconGrowsAtTheCornerAndIsGoneAfterTwentyFrames) {
    auto* icon = eng::instance_create<game::fx_Autoguardado>(0, 0);
    // The view moves after the icon is made, so the icon must take its place from the view while
    // it runs: 50 in from the right and bottom edges of a 320 by 180 view, at 370, 170.
    w->view.x = 100;
    w->view.y = 40;
    frame(19);
    ASSERT_TRUE(icon->alive());
    EXPECT_EQ(icon->x, 100 + 320 - 50);
    EXPECT_EQ(icon->y, 40 + 180 - 50);
    EXPECT_NEAR(icon->image_xscale, 3.9, 1e-9);
    frame();
    EXPECT_FALSE(icon->alive());
    // The last frame still raises the scale from 3.9 to 4 before the icon goes.
    EXPECT_NEAR(icon->image_xscale, 4, 1e-9);
}

TEST_F(Notices, UnlockToastsStandAtTheBottomLeftForThreeHundredFrames) {
    auto* toast = eng::instance_create<game::objUnlock>(0, 0);
    toast->spr = kAnim4;
    toast->text = "Boss rush unlocked!";
    auto* character = eng::instance_create<game::objCharacterUnlock>(0, 0);
    character->playerID = 3;
    w->view.x = 60;
    frame();
    EXPECT_EQ(toast->x, 100);
    EXPECT_EQ(toast->y, 160);
    EXPECT_NEAR(toast->alpha, 1.0 / 15, 1e-12);
    EXPECT_NEAR(toast->index, 0.2, 1e-12);
    frame(14);
    // Fifteen frames at 0.2 each bring the index to 3, where it wraps to 0.
    EXPECT_NEAR(toast->index, 0, 1e-12) << "past 3 the portrait starts again";
    w->room_goto(game::rm::room_Normal);
    w->settle();
    // With the 15 frames before the room change this makes 299, the last frame on which both
    // toasts are still alive.
    frame(284);
    EXPECT_TRUE(toast->alive());
    EXPECT_TRUE(character->alive());
    frame();
    EXPECT_FALSE(toast->alive());
    EXPECT_FALSE(character->alive());
}

}  // namespace

namespace {

using namespace prestest;

// How wide the floating text's ink is on the world's picture.
class FloatingTextInk : public PresentationWorld {
protected:
    int ink_width() {
        const eng::Image& img = eng::gfx::world_picture();
        // The starting values lie outside the picture, so the first inked pixel replaces both. Ink
        // from column 10 to 19 gives 10, and a blank picture gives 0.
        int left = img.w, right = -1;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x)
                if (eng::px_colour(img.get(x, y)) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right < 0 ? 0 : right - left + 1;
    }
};

TEST_F(FloatingTextInk, OnlyTheHighQualityTextShrinksAway) {
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    for (double q : {0.0, 2.0}) {
        game::global.Quality = q;
        auto* t = game::floating_text(160, 100, "BOSS KEY", eng::c_white, 0);
        frame(40);
        const int full = ink_width();
        // Setting the alarm to 1 ends the wait at once, so nearly all of the next 30 frames belong
        // to the disappearing phase.
        t->alarm[0] = 1;
        frame(30);
        if (q == 0)
            EXPECT_EQ(ink_width(), full) << "full size until it disappears";
        else
            EXPECT_LT(ink_width(), full / 2);
        // The text of the first pass must be gone, or its ink would be measured together with the
        // second's.
        eng::instance_destroy(t);
    }
    eng::gfx::set_raster(false);
}

}  // namespace
