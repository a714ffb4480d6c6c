/*
 * Defines the two arena pedestals and the burst as code-painted sprites and puts them into the
 * sprite bank. register_all() holds the single list of sprites; add() stores each one's size and
 * collision box and, when pixels are wanted, hangs a painter on every frame. Both public functions
 * run that same list, so the geometry is the same with and without pixels. The pedestals share
 * dais() and differ in colours and rune.
 */
#include "dungeon/arena_art.hpp"

#include <cmath>
#include <functional>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

namespace {

using eng::art::Painter;
using R = eng::art::Ramp;

constexpr double kPi = 3.14159265358979323846;

// Box edges are pixel positions inside the frame: 4, 4, 27, 19 in a 32 by 24 frame leaves a margin
// of 4 on each side, with the right and bottom pixels counted in.
struct Geometry {
    const char* name;
    int index, frames, w, h;
    int box_l, box_t, box_r, box_b;
};

void add(const Geometry& g, bool pixels, const std::function<void(Painter&, int)>& paint) {
    eng::SpriteInfo info = painted_sprite(g.index, g.frames, g.w, g.h, 1);
    info.name = g.name;
    info.bbox_left = g.box_l;
    info.bbox_top = g.box_t;
    info.bbox_right = g.box_r;
    info.bbox_bottom = g.box_b;
    eng::sprites().add(info);
    if (!pixels) return;
    // The painter runs after add() has returned, so it holds copies of `paint`, the frame number
    // and the size; a reference to `g` would dangle by then.
    for (int f = 0; f < g.frames; ++f)  // painted the first time the frame is drawn
        eng::sprites().set_frame_painter(g.index, f, [paint, f, w = g.w, h = g.h](eng::Image& img) {
            Painter p(w, h);
            paint(p, f);
            p.resolve(img, true);
        });
}

// A round dais seen from above and a little in front: its rim, the worn top, a ring inlaid in `ring`, and
// a rune drawn by `rune` that glows in `light`, brighter and dimmer over the four frames.
void dais(Painter& p, int f, R stone, R ring, R light, const std::function<void(Painter&)>& rune) {
    p.ellipse(15.5, 14, 14, 8.5, stone, false, 0);  // the rim's front face
    // Drawn 2.5 pixels higher than the ellipse before it, covering all but a strip at the front,
    // which reads as the dais's thickness.
    p.ellipse(15.5, 11.5, 14, 8.5, stone, true);
    p.ellipse(15.5, 11.5, 11, 6.5, ring, false, 2);
    p.ellipse(15.5, 11.5, 9.5, 5.4, stone, false, 1);
    for (int k = 0; k < 8; ++k) {  // the ring's studs
        // Steps of 45 degrees on the ring's own radii, 11 and 6.5, so the studs sit on the inlay.
        const double a = k * kPi / 4;
        p.px(int(15.5 + std::cos(a) * 11), int(11.5 + std::sin(a) * 6.5), ring, 3);
    }
    rune(p);
    // Frames 0 to 3 give 0.35, 0.55, 0.35, 0.15; a fifth would equal the first, so the loop has no
    // jump.
    const double pulse = 0.35 + 0.2 * std::sin(f * kPi / 2);
    p.glow(15.5, 11.5, 7, light, 2, pulse);
}

void register_all(bool pixels) {
    add({"sprArcadePedestal", spr::sprArcadePedestal, 4, 32, 24, 4, 4, 27, 19}, pixels,
        [](Painter& p, int f) {
            dais(p, f, R::Stone, R::Gold, R::Orange, [](Painter& q) {
                q.line(11, 8, 20, 15, R::Silver, 3, 1.2);  // two crossed blades
                q.line(20, 8, 11, 15, R::Silver, 3, 1.2);
                q.line(12, 13, 14, 15, R::Gold, 2, 1);  // and their guards
                q.line(19, 13, 17, 15, R::Gold, 2, 1);
            });
        });
    add({"sprBossRushPedestal", spr::sprBossRushPedestal, 4, 32, 24, 4, 4, 27, 19}, pixels,
        [](Painter& p, int f) {
            dais(p, f, R::Dark, R::Purple, R::Pink, [](Painter& q) {
                q.ellipse(15.5, 10.5, 3.6, 3.2, R::Bone, true);  // a skull
                q.rect(14, 13, 17, 14, R::Bone, false, 2);
                q.px(14, 10, R::Black, 0);
                q.px(17, 10, R::Black, 0);
                q.px(15, 14, R::Dark, 0);
            });
        });
    add({"sprPedestalBurst", spr::sprPedestalBurst, 8, 48, 48, 8, 8, 39, 39}, pixels, [](Painter& p, int f) {
        // Over the eight frames t goes from 0.125 to 1, the radius from about 7 to 22 and the fade
        // from 0.9 to 0.2, so the widest ring still fits the 48-pixel frame.
        const double t = (f + 1) / 8.0, r = 5 + 17 * t, fade = 1 - t * 0.8;
        for (int k = 0; k < 48; ++k) {
            const double a = k * kPi / 24;
            const int px = int(23.5 + std::cos(a) * r), py = int(23.5 + std::sin(a) * r * 0.6);
            p.px(px, py, k % 2 ? R::Yellow : R::White, 3, uint8_t(255 * fade), true);
        }
        for (int k = 0; k < 6; ++k) {  // sparks thrown upward
            // Angles from pi to two pi have a sine of 0 or less, which is upward on screen; 4 * t
            // lifts the sparks further as the burst ages.
            const double a = kPi + k * kPi / 5, s = r * 0.8;
            p.px(int(23.5 + std::cos(a) * s), int(23.5 + std::sin(a) * s - 4 * t), R::Gold, 3,
                 uint8_t(255 * fade), true);
        }
        // The core shrinks from radius 12.5 to 2 while the ring widens.
        p.glow(23.5, 23.5, 12 * (1 - t) + 2, R::White, 3, 0.7 * fade);
    });
}

}  // namespace

void register_arena_sprites() {
    register_all(true);
}
void register_arena_sprite_geometry() {
    register_all(false);
}

}  // namespace game
