// Internal state of the draw API and the frame (not for game code).
#pragma once
#include <unordered_map>
#include <vector>

#include "engine/gfx/gfx.hpp"
#include "engine/gfx/raster.hpp"

namespace eng::gfx {

struct Surface {
    int w = 0, h = 0;
    Image img;  // pixels only while rastering
};

enum class Space { World, Gui };

struct State {
    Config cfg;
    bool raster = false;
    // draw state
    int colour = 0xFFFFFF;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    int blend_id = 0;
    bool fog = false;
    int fog_colour = 0;
    int font = 0;
    int halign = 0, valign = 0;
    bool raw = false;
    // surfaces (the world's picture is one of them)
    std::unordered_map<int, Surface> surfaces;
    int next_surface = 1;
    int app_surface = -1;
    bool app_draw = true;
    std::vector<int> targets;  // surface target stack
    Space space = Space::World;
    double view_x = 0, view_y = 0, view_w = 320, view_h = 180;
    double gui_w = 640, gui_h = 360;
    Image gui, frame;
    uint64_t composed = 0;
    bool in_frame_draw = false;
    Display* display = nullptr;
};

State& state();
// The target that drawing goes to now.
Target current_target();
void ensure_pixels(Surface& s);

}  // namespace eng::gfx
