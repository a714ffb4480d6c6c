// The full-screen fade drawn in the Draw GUI End layer reaches the saved headless frame: the whole game in a
// developer run's start room, the fade held at a fixed opacity over the room and the HUD, and the saved
// screenshot read back against the world's own picture of the same frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/fx_Transition_Out_Full.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "game.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

class GuiEndFade : public wholegame::WholeGame {
protected:
    void SetUp() override {
        game::LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        fresh_state();
        fresh_data_dir("tower_gui_end_fade");
        eng::clock_use_virtual(true);
        eng::set_launch_seed(4242);
        game::register_objects(reg);
        make_world();
        eng::gfx::install(*w);
        eng::audio::install(*w);
        game::install(*w, opt);
        w->start(game::first_room(*w));
        for (int k = 0; k < 600 && w->room() != game::rm::room_Inicial; ++k) frame();
        eng::gfx::set_raster(true);
        for (int k = 0; k < 30; ++k) frame();
    }
    void TearDown() override {
        eng::gfx::set_raster(false);
        WholeGame::TearDown();
    }
};

// A fade of opacity `alpha` (kept there: no step of its own) over one frame, saved and read back.
TEST_F(GuiEndFade, TheFadeDarkensTheSavedFrameByItsOpacity) {
    ASSERT_EQ(w->room(), game::rm::room_Inicial);
    for (double alpha : {0.444, 1.0}) {
        SCOPED_TRACE(alpha);
        auto* fade = eng::instance_create<game::fx_Transition_Out_Full>(0, 0);
        ASSERT_NE(fade, nullptr);
        fade->Alpha = alpha;
        fade->Aumento = 0;
        frame();
        const std::string path = (dir / "fade.png").string();
        ASSERT_TRUE(eng::gfx::save_screenshot(path));
        eng::Image shot;
        ASSERT_TRUE(eng::read_png(path, shot));
        const eng::Image& world = eng::gfx::world_picture();
        ASSERT_EQ(shot.w, world.w * 2);
        // Over the room's middle (no HUD there) each channel is the world's times (1 - alpha), give or take
        // the rounding; some of the compared pixels are bright enough to tell.
        int bright = 0, off = 0;
        for (int y = 120; y < 240; y += 7)
            for (int x = 160; x < 480; x += 11) {
                const uint32_t s = shot.get(x, y), r = world.get(x / 2, y / 2);
                for (int shift : {0, 8, 16}) {
                    const int want = int(((r >> shift) & 255) * (1 - alpha));
                    off = std::max(off, std::abs(int((s >> shift) & 255) - want));
                    bright += ((r >> shift) & 255) > 40;
                }
            }
        EXPECT_GT(bright, 0);
        EXPECT_LE(off, 2);
        // The interface under it is covered too: the HUD's corner is as dark as the fade makes it.
        if (alpha >= 1) {
            EXPECT_EQ(eng::px_colour(shot.get(30, 20)), 0);
        }
        eng::instance_destroy(fade);
        frame();
    }
}

}  // namespace
