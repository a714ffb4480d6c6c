/*
 * Ages in its draw event, not in a Step, so its life is counted in draws; color2 stays white
 * unless the maker sets it.
 */
#include "core/fxTrail.hpp"

#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void fxTrail::create() {
    size = 12;
    decay_rate = 0.5;
    color = eng::c_white;
    merge = 0;
    depth = -400;
}

void fxTrail::draw() {
    size -= decay_rate;
    merge = eng::min(1, merge + 0.05);
    // From 12 at 0.5 a draw, the 24th draw reaches 0 and removes it; the blend is complete by the
    // 20th.
    if (size <= 0) {
        eng::instance_destroy(this);
        return;
    }
    eng::draw_set_colour(eng::merge_colour(color, color2, merge));
    eng::draw_circle(x, y, size, false);
    eng::draw_set_colour(eng::c_white);
}

void fxTrail::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("size", size)("decay_rate", decay_rate)("color", color)("color2", color2)("merge", merge);
}

}  // namespace game
