// The window's size: `--window-scale` is held to the largest whole multiple of the canvas that fits the
// display, and the window says so in the log.
#include "platform/window_fit.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.hpp"
#include "platform/sdl_window.hpp"

namespace {

TEST(WindowFit, TheScaleIsTheLargestThatFitsTheDisplay) {
    struct Case {
        int asked, area_w, area_h, scale;
        bool clamped;
    } cases[] = {
        {8, 1920, 1080, 3, true},   // 1,920 x 1,080 fits three times the canvas exactly
        {8, 1920, 1040, 2, true},   // a task bar takes the third row
        {2, 1920, 1080, 2, false},  // what fits stays
        {3, 2560, 1440, 3, false}, {8, 5120, 2880, 8, false},
        {8, 3840, 2160, 6, true},  {2, 1024, 768, 1, true},  // even the default is held on a small display
        {1, 800, 600, 1, false},                             // never below 1
        {4, 600, 300, 1, true},     // a display smaller than the canvas still gets scale 1
        {0, 1920, 1080, 1, false},  // an asked scale below 1 is 1
        {8, 0, 0, 8, false},        // an unknown display keeps the scale asked for
        {5, 1920, -1, 5, false},
    };
    for (const Case& c : cases) {
        const platform::WindowFit f = platform::fit_window_scale(c.asked, 640, 360, c.area_w, c.area_h);
        EXPECT_EQ(f.scale, c.scale) << c.asked << " on " << c.area_w << " x " << c.area_h;
        EXPECT_EQ(f.clamped, c.clamped) << c.asked << " on " << c.area_w << " x " << c.area_h;
    }
}

// SDL's dummy display is 1,024 x 768: scale 8 opens at 1, with a line in the log; a scale that fits opens
// without one.
TEST(WindowFit, TheWindowOpensHeldToItsDisplayAndLogsIt) {
    eng::log_set_quiet(true);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        platform::Window win;
        if (!win.open("tower test", 640, 360, 8, false)) GTEST_SKIP() << "no SDL video here";
        EXPECT_NE(
            eng::log_last().find("does not fit the display (1024 x 768); opening at scale 1 (640 x 360)"),
            std::string::npos)
            << eng::log_last();
    }
    const int before = eng::log_count();
    platform::Window win;
    ASSERT_TRUE(win.open("tower test", 640, 360, 1, false));
    EXPECT_EQ(eng::log_count(), before);
}

}  // namespace
