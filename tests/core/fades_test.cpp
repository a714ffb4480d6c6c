/*
 * Checks the screen fades: how long they live, when the white flash may show, where the unlock
 * message leads and what opacity reaches the picture. A fade changes its Alpha once a frame and
 * removes itself at the end, so most checks start one and count frames. The white flash also
 * depends on the Logo global, which it sets itself, so a test that needs the flash again puts Logo
 * back to 0. The last test draws real pixels and reads them back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/fx_Transition_In.hpp"
#include "core/fx_Transition_In_White.hpp"
#include "core/fx_Transition_Out.hpp"
#include "core/fx_Transition_OutSlow.hpp"
#include "core/fx_Transition_Out_Full.hpp"
#include "core/fx_Transition_Unlock.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "presentation_fixture.hpp"
#include "support/still_types.hpp"

namespace {

using namespace prestest;

// The sliding room transition with its events switched off, as far as the fades look for it.
using SlidingTransition = support::StillTransition;

class Fades : public PresentationWorld {
protected:
    void SetUp() override {
        // The type has to be in the registry before the base SetUp goes on to use it.
        reg.add<SlidingTransition>();
        PresentationWorld::SetUp();
    }
    // Frames until no instance of the type is left (the frame in which it went counts).
    int lifetime(eng::ObjIndex type, int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (!eng::instance_exists(type)) return n;
        }
        // No case expects -1, so a fade that never ends fails its check instead of hanging the
        // test.
        return -1;
    }
};

TEST_F(Fades, EachFadeLivesItsFrameCount) {
    struct Case {
        const char* what;
        std::function<void()> start;
        eng::ObjIndex type;
        int frames;
    };
    const Case cases[] = {
        {"in", [] { eng::instance_create<game::fx_Transition_In>(0, 0); }, game::obj::fx_Transition_In, 15},
        {"in white", [] { eng::instance_create<game::fx_Transition_In_White>(0, 0); },
         game::obj::fx_Transition_In_White, 30},
        {"out", [] { eng::instance_create<game::fx_Transition_Out>(0, 0); }, game::obj::fx_Transition_Out,
         11},
        {"out full", [] { eng::instance_create<game::fx_Transition_Out_Full>(0, 0); },
         game::obj::fx_Transition_Out_Full, 11},
        {"out slow", [] { eng::instance_create<game::fx_Transition_OutSlow>(0, 0); },
         game::obj::fx_Transition_OutSlow, 61},
        {"a boss's slow full fade",
         [] { eng::instance_create<game::fx_Transition_Out_Full>(0, 0)->Aumento /= 25; },
         game::obj::fx_Transition_Out_Full, 250},
        {"two outs three frames apart",
         [this] {
             // The count begins after the second fade is made. The first has 8 of its 11 frames
             // left by then, so the second decides the result.
             eng::instance_create<game::fx_Transition_Out>(0, 0);
             frame(3);
             eng::instance_create<game::fx_Transition_Out>(0, 0);
         },
         game::obj::fx_Transition_Out, 11},
    };
    for (const Case& c : cases) {
        // The white fade sets Logo to 1 and would end at once if it found it so.
        game::global.Logo = 0;
        c.start();
        EXPECT_EQ(lifetime(c.type), c.frames) << c.what;
    }
}

TEST_F(Fades, TheWhiteFlashShowsOnceAfterEachStartUp) {
    auto* first = eng::instance_create<game::fx_Transition_In_White>(0, 0);
    EXPECT_TRUE(first->alive());
    EXPECT_EQ(game::global.Logo, 1);
    // The first flash lasts 30 frames, so it is gone before the second is tried.
    frame(40);
    auto* second = eng::instance_create<game::fx_Transition_In_White>(0, 0);
    EXPECT_FALSE(second->alive()) << "a room entered again since start-up shows nothing";
    game::global.Logo = 0;  // what the boot sets at a full restart
    EXPECT_TRUE(eng::instance_create<game::fx_Transition_In_White>(0, 0)->alive());
}

TEST_F(Fades, TheUnlockMessageGoesToTheGameOverRoomInItsFourHundredthFrame) {
    eng::instance_create<game::fx_Transition_Unlock>(0, 0);
    // The room must still be the same after 399 frames; the next call both reaches the end and
    // completes the room change.
    frame(399);
    EXPECT_EQ(eng::room(), kRoom);
    frame();
    EXPECT_EQ(eng::room(), game::rm::room_GameOver);
}

// The opacities as the fades draw them: stepped first, clamped, and the fade-in not drawn under a sliding
// room transition (though its value still falls).
TEST_F(Fades, FadesDrawTheirSteppedValueClamped) {
    eng::gfx::install(*w);
    // Pixels are needed here, so real drawing is switched on for this test and off again at its
    // end.
    eng::gfx::set_raster(true);
    auto gui_alpha = [] { return eng::px_a(eng::gfx::state().gui.get(320, 180)); };
    auto world_red = [] { return eng::px_r(eng::gfx::world_picture().get(160, 90)); };

    auto* in = eng::instance_create<game::fx_Transition_In>(0, 0);
    // The value starts at 1.5 and falls by 0.1 a frame, so four frames leave 1.1.
    frame(4);
    EXPECT_EQ(gui_alpha(), 255) << "1.1 is still full cover";
    frame();
    auto* slide = eng::instance_create<SlidingTransition>(0, 0);
    frame();
    EXPECT_EQ(gui_alpha(), 0);
    // Two more steps were taken from 1.1, the second of them while the slide hid the drawing.
    EXPECT_NEAR(in->Alpha, 0.9, 1e-9);
    eng::instance_destroy(slide);
    frame();
    // The seventh step gives 0.8, about 204 of 255; the margin allows for rounding.
    EXPECT_NEAR(gui_alpha(), 0.8 * 255, 1.5);

    // A white view with a black fade-out over it.
    game::global.Logo = 0;
    eng::with<game::fx_Transition_In>([](eng::Instance& i) { eng::instance_destroy(i); });
    auto* bright = eng::instance_create<game::fx_Transition_In_White>(0, 0);
    // With no decrease and Alpha at 1 the white stays full, so a darker pixel can come from the
    // fade-out alone.
    bright->Decrecimiento = 0;
    bright->Alpha = 1;
    // The higher depth draws first, which puts the black over the white.
    bright->depth = 10;
    auto* out = eng::instance_create<game::fx_Transition_Out>(0, 0);
    out->depth = 0;
    frame();
    // White at 255 under black of opacity 0.1 leaves 229.5.
    EXPECT_NEAR(world_red(), 0.9 * 255, 1.5) << "stepped to 0.1 before drawing";
    eng::gfx::set_raster(false);
}

}  // namespace
