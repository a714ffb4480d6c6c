/*
 * Both wrappers only choose a rectangle for fade_fill, which leaves the drawing colour changed
 * when it returns.
 */
#include "core/fades.hpp"

#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

void fade_fill(double x1, double y1, double x2, double y2, int colour, double value) {
    eng::draw_set_colour(colour);
    eng::draw_set_alpha(eng::clamp(value, 0, 1));
    eng::draw_rectangle(x1, y1, x2, y2, false);
    eng::draw_set_alpha(1);
}

void fade_fill_view(int colour, double value) {
    const eng::View& v = eng::view();
    // A 320-wide view at x 100 is filled from 80 to 440.
    fade_fill(v.x - 20, v.y - 20, v.x + v.w + 20, v.y + v.h + 20, colour, value);
}

void fade_fill_interface(int colour, double value) {
    fade_fill(0, 0, 640, 360, colour, value);
}

}  // namespace game
