#include "core/fxRoomFlash.hpp"

#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void fxRoomFlash::create() {
    depth = -1000;
}

void fxRoomFlash::draw() {
    // A flash of no length is one frame long, never a division by zero.
    if (lengthmax <= 0) lengthmax = 1;
    eng::draw_set_colour(color);
    eng::draw_set_alpha(eng::clamp(0.5 * length / lengthmax, 0, 1));
    eng::draw_rectangle(0, 0, eng::room_width(), eng::room_height(), false);
    eng::draw_set_alpha(1);
    length -= 1;
    if (length <= 0) eng::instance_destroy(this);
}

void fxRoomFlash::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("length", length)("lengthmax", lengthmax)("color", color);
}

}  // namespace game
