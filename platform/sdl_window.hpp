// The SDL2 window: shows the composed frame scaled by whole multiples and letterboxed, turns SDL's
// keyboard, mouse, touch and game-controller events into the engine's raw input, and opens the
// SDL2_mixer device that pulls the engine's mixed sound.
#pragma once
#include <string>

#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/input/input.hpp"

namespace platform {

class Window : public eng::gfx::Display {
public:
    Window();
    ~Window() override;
    // Opens a window of the canvas size times `scale`; false (with a message in the log) on failure.
    bool open(const std::string& title, int canvas_w, int canvas_h, int scale, bool fullscreen);
    void close();
    bool is_open() const { return window_ != nullptr; }
    // Pumps SDL's events into `raw`; false once the user asked to close the window.
    bool poll(eng::RawInput& raw);
    // Shows a frame (the canvas picture) and moves the real pointer when the game moved it.
    void present(const eng::Image& frame);

    void set_fullscreen(bool on) override;
    bool fullscreen() const override { return fullscreen_; }
    int display_width() const override;
    int display_height() const override;

private:
    struct Impl;
    Impl* impl_;
    void* window_ = nullptr;
    bool fullscreen_ = false;
};

// The sound device: SDL2_mixer with the engine's mixer hooked in. False when no device could be opened
// (the game then runs silent, its sounds still timed).
bool audio_open();
void audio_close();

// Maps an SDL key code to the engine's virtual key code (0 when it has none).
int vk_from_sdl(int sdl_keycode);

}  // namespace platform
