/*
 * Instance::draw reaches the installed routine through one shared pointer; passing null to
 * set_draw_self uninstalls it.
 */
#include "engine/gfx/draw_self.hpp"

#include "engine/core/instance.hpp"

namespace eng {
namespace {
DrawSelfFn g_fn = nullptr;
}
void set_draw_self(DrawSelfFn fn) {
    g_fn = fn;
}
void draw_self(Instance& i) {
    if (g_fn) g_fn(i);
}
void Instance::draw() {
    draw_self(*this);
}
}  // namespace eng
