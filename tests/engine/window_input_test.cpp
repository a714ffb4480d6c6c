// The window's input: a click or key tap whose press and release both arrive between two frames (a quick
// tap, a touchpad's click) still reaches the game as one frame held, released at the next frame; a script run
// over a window keeps what the player pressed and typed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/log.hpp"
#include "platform/sdl_window.hpp"

namespace {

class WindowInput : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log_set_quiet(true);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!win.open("tower test", 640, 360, 1, false)) GTEST_SKIP() << "no SDL video here";
        eng::RawInput raw;
        win.poll(raw);  // the window's own start-up events
    }
    void TearDown() override { win.close(); }

    static void push_button(bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = 100;
        e.button.y = 50;
        SDL_PushEvent(&e);
    }
    static void push_key(bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_RETURN;
        e.key.keysym.scancode = SDL_SCANCODE_RETURN;
        SDL_PushEvent(&e);
    }

    platform::Window win;
};

TEST_F(WindowInput, APressAndReleaseBetweenTwoFramesIsHeldForOneFrame) {
    eng::RawInput raw;
    push_button(true);
    push_button(false);
    push_key(true);
    push_key(false);
    win.poll(raw);
    EXPECT_TRUE(raw.pointer[0].down[0]);
    EXPECT_TRUE(raw.key_down[eng::vk::enter]);
    ASSERT_EQ(raw.key_events.size(), 1u);
    EXPECT_EQ(raw.key_events[0], eng::vk::enter);
    win.poll(raw);
    EXPECT_FALSE(raw.pointer[0].down[0]);
    EXPECT_FALSE(raw.key_down[eng::vk::enter]);
    EXPECT_TRUE(raw.key_events.empty());
}

TEST_F(WindowInput, AHeldButtonIsReleasedInTheFrameItsReleaseArrives) {
    eng::RawInput raw;
    push_button(true);
    push_key(true);
    win.poll(raw);
    win.poll(raw);
    EXPECT_TRUE(raw.pointer[0].down[0]);
    EXPECT_TRUE(raw.key_down[eng::vk::enter]);
    push_button(false);
    push_key(false);
    win.poll(raw);
    EXPECT_FALSE(raw.pointer[0].down[0]);
    EXPECT_FALSE(raw.key_down[eng::vk::enter]);
}

// A script over a window's frame keeps what the player pressed and typed in that frame.
TEST(WindowScript, AScriptOverAWindowFrameKeepsThePlayersKeysTextAndWheel) {
    eng::InputScript script;
    ASSERT_TRUE(script.load_text("0 text A\n0 key_tap 27\n"));
    eng::RawInput raw;
    raw.key_events = {eng::vk::enter};
    raw.text = "hi";
    raw.wheel = 1;
    script.apply_over(0, raw);
    EXPECT_EQ(raw.text, "hiA");
    EXPECT_EQ(raw.key_events, (std::vector<int>{eng::vk::enter, eng::vk::escape}));
    EXPECT_EQ(raw.wheel, 1);
    eng::InputScript none;
    raw.key_events = {eng::vk::enter};
    raw.text = "hero";
    none.apply_over(1, raw);
    EXPECT_EQ(raw.text, "hero");
    EXPECT_EQ(raw.key_events, (std::vector<int>{eng::vk::enter}));
}

}  // namespace
