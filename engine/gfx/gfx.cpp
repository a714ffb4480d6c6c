/*
 * Keeps one shared drawing state and turns it, frame by frame, into a finished picture. install
 * hangs three steps on the world's hooks: the first moves the particles and clears the world's
 * surface, the second clears the interface layer, the last composes both into the frame. In
 * between, current_target tells drawing where its pixels go, judged by the surface stack and the
 * current space. With raster off the same steps run, but leave the pixels alone.
 */
#include "engine/gfx/gfx.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/draw_self.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/tiles.hpp"

namespace eng::gfx {

// The first call registers the world's picture as an ordinary surface, sized from the default
// Config. It holds no pixels until ensure_pixels finds raster on.
State& state() {
    static State s;
    static bool init = false;
    if (!init) {
        init = true;
        Surface app;
        app.w = s.cfg.world_w;
        app.h = s.cfg.world_h;
        s.app_surface = s.next_surface++;
        s.surfaces.emplace(s.app_surface, std::move(app));
    }
    return s;
}

void ensure_pixels(Surface& s) {
    if (state().raster && s.img.px.empty()) s.img.resize(s.w, s.h, 0);
}

// Chooses in order: the top of the surface stack, then the interface layer, then the world's
// picture. A stacked id whose surface is gone gets a Target with no image set here, and does not
// fall through to the world.
Target current_target() {
    auto& st = state();
    Target t;
    if (!st.targets.empty()) {
        auto it = st.surfaces.find(st.targets.back());
        if (it != st.surfaces.end()) {
            ensure_pixels(it->second);
            t.img = &it->second.img;
        }
        return t;
    }
    if (st.space == Space::Gui) {
        if (st.raster && st.gui.px.empty()) st.gui.resize(st.cfg.canvas_w, st.cfg.canvas_h, 0);
        t.img = &st.gui;
        t.sx = st.cfg.canvas_w / st.gui_w;
        t.sy = st.cfg.canvas_h / st.gui_h;
        return t;
    }
    Surface& app = st.surfaces[st.app_surface];
    ensure_pixels(app);
    t.img = &app.img;
    // The view's corner becomes the origin and its size the scale: a view 160 wide on a picture
    // 320 wide gives sx 2. A view without size uses 1, which avoids dividing by zero.
    t.ox = st.view_x;
    t.oy = st.view_y;
    t.sx = st.view_w > 0 ? app.w / st.view_w : 1;
    t.sy = st.view_h > 0 ? app.h / st.view_h : 1;
    return t;
}

const Config& config() {
    return state().cfg;
}

void set_raster(bool on) {
    auto& st = state();
    st.raster = on;
    if (on) {
        for (auto& kv : st.surfaces) ensure_pixels(kv.second);
        if (st.gui.px.empty()) st.gui.resize(st.cfg.canvas_w, st.cfg.canvas_h, 0);
        if (st.frame.px.empty()) st.frame.resize(st.cfg.canvas_w, st.cfg.canvas_h, rgba(0, 0, 0));
    }
}
bool raster() {
    return state().raster;
}

const Image& frame() {
    return state().frame;
}
const Image& world_picture() {
    return state().surfaces[state().app_surface].img;
}
uint64_t frames_composed() {
    return state().composed;
}

void compose() {
    auto& st = state();
    ++st.composed;
    if (!st.raster) return;
    if (st.frame.px.empty()) st.frame.resize(st.cfg.canvas_w, st.cfg.canvas_h, rgba(0, 0, 0));
    Image& out = st.frame;
    const Image& world = st.surfaces[st.app_surface].img;
    // The interface layer counts only at exactly the frame's size, because gui_row blends row on
    // row without scaling.
    const bool gui = st.gui.w == out.w && st.gui.h == out.h && !st.gui.px.empty();
    // The interface layer over one row of the frame.
    auto gui_row = [&](int y) {
        if (!gui) return;
        raster::blend_over(out.row(y), st.gui.row(y), out.w);
    };
    if (st.app_draw && !world.px.empty()) {
        // Whole-pixel nearest scaling of the world's picture onto the canvas.
        const int kx = world.w > 0 && out.w % world.w == 0 ? out.w / world.w : 0;
        const int ky = world.h > 0 && out.h % world.h == 0 ? out.h / world.h : 0;
        if (kx > 0 && ky > 0) {
            // A whole multiple: each world pixel repeated kx times along a row, each row ky times.
            for (int wy = 0; wy < world.h; ++wy) {
                const uint32_t* src = world.row(wy);
                uint32_t* dst = out.row(wy * ky);
                if (kx == 2) {
                    // Setting the top byte makes the world opaque, whatever alpha drawing left in
                    // it.
                    for (int x = 0; x < world.w; ++x) dst[2 * x] = dst[2 * x + 1] = src[x] | 0xFF000000u;
                } else {
                    for (int x = 0; x < world.w; ++x) std::fill_n(dst + x * kx, kx, src[x] | 0xFF000000u);
                }
                // The copies come before any blending: gui_row changes dst, so blending first
                // would carry one interface row into the others.
                for (int k = 1; k < ky; ++k) std::copy(dst, dst + out.w, out.row(wy * ky + k));
                for (int k = 0; k < ky; ++k) gui_row(wy * ky + k);
            }
        } else {
            static std::vector<int> cols;
            cols.resize(size_t(out.w));
            // Source column by whole-number division: with 300 world columns on a frame 640 wide,
            // x 639 takes 639 * 300 / 640 = 299, the last one.
            for (int x = 0; x < out.w; ++x) cols[size_t(x)] = std::min(world.w - 1, x * world.w / out.w);
            for (int y = 0; y < out.h; ++y) {
                int wy = std::min(world.h - 1, y * world.h / out.h);
                const uint32_t* src = world.row(wy);
                uint32_t* dst = out.row(y);
                for (int x = 0; x < out.w; ++x) dst[x] = src[cols[size_t(x)]] | 0xFF000000u;
                gui_row(y);
            }
        }
    } else {
        out.fill(rgba(0, 0, 0));
        for (int y = 0; y < out.h; ++y) gui_row(y);
    }
}

bool save_screenshot(const std::string& path) {
    auto& st = state();
    if (!st.raster || st.frame.px.empty()) {
        log("screenshot: nothing has been drawn yet; {} not written", path);
        return false;
    }
    return write_png(path, st.frame);
}

// Held as a bare pointer and not owned, so the object must outlive its use here. Null brings back
// the headless answers.
void set_display(Display* d) {
    state().display = d;
}
Display* display() {
    return state().display;
}

namespace {
void default_draw_self(Instance& i) {
    draw_self_now(i);
}

void begin_world_draw(World& w) {
    auto& st = state();
    st.targets.clear();
    st.space = Space::World;
    const View& v = w.view;
    if (v.enabled && v.w > 0 && v.h > 0) {
        st.view_x = v.x;
        st.view_y = v.y;
        st.view_w = v.w;
        st.view_h = v.h;
    } else {
        st.view_x = st.view_y = 0;
        st.view_w = st.cfg.world_w;
        st.view_h = st.cfg.world_h;
    }
    // Stepped before the raster check, so particles age and use up random numbers in a headless
    // run too.
    particles_step_all();
    if (!st.raster) return;
    int bg = 0;
    if (const RoomDef* r = w.room_def(w.room())) bg = r->background_colour;
    Surface& app = st.surfaces[st.app_surface];
    ensure_pixels(app);
    app.img.fill(rgba_of(bg));
}

void begin_gui_draw() {
    auto& st = state();
    st.targets.clear();
    st.space = Space::Gui;
    if (!st.raster) return;
    if (st.gui.px.empty()) st.gui.resize(st.cfg.canvas_w, st.cfg.canvas_h, 0);
    st.gui.fill(0);
}

void end_draw() {
    auto& st = state();
    if (!st.targets.empty()) {
        log("graphics: {} surface target(s) left set at the end of drawing; reset", st.targets.size());
        st.targets.clear();
    }
    compose();
    st.space = Space::World;
}
}  // namespace

// Call it once per world: the hooks chain, so a second call would run each step twice and move the
// particles at double speed. Hooks already present run before the ones added here.
void install(World& w, const Config& cfg) {
    auto& st = state();
    if (cfg.world_w != st.cfg.world_w || cfg.world_h != st.cfg.world_h) {
        Surface& app = st.surfaces[st.app_surface];
        app.w = cfg.world_w;
        app.h = cfg.world_h;
        app.img = Image();
    }
    // The new sizes must be in place before set_raster, which allocates from st.cfg. Emptying the
    // two images is what makes it allocate them afresh.
    st.cfg = cfg;
    st.gui = Image();
    st.frame = Image();
    set_raster(st.raster);
    set_draw_self(&default_draw_self);
    auto prev_begin = w.hooks.begin_draw;
    w.hooks.begin_draw = [prev_begin, &w] {
        if (prev_begin) prev_begin();
        begin_world_draw(w);
    };
    auto prev_gui = w.hooks.begin_gui;
    w.hooks.begin_gui = [prev_gui] {
        if (prev_gui) prev_gui();
        begin_gui_draw();
    };
    auto prev_end = w.hooks.end_draw;
    w.hooks.end_draw = [prev_end] {
        if (prev_end) prev_end();
        end_draw();
    };
    tiles_install(w);
}

}  // namespace eng::gfx

namespace eng {

// Sizes of zero or less are refused, since current_target divides by them. Input gets the same
// numbers so that pointer and drawing positions agree.
void display_set_gui_size(double w, double h) {
    auto& st = gfx::state();
    if (w <= 0 || h <= 0) return;
    st.gui_w = w;
    st.gui_h = h;
    input().gui_w = w;
    input().gui_h = h;
}

void window_set_fullscreen(bool on) {
    if (auto* d = gfx::display()) d->set_fullscreen(on);
}
bool window_get_fullscreen() {
    auto* d = gfx::display();
    return d && d->fullscreen();
}
int display_get_width() {
    auto* d = gfx::display();
    return d ? d->display_width() : 1920;
}
int display_get_height() {
    auto* d = gfx::display();
    return d ? d->display_height() : 1080;
}
// Scales from world picture pixels to interface units: x 160 of 320 becomes 320 when gui_w is 640.
void window_mouse_set(double x, double y) {
    auto& st = gfx::state();
    input().set_pointer_gui(0, x * st.gui_w / st.cfg.world_w, y * st.gui_h / st.cfg.world_h);
}

}  // namespace eng
