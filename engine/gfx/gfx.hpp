// The presentation layer's frame: the world's picture and the interface layer are drawn each frame and
// composed into one frame picture of the interface canvas's size (640 x 360), which a window back end
// shows scaled by whole multiples and letterboxed, and which a headless run can write as a PNG.
#pragma once
#include <cstdint>
#include <string>

#include "engine/gfx/image.hpp"

namespace eng {
class World;
}

namespace eng::gfx {

struct Config {
    int world_w = 320, world_h = 180;    // the world's picture (drawing size of the window)
    int canvas_w = 640, canvas_h = 360;  // the interface canvas and the composed frame
};

// Installs the frame hooks on a world (chaining any hooks already there) and the default Draw event.
void install(World& w, const Config& cfg = {});
const Config& config();
// Software pixels on or off. Off (headless without a screenshot): every draw call keeps its effects on the
// draw state, but no pixel is touched.
void set_raster(bool on);
bool raster();

// The last composed frame (interface canvas size) and the world's picture.
const Image& frame();
const Image& world_picture();
uint64_t frames_composed();
bool save_screenshot(const std::string& path);
// Composes the frame from the world's picture and the interface layer now (the frame hooks do this).
void compose();

// Window back end queries, answered by the platform (a window) or by the defaults (headless).
struct Display {
    virtual ~Display() = default;
    virtual void set_fullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    virtual int display_width() const = 0;
    virtual int display_height() const = 0;
};
void set_display(Display* d);
Display* display();

}  // namespace eng::gfx

namespace eng {
// Full screen as the game switches it (its FULLSCREEN setting, the pause menu, Alt+Enter in a window).
void window_set_fullscreen(bool on);
bool window_get_fullscreen();
int display_get_width();
int display_get_height();
// Moves the mouse pointer to a window pixel (see window_get_width).
void window_mouse_set(double x, double y);
// Saves the last shown frame as a PNG (the game's screenshots); false when nothing was drawn or the file
// cannot be written.
inline bool screen_save(const std::string& path) {
    return gfx::save_screenshot(path);
}
}  // namespace eng
