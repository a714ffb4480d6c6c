/*
 * Builds the cutscene rooms, registers their objects and animates them with shapes drawn in code.
 * In each step a controller advances its clocks in CutsceneScene::step() and then runs scene(),
 * which sets offsets, fades and looks on the pictures by object index; CutscenePicture::endStep()
 * turns the offsets into positions and draw() paints from them. Pictures read the clock back
 * through scene_time(). Actors that follow a path move themselves and bypass the offsets. As
 * scene() runs in each step, one-time events are guarded by flags. install_cutscene_rooms() places
 * the objects and gives each placement its depth.
 */
#include "frontend/cutscene_scenes.hpp"

#include <algorithm>
#include <cmath>

#include "assets.hpp"
#include "core/fonts.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/mathx.hpp"
#include "engine/core/path.hpp"
#include "engine/core/registry.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/gfx/tiles.hpp"
#include "engine/store/archive.hpp"
#include "frontend/cutscene.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

using eng::make_colour_rgb;
constexpr int kGreen = make_colour_rgb(80, 255, 120);
constexpr int kDarkGreen = make_colour_rgb(30, 160, 70);
constexpr int kVillain = make_colour_rgb(104, 58, 150);
constexpr int kVillainDark = make_colour_rgb(62, 30, 96);
constexpr int kSkin = make_colour_rgb(240, 200, 160);
constexpr int kHeroCloak = make_colour_rgb(196, 52, 52);
constexpr int kHair = make_colour_rgb(120, 72, 30);
constexpr int kGold = make_colour_rgb(250, 206, 60);
constexpr int kWood = make_colour_rgb(110, 70, 40);
constexpr int kWoodDark = make_colour_rgb(70, 42, 24);

// Sprites of the two drifting mist layers of the first scene.
constexpr int kMistHigh = 5960;
constexpr int kMistLow = 5961;

// Colour and opacity stay set after this call, so a drawing is closed with done(). The clamp lets
// callers pass sums and products that stray outside 0 to 1.
void fill(int colour, double alpha) {
    eng::draw_set_colour(colour);
    eng::draw_set_alpha(std::clamp(alpha, 0.0, 1.0));
}
void rect(double x1, double y1, double x2, double y2, int colour, double alpha = 1) {
    fill(colour, alpha);
    eng::draw_rectangle(x1, y1, x2, y2, false);
}
void disc(double x, double y, double r, int colour, double alpha = 1) {
    fill(colour, alpha);
    eng::draw_circle(x, y, std::max(0.0, r), false);
}
void tri(double x1, double y1, double x2, double y2, double x3, double y3, int colour, double alpha = 1) {
    fill(colour, alpha);
    eng::draw_triangle(x1, y1, x2, y2, x3, y3, false);
}
// Puts back full opacity and normal blending, which are shared drawing state: an additive mode
// left on would brighten whatever is drawn next. The colour is left as it was.
void done() {
    eng::draw_set_alpha(1);
    eng::gpu_set_blendmode(eng::bm_normal);
}

// The villain: a round purple body, big eyes, a crown; `moustache` 0 bare, 1 a bushy green one.
void villain(double x, double y, double s, double alpha, bool moustache, int tint = -1) {
    // A tint of 0 or more turns the figure into a flat silhouette: body and rim take the same
    // colour, and face, crown and moustache are skipped. The red overlay in the tavern is made
    // this way.
    const int body = tint < 0 ? kVillain : tint;
    const int dark = tint < 0 ? kVillainDark : tint;
    disc(x, y + 2 * s, 22 * s, dark, alpha);
    disc(x, y, 20 * s, body, alpha);
    if (tint < 0) {
        disc(x - 7 * s, y - 5 * s, 5 * s, eng::c_white, alpha);
        disc(x + 7 * s, y - 5 * s, 5 * s, eng::c_white, alpha);
        disc(x - 6 * s, y - 4 * s, 2.2 * s, eng::c_black, alpha);
        disc(x + 8 * s, y - 4 * s, 2.2 * s, eng::c_black, alpha);
        tri(x - 12 * s, y - 17 * s, x - 6 * s, y - 30 * s, x, y - 19 * s, kGold, alpha);
        tri(x - 2 * s, y - 19 * s, x + 5 * s, y - 32 * s, x + 12 * s, y - 17 * s, kGold, alpha);
        if (moustache) {
            disc(x - 7 * s, y + 6 * s, 6 * s, kDarkGreen, alpha);
            disc(x + 7 * s, y + 6 * s, 6 * s, kDarkGreen, alpha);
            disc(x - 14 * s, y + 3 * s, 4 * s, kDarkGreen, alpha);
            disc(x + 14 * s, y + 3 * s, 4 * s, kDarkGreen, alpha);
        } else {
            rect(x - 5 * s, y + 7 * s, x + 5 * s, y + 9 * s, kVillainDark, alpha);
        }
    }
}

// The hero: a red cloak, a face, brown hair; `step` swings the legs.
void hero(double x, double y, double s, double alpha, double step = 0, int flat = -1) {
    // As with the villain, a negative `flat` means full colours. Black is passed as a flat colour
    // too, so the test has to be for below zero rather than for zero.
    const int cloak = flat < 0 ? kHeroCloak : flat, skin = flat < 0 ? kSkin : flat,
              hair = flat < 0 ? kHair : flat;
    const double swing = std::sin(step) * 3 * s;
    rect(x - 5 * s + swing, y + 8 * s, x - 1 * s + swing, y + 16 * s, flat < 0 ? eng::c_dkgray : flat, alpha);
    rect(x + 1 * s - swing, y + 8 * s, x + 5 * s - swing, y + 16 * s, flat < 0 ? eng::c_dkgray : flat, alpha);
    tri(x - 10 * s, y + 10 * s, x, y - 8 * s, x + 10 * s, y + 10 * s, cloak, alpha);
    disc(x, y - 10 * s, 7 * s, skin, alpha);
    rect(x - 7 * s, y - 18 * s, x + 7 * s, y - 12 * s, hair, alpha);
    if (flat < 0) {
        disc(x - 3 * s, y - 10 * s, 1.2 * s, eng::c_black, alpha);
        disc(x + 3 * s, y - 10 * s, 1.2 * s, eng::c_black, alpha);
    }
}

// Finds the running scene without knowing the room: the first of these controllers that has an
// instance. With none the result is null, and the two clock readers below answer 0.
CutsceneScene* scene_controller() {
    for (eng::ObjIndex o :
         {obj::objCutscene01Controller, obj::objCutscene02Controller, obj::objCutscene03Controller,
          obj::objCutscene04Controller, obj::objCutscene05Controller, obj::objCutscene06Controller,
          obj::objCutscene07Controller})
        if (auto* c = dynamic_cast<CutsceneScene*>(eng::instance_find(o, 0))) return c;
    return nullptr;
}
double scene_time() {
    const CutsceneScene* c = scene_controller();
    return c ? c->time : 0;
}
double scene_time2() {
    const CutsceneScene* c = scene_controller();
    return c ? c->time2 : 0;
}

template <class F>
void each(eng::ObjIndex o, F f) {
    for (eng::Instance* i : eng::world().list(o))
        if (auto* p = dynamic_cast<CutscenePicture*>(i)) f(*p);
}
// Replaces the offset rather than adding to it, so a controller can call it in each step with a
// value computed from the clock. It shows as movement once endStep() has run.
void offset(eng::ObjIndex o, double ox, double oy) {
    each(o, [&](CutscenePicture& p) {
        p.ox = ox;
        p.oy = oy;
    });
}
void show(eng::ObjIndex o, bool on) {
    each(o, [&](CutscenePicture& p) { p.visible = on; });
}

void keep_playing(int snd, bool loop = false) {
    // Called in each step, this also restarts an unlooped sound when it has run out; called at a
    // room's start, it leaves music from the previous room playing without a break.
    if (!eng::audio_is_playing(snd)) eng::audio_play_sound(snd, 1, loop);
}

void view_shake(double amount) {
    // The view is set, not moved, so shakes don't add up. view_rest() has to follow the last
    // shake, or the view keeps its final random offset.
    eng::world().view.x = eng::random_range(-amount, amount);
    eng::world().view.y = eng::random_range(-amount, amount);
}
void view_rest() {
    eng::world().view.x = 0;
    eng::world().view.y = 0;
}

// The two paths of the house family: away from the viewer into the woods, and from the hill down towards
// the viewer.
const eng::Path& path_away() {
    static const eng::Path p({{330, 300}, {380, 270}, {430, 262}, {470, 246}, {505, 238}}, true);
    return p;
}
const eng::Path& path_towards() {
    static const eng::Path p({{470, 232}, {430, 246}, {360, 268}, {300, 300}, {260, 330}}, true);
    return p;
}

}  // namespace

// ---------------------------------------------------------------- shared: controllers and pictures

void CutsceneScene::step() {
    frames += 1;
    // Tested before `time` moves, so the second clock starts one step after the first is full:
    // with steps of 0.0035 from 0, `time` is capped at 1 on step 286 and `time2` first moves on
    // step 287. A second step size of 0 leaves `time2` alone.
    const bool full = reaches(time, 1);
    time = std::min(1.0, time + kStep);
    if (full && time2_step() > 0) time2 = std::min(1.0, time2 + time2_step());
    // Runs after the clocks, so a scene sees this step's values, and `frames` is already 1 on its
    // first call.
    scene();
}

void CutsceneScene::draw() {
    const double w = eng::room_width(), h = eng::room_height();
    const double bw = border_margin_width, bh = border_margin_height;
    const double m = veil_margin();
    // The veil thins as the clock runs, from veil_start() down to nothing at `time` 1. The four
    // bars after it are solid and reach 50 units past the room, so a shaken view doesn't uncover
    // the edge.
    rect(-m, -m, w + m, h + m, eng::c_black, veil_start() * (1 - time));
    rect(-50, -50, bw - 1, h + 50, eng::c_black);
    rect(w - bw, -50, w + 50, h + 50, eng::c_black);
    rect(-50, -50, w + 50, bh - 1, eng::c_black);
    rect(-50, h - bh, w + 50, h + 50, eng::c_black);
    done();
}

void CutsceneScene::fields(eng::Archive& a) {
    a("time", time)("time2", time2)("frames", frames);
}

void CutscenePicture::create() {
    ox = oy = 0;
}

void CutscenePicture::endStep() {
    // Positions are rebuilt from the placed start each frame, so offsets can't drift. As this
    // comes after step(), step code that reads x or y still sees the previous frame's place.
    x = xstart + ox;
    y = ystart + oy;
}

void CutscenePicture::fields(eng::Archive& a) {
    a("ox", ox)("oy", oy)("frame", frame)("scale", scale)("fade", fade);
}

// Every plain picture, painted with shapes at its position.
void CutscenePicture::draw() {
    const double t = scene_time();
    const double f = fade;
    const double w = eng::room_width();
    // One painter serves the plain pictures, chosen by object index. A new plain picture needs a
    // case here, as an index without one paints nothing.
    switch (object_index) {
        case obj::objCutscene01Background: {
            // The night sky in bands, darkest at the top, with stars.
            for (int k = 0; k < 12; ++k) {
                const int c =
                    eng::merge_colour(make_colour_rgb(10, 14, 36), make_colour_rgb(70, 46, 90), k / 11.0);
                rect(x - 40, y - 60 + k * 30, x + w + 40, y - 30 + k * 30, c, f);
            }
            // The remainders scatter 40 stars in a fixed pattern, so they don't jump between
            // frames. In a room 640 wide, star 8 lands at x 96 (776 - 680) and y 24 (424 - 400),
            // counted from the picture's origin.
            for (int k = 0; k < 40; ++k)
                disc(x + std::fmod(k * 97.0, w + 40), y + std::fmod(k * 53.0, 200), 0.8 + (k % 3) * 0.4,
                     eng::c_white, 0.5 + 0.5 * std::fabs(eng::dsin(k * 40 + ystart)));
            break;
        }
        case obj::objCutscene01Moon:
            // The two halo discs brighten the sky additively; the moon's own disc then needs
            // normal blending to cover them.
            eng::gpu_set_blendmode(eng::bm_add);
            disc(x, y, 48, make_colour_rgb(50, 50, 40), 0.6);
            disc(x, y, 36, make_colour_rgb(80, 80, 60), 0.6);
            eng::gpu_set_blendmode(eng::bm_normal);
            disc(x, y, 26, make_colour_rgb(244, 238, 206));
            disc(x - 8, y - 5, 5, make_colour_rgb(214, 206, 172));
            disc(x + 9, y + 8, 4, make_colour_rgb(214, 206, 172));
            break;
        case obj::objCutscene01Mountains:
        case obj::objCutscene01MountainsF: {
            // The same four peaks serve both ranges, and `dir` runs them to the right or to the
            // left. From x 600 the mirrored range stands at 600, 470, 340 and 210, with heights
            // alternating between 90 and 130.
            const bool mirrored = object_index == obj::objCutscene01MountainsF;
            const double dir = mirrored ? -1 : 1;
            const double glow = 0.2 + 0.3 * std::fabs(eng::dsin(eng::world().frame_count()));
            const int body = mirrored ? make_colour_rgb(26, 28, 58) : make_colour_rgb(36, 38, 74);
            for (int k = 0; k < 4; ++k) {
                const double bx = x + dir * k * 130, hgt = 90 + (k % 2) * 40;
                tri(bx - 90, y, bx + dir * 10, y - hgt, bx + 110, y, body);
                tri(bx + dir * 10, y - hgt, bx - 8 * dir, y - hgt + 26, bx + 28 * dir, y - hgt + 26,
                    make_colour_rgb(200, 206, 230));
                tri(bx - 90, y, bx + dir * 10, y - hgt, bx - 60, y, make_colour_rgb(110, 120, 190), glow);
            }
            break;
        }
        case obj::objCutscene01Woods:
            for (int k = 0; k < 24; ++k) {
                // The remainder varies the tree heights between 40 and 64 without random numbers,
                // so the skyline is the same in each frame.
                const double bx = x + k * 30, hgt = 40 + (k * 37 % 25);
                tri(bx - 16, y, bx, y - hgt, bx + 16, y, make_colour_rgb(14, 34, 30));
            }
            rect(x - 20, y, x + 740, y + 30, make_colour_rgb(14, 34, 30));
            break;
        case obj::objCutscene01Foreground:
            rect(x - 60, y, x + 860, y + 120, make_colour_rgb(8, 12, 18));
            for (int k = 0; k < 30; ++k)
                tri(x + k * 30 - 8, y + 2, x + k * 30, y - 8 - k % 3 * 4, x + k * 30 + 6, y + 2,
                    make_colour_rgb(8, 12, 18));
            break;
        case obj::objCutscene01House: {
            const double jx = eng::random_range(-1.5, 1.5) * t, jy = eng::random_range(-1.5, 1.5) * t;
            const auto* tower = eng::instance_find<objCutscene01Tower>(0);
            // In a room with no tower the lookup is null, and the house stays unlit and still.
            // With a tower, both of its beam flags must be 1.
            const bool lit = tower && eng::eq(tower->lazer, 1) && eng::eq(tower->lazer2, 1);
            const double hx = x + (lit ? jx : 0), hy = y + (lit ? jy : 0);
            rect(hx - 34, hy - 30, hx + 34, hy + 16, make_colour_rgb(120, 92, 70));
            tri(hx - 44, hy - 28, hx, hy - 62, hx + 44, hy - 28, make_colour_rgb(86, 38, 40));
            rect(hx + 14, hy - 62, hx + 24, hy - 40, make_colour_rgb(70, 60, 60));
            rect(hx - 24, hy - 18, hx - 10, hy - 4, make_colour_rgb(255, 210, 120));
            rect(hx + 6, hy - 10, hx + 18, hy + 16, kWoodDark);
            if (lit) {
                eng::gpu_set_blendmode(eng::bm_add);
                rect(hx - 34, hy - 30, hx + 34, hy + 16, kDarkGreen, t);
                if (eng::room() == rm::cutscene01_02)
                    disc(hx, hy - 20, 60, kGreen,
                         0.2 + 0.3 * std::fabs(eng::dsin(eng::world().frame_count())) * t);
                // The beam: seven lines from the house to the tower's muzzle.
                const double tx = tower->x + 75, ty = tower->y + 87;
                // Seven overlapping lines at low opacity add up under additive blending: three
                // wide green ones outside, four narrower white ones as the core. The random end
                // points make the beam flicker.
                const double widths[7] = {28, 24, 20, 16, 12, 8, 5};
                for (int k = 0; k < 7; ++k) {
                    fill(k < 3 ? kGreen : eng::c_white, 0.2 * t);
                    eng::draw_line_width(hx + eng::random_range(-3, 3), hy - 20 + eng::random_range(-3, 3),
                                         tx + eng::random_range(-3, 3), ty + eng::random_range(-3, 3),
                                         widths[k] * t);
                }
            }
            break;
        }
        case obj::objCutscene01MurkmawLaugh: {
            // The mouth opens and shuts every 15 frames (180 / 12), its radius going from 6 to 14
            // and back.
            const double open = std::fabs(eng::dsin(eng::world().frame_count() * 12.0));
            eng::gpu_set_blendmode(eng::bm_add);
            disc(x, y, 70, kVillainDark, f * 0.5);
            eng::gpu_set_blendmode(eng::bm_normal);
            villain(x, y, 2.6, f, false);
            disc(x, y + 26, 6 + 8 * open, make_colour_rgb(40, 10, 30), f);
            break;
        }
        case obj::objCutscene03Background:
            rect(x - 40, y - 20, x + w + 40, y + 380, make_colour_rgb(92, 58, 40), f);
            for (int k = 0; k < 16; ++k)
                rect(x - 40 + k * 46, y - 20, x - 38 + k * 46, y + 380, make_colour_rgb(70, 44, 30));
            rect(x - 40, y + 250, x + w + 40, y + 380, make_colour_rgb(60, 36, 24));
            rect(x + 420, y + 100, x + 500, y + 170, make_colour_rgb(24, 30, 60));  // the window
            rect(x + 458, y + 100, x + 462, y + 170, kWoodDark);
            rect(x + 420, y + 133, x + 500, y + 137, kWoodDark);
            for (int k = 0; k < 5; ++k)
                rect(x + 120 + k * 40, y + 90, x + 130 + k * 40, y + 110,
                     make_colour_rgb(60 + k * 30, 140, 90));
            rect(x + 110, y + 110, x + 320, y + 116, kWoodDark);
            break;
        case obj::objCutscene03Bar:
            rect(x, y, x + 260, y + 60, kWood);
            rect(x - 6, y - 6, x + 266, y + 2, kWoodDark);
            break;
        case obj::objCutscene03Table:
            rect(x - 50, y - 4, x + 50, y + 4, kWood);
            rect(x - 6, y + 4, x + 6, y + 40, kWoodDark);
            disc(x - 20, y - 10, 6, make_colour_rgb(240, 200, 80));
            disc(x + 18, y - 10, 6, make_colour_rgb(240, 200, 80));
            break;
        case obj::objCutscene03Door:
            // Below 0.5 the door is shut; from there on it is a dark opening with the leaf swung
            // to the left. The tavern scene passes 0 or 1.
            if (frame < 0.5) {
                rect(x - 26, y - 70, x + 26, y, kWood);
                rect(x - 26, y - 70, x + 26, y - 66, kWoodDark);
                disc(x + 16, y - 34, 3, kGold);
            } else {
                rect(x - 26, y - 70, x + 26, y, make_colour_rgb(16, 20, 40));
                rect(x - 34, y - 70, x - 26, y, kWood);
            }
            break;
        case obj::objCutscene03Cry:
            for (int k = 0; k < 2; ++k) {
                const double cx = x + k * 120;
                disc(cx, y, 12, kSkin);
                disc(cx - 4, y - 2, 2, eng::c_black);
                disc(cx + 4, y - 2, 2, eng::c_black);
                // A tear falls 20 units and starts again. Adding 10 before the second remainder
                // puts the right eye half a fall away from the left, and k * 7 keeps the two heads
                // out of step.
                const double drop = std::fmod(eng::world().frame_count() * 0.6 + k * 7, 20.0);
                disc(cx - 5, y + 4 + drop, 2, make_colour_rgb(120, 180, 255));
                disc(cx + 5, y + 4 + std::fmod(drop + 10, 20.0), 2, make_colour_rgb(120, 180, 255));
            }
            break;
        case obj::objCutscene03Bartender: {
            disc(x, y, 16, kSkin);
            rect(x - 18, y + 14, x + 18, y + 50, eng::c_white);
            // Rounded to one of three looks: 0 with his moustache, 1 open-mouthed, 2 with tears.
            // The controller and the patrons' alarm choose it through `frame`.
            const int look = int(frame + 0.5);
            if (look == 0) {
                rect(x - 12, y + 4, x + 12, y + 9, kHair);
                disc(x - 5, y - 4, 2, eng::c_black);
                disc(x + 5, y - 4, 2, eng::c_black);
            } else {
                disc(x - 5, y - 4, 3.5, eng::c_white);
                disc(x + 5, y - 4, 3.5, eng::c_white);
                disc(x - 5, y - 4, 1.5, eng::c_black);
                disc(x + 5, y - 4, 1.5, eng::c_black);
                disc(x, y + 8, look == 1 ? 4 : 2, make_colour_rgb(60, 20, 20));
                if (look == 2) {
                    disc(x - 6, y + 4 + std::fmod(eng::world().frame_count() * 0.5, 14.0), 2,
                         make_colour_rgb(120, 180, 255));
                    disc(x + 6, y + 4 + std::fmod(eng::world().frame_count() * 0.5 + 7, 14.0), 2,
                         make_colour_rgb(120, 180, 255));
                }
            }
            if (eng::room() == rm::cutscene03_02) {
                // A pulsing copy of the moustache that thins with the clock. It is gone at `time`
                // 1, the step in which the controller switches him to look 1, so the bare face
                // follows without a leftover.
                const double a =
                    (1 - t) * std::max(0.5, std::fabs(eng::dsin(eng::world().frame_count() * 2.0)));
                rect(x - 12, y + 4 + 2 * eng::dsin(eng::world().frame_count() * 2.0), x + 12, y + 9, kHair,
                     a);
            }
            break;
        }
        case obj::objCutscene03WindowGlow: {
            const double a = 0.2 * std::max(0.5, std::fabs(eng::dsin(eng::world().frame_count() * 2.0)));
            eng::gpu_set_blendmode(eng::bm_add);
            disc(x, y, 60, kGreen, a);
            disc(x, y, 44, kGreen, a);
            disc(x, y, 24, eng::c_white, a);
            break;
        }
        case obj::objCutscene03Overlay:
        case obj::objCutscene02Overlay: {
            const bool tavern = object_index == obj::objCutscene03Overlay;
            const double s = std::fabs(eng::dsin(eng::world().frame_count() * 4.0));
            // The two scenes share this wash and differ in the hue range: 100 to 150 in the
            // tavern, 200 to 220 in the giant's room. Both pulse every 45 frames (180 / 4).
            const double hue = tavern ? 100 + 50 * s : 200 + 20 * s;
            eng::gpu_set_blendmode(eng::bm_add);
            rect(-20, -20, w + 20, eng::room_height() + 20, eng::make_colour_hsv(hue, 255, 255),
                 0.1 + 0.2 * s);
            break;
        }
        case obj::objCutscene02MurkmawBig: {
            const auto* c = eng::instance_find<objCutscene02Controller>(0);
            const bool flashed = c && eng::eq(c->flashy, 1);
            const double ph = eng::world().frame_count() * 5.0;
            // Asking whether the sound still plays ties the tremble to its length, with no timer
            // to keep in step.
            const bool super = eng::audio_is_playing(snd::sndCutsceneSuperMoustache);
            const double j = super ? eng::random_range(-2, 4) : 0;
            villain(x, y, 5, 1, flashed);
            eng::gpu_set_blendmode(eng::bm_add);
            disc(x + j, y + j, 120, kDarkGreen, std::max(0.6, std::fabs(eng::dsin(ph))) * 0.3);
            // Before the flash this glow pulses with the cosine; once `flashy` is 1 the sum is
            // capped at 1 and the opacity holds at 0.25.
            disc(x - j, y + j, 90, kGreen,
                 std::min(1.0, (c ? c->flashy : 0) + std::fabs(eng::dcos(ph))) * 0.25);
            break;
        }
        case obj::objCutscene04Background: {
            for (int k = 0; k < 12; ++k) {
                const int c =
                    eng::merge_colour(make_colour_rgb(6, 8, 20), make_colour_rgb(40, 24, 30), k / 11.0);
                rect(x - 40 * scale, y - 60 + k * 36 * scale, x + (w + 40) * scale, y - 24 + k * 36 * scale,
                     c, f);
            }
            rect(x - 40, y + 250, x + w + 40, y + 400, make_colour_rgb(26, 20, 18), f);
            // The fire.
            rect(x + 290, y + 262, x + 350, y + 270, kWoodDark, f);
            tri(x + 296, y + 264, x + 320, y + 214, x + 344, y + 264, make_colour_rgb(250, 120, 30), f);
            tri(x + 306, y + 264, x + 320, y + 232, x + 334, y + 264, make_colour_rgb(255, 220, 90), f);
            // The pool of firelight opens with the second clock: at 0.5 it reaches 100 units to
            // either side of the fire at half opacity, and at 0 it adds nothing.
            const double t2 = scene_time2();
            eng::gpu_set_blendmode(eng::bm_add);
            fill(make_colour_rgb(255, 180, 120), t2);
            eng::draw_ellipse(x + 320 - 200 * t2, y + 200, x + 320 + 200 * t2, y + 280, false);
            break;
        }
        case obj::objCutscene04Character: {
            const double ph = eng::world().frame_count();
            // Keeps the flicker between 0.1 and 0.9. The clock mixes it in, so the orange glow
            // over him goes from a steady 0.3 at `time` 0 to a range of 0.03 to 0.27 at `time` 1.
            const double sn = std::clamp(std::fabs(eng::dsin(ph)), 0.1, 0.9);
            // `scale` affects this copy alone: as the controller raises it from 2 to 2.4, the
            // shadow grows from 4 to 4.8 while the figure keeps its size.
            hero(x + 10, y + 6, 2 * scale, 0.1, 0, eng::c_black);  // the shadow copy
            hero(x, y, 2, 1);
            eng::gpu_set_blendmode(eng::bm_add);
            hero(x, y, 2, ((1 - t) + t * sn) * 0.3, 0, make_colour_rgb(255, 140, 60));
            done();
            break;
        }
        case obj::objCutscene05BG:
        case obj::objCutscene06BG:
        case obj::objCutscene07BG: {
            const int top = object_index == obj::objCutscene05BG   ? make_colour_rgb(30, 40, 80)
                            : object_index == obj::objCutscene06BG ? make_colour_rgb(40, 12, 50)
                                                                   : make_colour_rgb(60, 20, 20);
            for (int k = 0; k < 12; ++k)
                rect(x - 40, y - 60 + k * 40, x + w + 40, y - 20 + k * 40,
                     eng::merge_colour(top, eng::c_black, k / 14.0));
            if (object_index == obj::objCutscene07BG)
                for (int k = 0; k < 6; ++k)
                    rect(x + 60 + k * 100, y + 60, x + 90 + k * 100, y + 260, make_colour_rgb(90, 30, 30));
            rect(x - 40, y + 260, x + w + 40, y + 420, make_colour_rgb(40, 32, 40));
            break;
        }
        case obj::objCutscene05Stairs:
            for (int k = 0; k < 6; ++k)
                rect(x + k * 30, y - k * 20, x + 220, y - k * 20 + 20,
                     make_colour_rgb(90 - k * 6, 86 - k * 6, 100));
            break;
        case obj::objCutscene06Portal:
            eng::gpu_set_blendmode(eng::bm_add);
            for (int k = 0; k < 5; ++k) {
                // The hue moves on by one a frame and wraps at 255. Neighbouring rings lie 12
                // apart, so the colours seem to run through the portal.
                fill(eng::make_colour_hsv(std::fmod(190 + k * 12 + eng::world().frame_count(), 255.0), 200,
                                          255),
                     f * 0.35);
                eng::draw_ellipse(x - 60 + k * 8, y - 90 + k * 12, x + 60 - k * 8, y + 90 - k * 12, false);
            }
            break;
        case obj::objCutscene05Player:
        case obj::objCutscene07Player:
            hero(x, y, 3, f);
            break;
        case obj::objCutscene05Murkmaw:
            // The same object stands in two rooms: in cutscene06 he is drawn without the
            // moustache, elsewhere with it.
            villain(x, y, 2, f, eng::room() == rm::cutscene06 ? false : true, -1);
            // The stars start a third of a turn apart and take 90 frames for a round. Their height
            // is fixed and x alone follows the angle, so they swing from side to side.
            if (eng::room() == rm::cutscene06)  // beaten, without his moustache: dazed stars
                for (int k = 0; k < 3; ++k)
                    disc(x + 30 * eng::dcos(eng::world().frame_count() * 4.0 + k * 120), y - 60, 3, kGold, f);
            break;
        case obj::objCutscene05Crown: {
            // As the halo brightens it also draws in: with `fade` at 1 it goes from radius 50 at
            // opacity 0.2 to radius 43.75 at opacity 0.4.
            const double s = 0.5 * std::fabs(eng::dsin(eng::world().frame_count()));
            eng::gpu_set_blendmode(eng::bm_add);
            disc(x, y, 50 * (1 - s / 4), kGold, (0.5 + s) * f * 0.4);
            eng::gpu_set_blendmode(eng::bm_normal);
            if (eng::room() == rm::cutscene06) {  // the villain's moustache
                disc(x - 12, y, 10, kDarkGreen, f);
                disc(x + 12, y, 10, kDarkGreen, f);
                disc(x - 26, y - 6, 6, kDarkGreen, f);
                disc(x + 26, y - 6, 6, kDarkGreen, f);
            } else {  // the villain's crown
                rect(x - 24, y - 4, x + 24, y + 12, kGold, f);
                for (int k = 0; k < 3; ++k)
                    tri(x - 24 + k * 16, y - 4, x - 16 + k * 16, y - 24, x - 8 + k * 16, y - 4, kGold, f);
                disc(x, y + 4, 4, eng::c_red, f);
            }
            break;
        }
        case obj::objCutscene07Throne:
            rect(x - 40, y - 100, x + 40, y + 10, make_colour_rgb(160, 30, 40));
            rect(x - 50, y - 10, x + 50, y + 20, kGold);
            rect(x - 50, y - 110, x + 50, y - 96, kGold);
            break;
        case obj::objCutscene07Congratulations:
            eng::draw_set_font(game_font("fontCharacterName"));
            eng::draw_set_halign(eng::fa_center);
            eng::draw_set_valign(eng::fa_middle);
            fill(eng::c_white, 1);
            eng::draw_text(x, y, lang(6507));
            // Alignment is shared drawing state, so it goes back to left and top for the text
            // drawn later.
            eng::draw_set_halign(eng::fa_left);
            eng::draw_set_valign(eng::fa_top);
            break;
        default:
            break;
    }
    // Reached from every case, since each ends in break rather than return. This call ends the
    // additive mode that several of them leave on, so a case that returned early would spill it
    // into other drawings.
    done();
}

// ---------------------------------------------------------------- the flash

void objCutscene03Flash::create() {
    // In front of the scene and its bars at -3000, but behind the room fades near -10000.
    depth = -4000;
    alpha = 1;
    spd = 0.2;
}
void objCutscene03Flash::draw() {
    rect(-60, -60, eng::room_width() + 60, eng::room_height() + 60, eng::c_white, alpha);
    done();
    // Fading comes after drawing, so the first frame is pure white. At 0.2 it draws five times (1,
    // 0.8, 0.6, 0.4, 0.2), at the half speed of 0.1 ten times.
    alpha -= spd;
    if (reaches(0, alpha)) eng::instance_destroy(this);
}
void objCutscene03Flash::fields(eng::Archive& a) {
    a("alpha", alpha)("spd", spd);
}
objCutscene03Flash* cutscene_flash(bool half_speed) {
    auto* f = eng::instance_create<objCutscene03Flash>(0, 0);
    if (f && half_speed) f->spd = 0.1;
    return f;
}

// ---------------------------------------------------------------- the house family's actors

class objCutscene01Hair : public eng::Instance {
public:
    TOWER_OBJECT(objCutscene01Hair)
    double alpha = 1, size = 0, spin = 0, tx = 0, ty = 0;
    void create() override {
        x -= eng::random_range(6, 18);
        y -= eng::random_range(6, 18);
        alpha = eng::random_range(0.5, 1);
        spin = eng::random_range(0.5, 5.5);
        image_angle = eng::random_range(0, 360);
        depth = -20;
    }
    // Drifts half a unit a frame towards (tx, ty), which the tower fills in after creating the
    // strand. As alpha starts between 0.5 and 1 and loses 0.0025 a step, a strand lasts about 200
    // to 400 steps.
    void step() override {
        size += (1 - size) / 11;
        image_angle += spin;
        alpha -= 0.0025;
        const double d = eng::point_direction(x, y, tx, ty);
        x += eng::lengthdir_x(0.5, d);
        y += eng::lengthdir_y(0.5, d);
        if (reaches(0, alpha)) eng::instance_destroy(this);
    }
    void draw() override {
        fill(kHair, alpha);
        eng::draw_line_width(x, y, x + eng::lengthdir_x(8 * size, image_angle),
                             y + eng::lengthdir_y(8 * size, image_angle), 1.5);
        done();
    }
    void fields(eng::Archive& a) override {
        a("alpha", alpha)("size", size)("spin", spin)("tx", tx)("ty", ty);
    }
};

// Shakes the tower while it charges or fires and lets hair strands loose. The beam needs both
// flags: the controller sets `lazer` when the charge is full and clears `lazer2` to end the beam
// in cutscene01_04. The view shakes with the beam but not with the charge.
void objCutscene01Tower::step() {
    const double t = scene_time();
    if (eng::eq(lazer, 1) && eng::eq(lazer2, 1)) {
        keep_playing(snd::sndTowerBeam, true);
        shakeX = eng::random_range(-3, 3);
        shakeY = eng::random_range(-3, 3);
        view_shake(3);
    } else if (charge > 0) {
        shakeX = eng::random_range(-2, 2);
        shakeY = eng::random_range(-2, 2);
    }
    // Hair strands drawn in while charging (the first 90 charge frames) and leaving the house under the beam.
    const bool hair_charge = charge > 0 && charge <= 90 && eng::irandom(2) == 0;
    auto* house = eng::instance_find(obj::objCutscene01House, 0);
    // Includes the test for the house, so the code below can use `house` unchecked when this flag
    // alone let it in.
    const bool hair_beam =
        eng::eq(lazer, 1) && eng::eq(lazer2, 1) && t > 0.6 && house && eng::irandom(13) == 0;
    if (hair_charge || hair_beam) {
        const double hx = hair_charge ? x + eng::random_range(90, 150) : house->x;
        const double hy = hair_charge ? y + eng::random_range(80, 140) : house->y - 20;
        auto* h = eng::instance_create<objCutscene01Hair>(hx, hy);
        if (h) {
            h->tx = x + 110;
            h->ty = y + 100;
        }
    }
}

void objCutscene01Tower::draw() {
    const double t = scene_time();
    const double bx = x + shakeX, by = y + shakeY;
    // The slanted shadow on the ground.
    fill(eng::c_black, 0.1 * t);
    eng::draw_triangle(bx + 40, ystart + 10, bx + 180, ystart + 10, bx + 260, ystart + 40, false);
    // The shaft's foot is tied to ystart rather than to the raised position, so the shaft
    // stretches as the tower rises: with `oy` at -300 the top is 300 units higher and the foot
    // still at ystart + 40.
    rect(bx + 70, by + 40, bx + 150, ystart + 40, make_colour_rgb(44, 32, 54));
    rect(bx + 60, by + 90, bx + 160, by + 130, make_colour_rgb(56, 40, 66));
    // Placed at y 330, the unrisen tower has its tip at 310. The foreground starts at 300 and has
    // a lower depth, so it hides the tower until it rises.
    tri(bx + 56, by + 40, bx + 110, by - 20, bx + 164, by + 40, make_colour_rgb(30, 20, 40));
    for (int k = 0; k < 5; ++k)
        rect(bx + 92, by + 150 + k * 40, bx + 128, by + 160 + k * 40, make_colour_rgb(140, 220, 160), 0.4);
    disc(bx + 110, by + 100, 9, kGreen);
    eng::gpu_set_blendmode(eng::bm_add);
    const bool beam = eng::eq(lazer, 1) && eng::eq(lazer2, 1);
    if (charge > 0 || beam) {
        // Seven additive discs make the ball of light, the first three green and the rest white.
        // Their radii follow `prelazer`: at 60 the widest beam disc has radius 18.6.
        const double r_charge[7] = {0.30, 0.28, 0.26, 0.24, 0.20, 0.18, 0.16};
        const double r_beam[7] = {0.31, 0.28, 0.26, 0.24, 0.20, 0.17, 0.14};
        for (int k = 0; k < 7; ++k)
            disc(bx + 110, by + 100, prelazer * (beam ? r_beam[k] : r_charge[k]),
                 k < 3 ? kGreen : eng::c_white, 0.2);
    }
    done();
}

void objCutscene01Tower::fields(eng::Archive& a) {
    CutscenePicture::fields(a);
    a("shakeX", shakeX)("shakeY", shakeY)("lazer", lazer)("lazer2", lazer2)("prelazer", prelazer)("s1", s1)(
        "charge", charge);
}

void sprCutscene01Muzzy::step() {
    life += 1;
    if (reaches(life, 6)) eng::instance_destroy(this);
}
void sprCutscene01Muzzy::draw() {
    // Three colours in six steps: white below 2, black below 4, then green until step() destroys
    // it at 6.
    const int c = life < 2 ? eng::c_white : life < 4 ? eng::c_black : kGreen;
    disc(x, y, 30, c);
    done();
}
void sprCutscene01Muzzy::fields(eng::Archive& a) {
    a("life", life);
}

class objCutscene01SmallRock : public eng::Instance {
public:
    TOWER_OBJECT(objCutscene01SmallRock)
    double size = 1;
    void create() override {
        vspeed = -eng::random_range(2, 4);
        hspeed = eng::random_range(-1, 1);
        image_angle = eng::random_range(0, 360);
        size = eng::random_range(0.5, 1);
        // Against this gravity a start of 2 to 4 units a frame carries a rock up roughly 10 to 40
        // units before it falls.
        gravity = 0.2;
        depth = -10;
    }
    void outsideRoom() override { eng::instance_destroy(this); }
    void step() override {
        if (y > eng::room_height() + 20) eng::instance_destroy(this);
    }
    void draw() override {
        disc(x, y, 3 * size, make_colour_rgb(70, 60, 56));
        done();
    }
    void fields(eng::Archive& a) override { a("size", size); }
};

class objCutscene01Smoke : public eng::Instance {
public:
    TOWER_OBJECT(objCutscene01Smoke)
    double alpha = 0.6, spin = 0, anim = 0;
    void create() override {
        vspeed = -eng::random_range(0.125, 0.175);
        hspeed = eng::random_range(0.05, 0.1);
        spin = eng::random_range(1, 4);
        depth = 40;
    }
    void step() override {
        image_angle += spin;
        alpha -= 0.0015;
        anim += 0.08;
        // The animation is what ends a puff: at 0.08 a step it reaches 8 after 100 steps, when
        // alpha has only gone from 0.6 to 0.45. By then draw() has grown it from radius 5 to 21
        // and thinned it to nothing.
        if (reaches(anim, 8) || reaches(0, alpha)) eng::instance_destroy(this);
    }
    void draw() override {
        disc(x, y, 5 + anim * 2, make_colour_rgb(150, 150, 160), alpha * (1 - anim / 8));
        done();
    }
    void fields(eng::Archive& a) override { a("alpha", alpha)("spin", spin)("anim", anim); }
};

class objCutscene01SmokeSpawner : public CutscenePicture {
public:
    TOWER_OBJECT(objCutscene01SmokeSpawner)
    void create() override {
        CutscenePicture::create();
        // The first puff waits 90 steps. After that alarmEvent() arms the alarm again, either for
        // the next step or for a pause of 30 to 60, which gives bursts with gaps between them.
        alarm[0] = 90;
    }
    void alarmEvent(int n) override {
        if (n != 0) return;
        eng::instance_create<objCutscene01Smoke>(x, y);
        alarm[0] = eng::irandom(2) < 2 ? 1 : eng::irandom_range(30, 60);
    }
    void draw() override {}
};

// Floating specks of dust (the house family, and the fire's at its own rates).
class DustSpawner : public eng::Instance {
public:
    // Degrees added to a speck's heading in each step. It is drawn once per spawner, so the specks
    // of one spawner curve the same way.
    double turn = 0;
    struct Speck {
        double x, y, dir, size, life, age;
        int colour;
    };
    // Specks are plain records rather than instances, so this object moves, ages, removes and
    // draws them itself.
    std::vector<Speck> specks;
    virtual double size_min() const { return 0.05; }
    virtual double size_max() const { return 0.05; }
    virtual double life_min() const { return 200; }
    virtual double life_max() const { return 600; }
    virtual double gap_min() const { return 5; }
    virtual double gap_max() const { return 15; }
    void create() override {
        turn = eng::random_range(-1, 1);
        alarm[0] = eng::irandom_range(10, 30);
    }
    void alarmEvent(int n) override {
        if (n != 0) return;
        const double w = eng::room_width(), h = eng::room_height();
        // The mean of three random numbers gathers around 0.5, so specks appear more often near
        // the middle of the room than at its edges.
        const double gx = (eng::random(1) + eng::random(1) + eng::random(1)) / 3;
        const double gy = (eng::random(1) + eng::random(1) + eng::random(1)) / 3;
        specks.push_back({gx * w, gy * h, eng::random_range(0, 360),
                          eng::random_range(size_min(), size_max()),
                          eng::random_range(life_min(), life_max()), 0,
                          eng::merge_colour(eng::c_white, make_colour_rgb(168, 130, 0), eng::random(1))});
        alarm[0] = eng::irandom_range(gap_min(), gap_max());
    }
    void step() override {
        for (Speck& s : specks) {
            s.dir += turn;
            s.x += eng::lengthdir_x(0.5, s.dir);
            s.y += eng::lengthdir_y(0.5, s.dir);
            s.size = std::max(0.0, s.size - 0.00025);
            s.age += 1;
        }
        std::erase_if(specks, [](const Speck& s) { return s.age >= s.life; });
    }
    void draw() override {
        eng::gpu_set_blendmode(eng::bm_add);
        for (const Speck& s : specks) {
            // Half a sine wave over the lifetime: invisible at birth, brightest at half its age,
            // faded out at the end. The shortest lifetime in use is 100, so the divisor isn't
            // zero.
            const double a = std::sin(3.14159265358979 * s.age / s.life);
            const double r = s.size * 40;
            rect(s.x - r, s.y - r, s.x + r, s.y + r, s.colour, a);
        }
        done();
    }
};
class objCutscene01Dust : public DustSpawner {
public:
    TOWER_OBJECT(objCutscene01Dust)
    void create() override {
        DustSpawner::create();
        depth = -5;
    }
};
class objCutscene04Dust : public DustSpawner {
public:
    TOWER_OBJECT(objCutscene04Dust)
    double size_max() const override { return 0.1; }
    // With these rates a speck comes about every 20 steps and lives about 200, so some 10 are in
    // the air at a time, against some 40 with the base rates.
    double life_min() const override { return 100; }
    double life_max() const override { return 300; }
    double gap_min() const override { return 10; }
    double gap_max() const override { return 30; }
    void create() override {
        DustSpawner::create();
        depth = -60;
    }
};

// The villain hopping along a path: away (shrinking) or towards the viewer (growing, mirrored).
class HoppingVillain : public CutscenePicture {
public:
    eng::PathFollower walk;
    // `hop` is the height offset, where negative is up, and `hop_speed` its change per step;
    // `hop_timer` counts the steps since the last take-off.
    double hop = 0, hop_speed = 0, hop_timer = 0, door_done = 0;
    virtual bool towards() const { return false; }
    void create() override {
        CutscenePicture::create();
        // In these two rooms he stays hidden and his walk isn't started, which makes step() return
        // at once. In cutscene01_03 the object still serves through its alarm.
        const bool still =
            towards() && (eng::room() == rm::cutscene01_03 || eng::room() == rm::cutscene01_04);
        if (still) {
            visible = false;
            return;
        }
        walk.start(towards() ? path_towards() : path_away(), 0.5, eng::PathEnd::Stop);
        walk.advance();
        x = walk.where().x;
        y = walk.where().y;
    }
    void step() override {
        // Stops the work once he is hidden and his path has ended. While he is hidden but still
        // walking, the path runs on.
        if (!walk.running && !visible) return;
        walk.advance();
        const double px = walk.where().x, py = walk.where().y;
        // A hop every 22 frames: up at 1 px a frame, gravity 0.1, about 5.5 px high.
        hop_timer += 1;
        if (hop_timer >= 22) {
            hop_timer = 0;
            hop_speed = -1;
        }
        // From -1, gaining 0.1 a step, the height sums to -5.5 after ten steps and is back at
        // about 0 after 21, just in time for the next hop.
        hop += hop_speed;
        hop_speed += 0.1;
        if (hop >= 0) {
            // Tells a landing from standing still: on the ground the speed is reset in each step
            // and gets no higher than 0.1, while a landing arrives at about 1.1. Over the last
            // tenth of the path he lands silently.
            if (hop_speed > 0.15 && walk.position < 0.9)
                eng::audio_play_sound(snd::sndCutsceneMurkmawJump, 1, false);
            hop = 0;
            hop_speed = 0;
        }
        x = px;
        y = py + hop;
        // Size stands in for distance. Halfway along, the scale is 0.35 either way, on its way
        // down to 0 or up to 0.7.
        scale = (towards() ? walk.position : 1 - walk.position) * 0.7;
        // Just before the end, when his scale is down to about 0.014, he vanishes with the sound
        // of a door. The flag is needed because the position stays past 0.98 for the steps that
        // follow.
        if (!towards() && walk.position >= 0.98 && eng::eq(door_done, 0)) {
            door_done = 1;
            eng::audio_play_sound(snd::sndCutscenesDoor, 1, false);
            visible = false;
        }
    }
    // Has to stay empty: the base version would put him back at xstart + ox and undo the path
    // position set in step().
    void endStep() override {}
    void draw() override {
        villain(x, y - 20 * scale, 1.4 * scale, 1, false);
        done();
    }
};
class objCutscene01Murkmaw : public HoppingVillain {
public:
    TOWER_OBJECT(objCutscene01Murkmaw)
};
class objCutscene01Player : public CutscenePicture {
public:
    TOWER_OBJECT(objCutscene01Player)
    eng::PathFollower walk;
    double steps = 0;
    void create() override {
        CutscenePicture::create();
        walk.start(path_towards(), 0.4, eng::PathEnd::Stop);
        walk.advance();
        x = walk.where().x;
        y = walk.where().y;
        // He is created at run time and not by put(), so he sets his own depth: in front of the
        // villain at 20, behind the foreground at 10.
        depth = 15;
    }
    void step() override {
        walk.advance();
        x = walk.where().x;
        y = walk.where().y;
        scale = walk.position * 1.5;
        steps += 1;
        if (walk.position >= 0.1 && walk.position <= 0.7 && std::fmod(steps, 10) < 1)
            eng::audio_play_sound(snd::sndCutscenePlayerStep, 1, false);
    }
    void endStep() override {}
    void draw() override {
        // hero() draws the feet 16 units below its centre, so lifting it by 16 * scale keeps them
        // on the path at any size. steps * 0.3 gives a full swing of the legs about every 21
        // steps.
        hero(x, y - 16 * scale, scale, 1, steps * 0.3);
        done();
    }
    void fields(eng::Archive& a) override {
        CutscenePicture::fields(a);
        a("steps", steps);
    }
};
class objCutscene01Murkmaw2 : public HoppingVillain {
public:
    TOWER_OBJECT(objCutscene01Murkmaw2)
    double made_hero = 0;
    bool towards() const override { return true; }
    void create() override {
        HoppingVillain::create();
        // The hidden villain's alarm brings the hero in after 100 steps. The hero puts himself on
        // the path, so the 0, 0 he is created at doesn't matter.
        if (eng::room() == rm::cutscene01_03) alarm[0] = 100;
    }
    void alarmEvent(int n) override {
        if (n == 0 && eng::eq(made_hero, 0)) {
            made_hero = 1;
            eng::instance_create<objCutscene01Player>(0, 0);
        }
    }
};

// ---------------------------------------------------------------- the tavern family's actors

void objCutscene03People::step() {
    bob += 1;
}
// Second half of the change in cutscene03_02: the controller sets looks 4 and 5 and arms this
// alarm for 120 steps, after which patrons and bartender go from shock to tears together.
void objCutscene03People::alarmEvent(int n) {
    if (n != 0) return;
    img1 = 6;
    img2 = 7;
    each(obj::objCutscene03Bartender, [](CutscenePicture& b) { b.frame = 2; });
    show(obj::objCutscene03Cry, true);
}
void objCutscene03People::draw() {
    const double t = scene_time();
    // `g` sets the pace of the bobbing. At 0 both angles stay 0, so the patrons hold still, at
    // offsets 0 and 2.
    const double b1 = 2 * eng::dsin(bob * 2 * g), b2 = 2 * eng::dcos(bob * 3 * g);
    const double seats[2][2] = {{-60, 0}, {60, 0}};
    for (int k = 0; k < 2; ++k) {
        // Looks 0 and 1 have moustaches, 4 and 5 wide eyes, 6 and 7 tears. Adding 0.5 before the
        // cut rounds the stored value.
        const int look = int((k == 0 ? img1 : img2) + 0.5);
        const double px = x + seats[k][0], py = y + (k == 0 ? b1 : b2);
        const int shirt = k == 0 ? make_colour_rgb(60, 110, 170) : make_colour_rgb(150, 120, 60);
        rect(px - 16, py + 12, px + 16, py + 50, shirt);
        disc(px, py, 14, kSkin);
        const bool crying = look >= 6, shocked = look == 4 || look == 5;
        disc(px - 5, py - 3, shocked ? 3.5 : 2, shocked ? eng::c_white : eng::c_black);
        disc(px + 5, py - 3, shocked ? 3.5 : 2, shocked ? eng::c_white : eng::c_black);
        if (look <= 1) {  // with their moustaches
            disc(px - 5, py + 6, 5, kHair);
            disc(px + 5, py + 6, 5, kHair);
        }
        if (crying) {
            const double drop = std::fmod(bob * 0.6 + k * 6, 16.0);
            disc(px - 6, py + 2 + drop, 2, make_colour_rgb(120, 180, 255));
            disc(px + 6, py + 2 + std::fmod(drop + 8, 16.0), 2, make_colour_rgb(120, 180, 255));
        }
        if (eng::room() == rm::cutscene03_02) {  // the moustaches' last wobble, fading with the clock
            const double a = (1 - t) * std::max(0.5, std::fabs(eng::dsin(bob * 2)));
            disc(px - 5, py + 6 + b2, 5, kHair, a);
            disc(px + 5, py + 6 + b1, 5, kHair, a);
        }
    }
    done();
}
void objCutscene03People::fields(eng::Archive& a) {
    CutscenePicture::fields(a);
    a("img1", img1)("img2", img2)("g", g)("bob", bob);
}

void objCutscene03Murkmaw::draw() {
    // As `alpha2` rises to 0.7, the body shrinks to 0.7 of its size while the red silhouette over
    // it swells from 0.95 to about 1.24 and grows more opaque. Values below 0 count as 0 here,
    // which leaves the body at full size.
    const double w = 1 - 0.3 * std::max(0.0, alpha2 / 0.7), h = 1 + 0.3 * std::max(0.0, alpha2 / 0.7);
    const double s = 1.1;
    villain(x, y, s * w, 1, false);
    villain(x, y, s * std::max(w, h) * 0.95, alpha2, false, eng::c_red);
    (void)h;
    done();
}
void objCutscene03Murkmaw::fields(eng::Archive& a) {
    CutscenePicture::fields(a);
    a("alpha2", alpha2);
}

void objCutscene03MurkmawMoustache::create() {
    CutscenePicture::create();
    frame = 0;
    cycle_sound = -1;
    was_one = 0;
}
void objCutscene03MurkmawMoustache::step() {
    // Runs from 0 to 2 in 40 steps. That is the label's blink: draw() shows it for about 20 steps
    // and skips it for the next 20.
    frame = std::fmod(frame + 0.05, 2.0);
    // True from 0.5 up to 1.5, so the sound starts while the label is still showing. `was_one`
    // limits it to the step in which that range is entered.
    const bool one = std::lround(frame) == 1;
    if (visible && one && eng::eq(was_one, 0)) {
        eng::audio_play_sound(snd::sndCutscenesMoustache, 1, false);
        cycle_sound = 12;
    }
    was_one = one ? 1 : 0;
    // Counting begins in the same step that sets 12, so the second sound comes 11 steps after the
    // first. It is dropped if the label has been hidden by then.
    if (cycle_sound > 0) {
        cycle_sound -= 1;
        if (eng::eq(cycle_sound, 0)) {
            cycle_sound = -1;
            if (visible) eng::audio_play_sound(snd::sndCutscenesMoustache, 1, false);
        }
    }
}
void objCutscene03MurkmawMoustache::draw() {
    if (reaches(frame, 1)) return;  // the text and arrow are frame 0 of the label's two, [0, 1) of its cycle
    for (int pass = 0; pass < 2; ++pass) {
        const double d = pass == 0 ? 2 : 0;
        fill(pass == 0 ? eng::c_black : eng::c_white, pass == 0 ? 0.5 : 1);
        eng::draw_set_font(game_font("fontCutscene"));
        eng::draw_set_halign(eng::fa_center);
        eng::draw_set_valign(eng::fa_middle);
        eng::draw_text(x + 130 + d, y - 20 + d, "NO MOUSTACHE");
        eng::draw_line_width(x + 100 + d, y - 10 + d, x + 50 + d, y + d, 3);
        eng::draw_triangle(x + 50 + d, y + d, x + 68 + d, y - 12 + d, x + 70 + d, y + 8 + d, false);
    }
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    done();
}
void objCutscene03MurkmawMoustache::fields(eng::Archive& a) {
    CutscenePicture::fields(a);
    a("cycle_sound", cycle_sound)("was_one", was_one);
}

// ---------------------------------------------------------------- the giant and the fire

class objCutscene02Particles : public eng::Instance {
public:
    TOWER_OBJECT(objCutscene02Particles)
    double alpha = 1, size = 0, spd = 1, colour = 0, look = 0;
    void create() override {
        x -= eng::random_range(6, 18);
        y -= eng::random_range(6, 18);
        look = eng::irandom(1);
        colour = eng::irandom(1) == 0 ? eng::c_white : kGreen;
        alpha = eng::random_range(0.5, 1);
        spd = eng::random_range(0.5, 2.5);
        depth = -30;
    }
    void step() override {
        size += (1 - size) / 11;
        alpha -= 0.0025;
        const double d = eng::point_direction(x, y, eng::room_width() / 2, eng::room_height() / 2);
        image_angle = d;
        x += eng::lengthdir_x(spd, d);
        y += eng::lengthdir_y(spd, d);
        // At no more than 2.5 units a step, a particle can't jump across the 3-unit circle around
        // the centre, so it ends there instead of swinging to and fro.
        if (reaches(0, alpha) || eng::point_distance(x, y, eng::room_width() / 2, eng::room_height() / 2) < 3)
            eng::instance_destroy(this);
    }
    void draw() override {
        eng::gpu_set_blendmode(eng::bm_add);
        if (look < 0.5)
            disc(x, y, 3 * size, int(colour), alpha);
        else {
            fill(int(colour), alpha);
            eng::draw_line_width(x, y, x - eng::lengthdir_x(10 * size, image_angle),
                                 y - eng::lengthdir_y(10 * size, image_angle), 2);
        }
        done();
    }
    void fields(eng::Archive& a) override {
        a("alpha", alpha)("size", size)("spd", spd)("colour", colour)("look", look);
    }
};

class objCutscene04FireParticle : public eng::Instance {
public:
    TOWER_OBJECT(objCutscene04FireParticle)
    double alpha = 0, size = 1;
    void create() override {
        image_angle = eng::random_range(0, 360);
        alpha = eng::random_range(0, 0.5);
        size = eng::random_range(0.8, 1);
        vspeed = -eng::random_range(0, 0.4);
        hspeed = eng::random_range(-0.2, 0.2);
        depth = -40;
    }
    void step() override {
        alpha -= 0.005;
        if (reaches(0, alpha)) eng::instance_destroy(this);
    }
    void draw() override {
        const double t = scene_time();
        eng::gpu_set_blendmode(eng::bm_add);
        // Scaled by the clock, the colour starts near black, which adds almost nothing in additive
        // mode, so the embers come up gradually with the scene.
        disc(x, y, 2.5 * size, make_colour_rgb(int(255 * t), int(200 * t), int(200 * t)), alpha);
        done();
    }
    void fields(eng::Archive& a) override { a("alpha", alpha)("size", size); }
};

class objCutscene04FireParticleSpawner : public eng::Instance {
public:
    TOWER_OBJECT(objCutscene04FireParticleSpawner)
    void step() override {
        if (eng::irandom(2) < 2)
            eng::instance_create<objCutscene04FireParticle>(x + eng::random_range(-20, 20),
                                                            y + eng::random_range(-6, 6));
    }
    void draw() override {}
};

// The firelight: a target drawn each frame, followed by a chain of three smoothed factors.
class objCutscene04LightCircle : public eng::Instance {
public:
    TOWER_OBJECT(objCutscene04LightCircle)
    double l1 = 0.6, l2 = 0.6, l3 = 0.6;
    void create() override { depth = -50; }
    void step() override {
        const double target = eng::random_range(0.2, 1);
        // Each factor chases the one before it, and more slowly, so l1 flickers while l3 barely
        // sways. 0.6 is the middle of the target's range, so starting there needs no settling
        // time.
        l1 += (target - l1) / 20;
        l2 += (l1 - l2) / 40;
        l3 += (l2 - l3) / 60;
    }
    void draw() override {
        const double t = scene_time();
        eng::gpu_set_blendmode(eng::bm_add);
        disc(x, y, 150 * l1, make_colour_rgb(255, 150, 80), 0.05 * t * l1);
        disc(x, y, 120 * l1, make_colour_rgb(255, 150, 80), 0.05 * t * l2);
        disc(x, y, 100 * l1, make_colour_rgb(255, 190, 120), 0.05 * t * l3);
        done();
    }
    void fields(eng::Archive& a) override { a("l1", l1)("l2", l2)("l3", l3); }
};

// ---------------------------------------------------------------- controllers

void objCutscene01Controller::create() {
    const int here = eng::room();
    // These rooms take up where the pan and the tower's rise ended, so both clocks start full: no
    // veil and no panning.
    if (here == rm::cutscene01_03 || here == rm::cutscene01_04) time = time2 = 1;
    if (here == rm::cutscene01_04)
        keep_playing(bgm::BGM_Ending, true);
    else
        keep_playing(bgm::bgmCutscenes);
}

void objCutscene01Controller::scene() {
    const int here = eng::room();
    // Layers move by different amounts to suggest depth: by `time` 1 the first room's foreground
    // has gone 110 to the left, the mountains 20 and the woods 15.
    offset(obj::objCutscene01Moon, 0, -10 * time);
    offset(obj::objCutscene01Mountains, -20 * time, 0);
    offset(obj::objCutscene01MountainsF, -20 * time, 0);
    offset(obj::objCutscene01Woods, -15 * time, 0);
    if (here == rm::cutscene01_02 || here == rm::cutscene01_03) {
        // The gain is set together with the start and not in each step, where it would fight the
        // closing fade, which turns this same sound down.
        if (!eng::audio_is_playing(bgm::bgmBarambienceLofi)) {
            eng::audio_play_sound(bgm::bgmBarambienceLofi, 1, false);
            eng::audio_sound_gain(bgm::bgmBarambienceLofi, 0.5, 0);
        }
    }
    if (here == rm::cutscene01) {
        offset(obj::objCutscene01Foreground, -110 * time, 0);
        offset(obj::objCutscene01Background, -20 * time, 0);
        offset(obj::objCutscene01SmokeSpawner, -20 * time, 0);
        offset(obj::objCutscene01House, -20 * time, 0);
        return;
    }
    // Held where the first room's pan left them at `time` 1, so these three don't jump between the
    // rooms.
    offset(obj::objCutscene01Background, -20, 0);
    offset(obj::objCutscene01House, -20, 0);
    offset(obj::objCutscene01SmokeSpawner, -20, 0);
    auto* tower = eng::instance_find<objCutscene01Tower>(0);
    if (here == rm::cutscene01_02) {
        const bool rising = time2 > 0 && !reaches(time2, 1);
        const double shake = rising ? 4 : 0;
        const double sx = rising ? eng::random_range(-shake, shake) : 0;
        offset(obj::objCutscene01Foreground, -110 + sx, rising ? eng::random_range(-shake, shake) : 0);
        if (tower) {
            tower->ox = -110 + (rising ? eng::random_range(-4, 4) : 0);
            tower->oy = -300 * time2;
            if (rising) {
                view_shake(4);
                keep_playing(snd::sndTowerGrowing);
                eng::instance_create<objCutscene01SmallRock>(tower->xstart - 110 + eng::random_range(0, 120),
                                                             260);
            } else if (eng::eq(tower->lazer, 0)) {
                // This branch runs before the rise, while `time2` is 0, and again through the
                // charge. Once `lazer` is 1 it is skipped, and the tower's own step shakes the
                // view.
                view_rest();
                if (reaches(time2, 1) && frames > 286) {
                    // The charge: counted from the frame after the tower stands risen.
                    if (eng::eq(tower->s1, 0)) {
                        tower->s1 = 1;
                        eng::audio_stop_sound(snd::sndTowerGrowing);
                        eng::audio_play_sound(snd::sndTowerCharge, 1, false);
                    }
                    // tower->y is brought up to date in endStep(), after this code, so it lags
                    // behind `oy`. The count waits until it is within half a unit of the risen
                    // height and then carries on by itself.
                    if (tower->charge > 0 || tower->ystart - 300 >= tower->y - 0.5) {
                        tower->charge += 1;
                        tower->prelazer += 0.5;
                    }
                    // Setting `lazer` shuts this branch out from the next step on, so the shot is
                    // fired once; clearing `charge` ends the charging tremble and its hair
                    // strands.
                    if (reaches(tower->charge, objCutscene01Tower::kCharge)) {
                        tower->lazer = 1;
                        tower->charge = 0;
                        eng::instance_create<sprCutscene01Muzzy>(tower->x + 110, tower->y + 100);
                        eng::audio_play_sound(snd::sndTowerShoot, 1, false);
                    }
                }
            }
        }
        return;
    }
    // cutscene01_03 and cutscene01_04: the tower stands risen and the beam is on from the first frame.
    offset(obj::objCutscene01Foreground, -110, 0);
    if (tower) {
        tower->ox = -110;
        tower->oy = -300;
        // `frames` is already 1 on the first call, so the beam is set up in the room's first step
        // and without a charge.
        if (frames <= 1) {
            tower->prelazer = 60;
            tower->lazer = 1;
        }
        // Clearing `lazer2` is what ends the beam: the house goes dark, the tower stops shaking
        // the view and the laughing face below fades out over ten steps. view_rest() must then
        // clear the last shake.
        if (here == rm::cutscene01_04 && eng::eq(frames, 180) && eng::eq(tower->lazer2, 1)) {
            tower->lazer2 = 0;
            eng::audio_stop_sound(snd::sndTowerBeam);
            eng::audio_play_sound(snd::sndCutsceneMoustacheDisappear, 1, false);
            cutscene_flash(false);
        }
        if (eng::eq(tower->lazer2, 0)) view_rest();
    }
    each(obj::objCutscene01MurkmawLaugh, [&](CutscenePicture& l) {
        const bool beam = tower && eng::eq(tower->lazer, 1) && eng::eq(tower->lazer2, 1);
        if (beam)
            l.fade = std::min(1.0, l.fade + 0.1);
        else
            l.fade = std::max(0.0, l.fade - 0.1);
    });
}

void objCutscene03Controller::create() {
    if (eng::room() == rm::cutscene03_03) {
        keep_playing(bgm::BGM_Ending);
        // The sad tavern from the first frame.
        each(obj::objCutscene03People, [](CutscenePicture& p) {
            auto& q = static_cast<objCutscene03People&>(p);
            q.img1 = 6;
            q.img2 = 7;
            q.g = 0;
        });
        each(obj::objCutscene03Bartender, [](CutscenePicture& b) { b.frame = 2; });
        show(obj::objCutscene03Cry, true);
        return;
    }
    keep_playing(bgm::bgmCutscenes);
    // Stopped and started again so that it begins afresh at full gain; the closing fade of a
    // tavern room will have turned it down to 0.
    eng::audio_stop_sound(bgm::bgmBarambience);
    eng::audio_play_sound(bgm::bgmBarambience, 1, true);
    eng::audio_sound_gain(bgm::bgmBarambience, 1, 0);
    show(obj::objCutscene03Cry, false);
}

void objCutscene03Controller::scene() {
    const int here = eng::room();
    eng::audio_sound_gain(bgm::bgmCutscenes, 0, 1000);
    const double in = 1 - time;
    // `in` is the way still to go, from 1 to 0. Nearer things start further off: the patrons slide
    // in by 80, the bar by 30 and the back wall by 10.
    offset(obj::objCutscene03People, 80 * in, 0);
    offset(obj::objCutscene03Table, 80 * in, 0);
    offset(obj::objCutscene03Cry, 60 * in, 0);
    offset(obj::objCutscene03Bartender, 30 * in, 0);
    offset(obj::objCutscene03Bar, 30 * in, 0);
    offset(obj::objCutscene03Background, 10 * in, 0);
    offset(obj::objCutscene03Door, 10 * in, 0);
    offset(obj::objCutscene03WindowGlow, 10 * in, 0);

    auto* villain_at_door = eng::instance_find<objCutscene03Murkmaw>(0);
    auto* label = eng::instance_find<objCutscene03MurkmawMoustache>(0);
    // Adds to the door's offset where offset() replaces it, so it relies on the offset() call
    // above having reset the door in this step. Without that the shifts would pile up.
    auto set_door = [](double frame, double dx, double dy) {
        each(obj::objCutscene03Door, [&](CutscenePicture& d) {
            d.frame = frame;
            d.ox += dx;
            d.oy += dy;
        });
    };
    // Outside the door sequence the villain and his label are hidden in each step, which covers
    // the two later rooms as well, where both are placed but have no part.
    if (here != rm::cutscene03 || !reaches(time, 0.99)) {
        if (villain_at_door) villain_at_door->visible = false;
        if (label) label->visible = false;
        set_door(0, 0, 0);
    }
    if (here == rm::cutscene03 && reaches(time, 0.99)) {
        // A negative `door` means the sequence hasn't begun. The first step past 0.99, the 283rd,
        // sets it to 0 with the door sound; from then on it counts one a step up to kDoorEnd.
        if (door < 0) {
            door = 0;
            eng::audio_play_sound(snd::sndCutscenesDoor, 1, false);
        } else if (door < kDoorEnd) {
            door += 1;
        }
        const bool open = door < 500;
        if (villain_at_door) villain_at_door->visible = open;
        if (label) label->visible = door >= 121 && door <= 300;
        if (open)
            set_door(1, -1, 5);
        else
            set_door(0, 0, 0);
        if (villain_at_door && door >= 301 && door <= 500) {
            // Goes from 0.005 at 301 over 0.5 at 400 to 1 at 500, which takes the red overlay up
            // towards 0.7. The tremble grows alongside it, from about 3 units to 5.
            const double k = 1 - (500 - door) / 200;
            const double amp = 5 * door / 500;
            villain_at_door->ox = eng::random_range(-amp, amp);
            villain_at_door->oy = eng::random_range(-amp, amp);
            villain_at_door->alpha2 = 0.7 * k;
        }
        // The flash starts in the step in which the door is shut and the villain hidden, so its
        // white covers the sudden change of picture.
        if (eng::eq(door, 500)) {
            eng::audio_play_sound(snd::sndCutscenesDoor, 1, false);
            cutscene_flash(false);
        }
        if (door > 500 && door <= 550) {
            // The shake dies away: 2.94 units at 501, 1.5 at 525 and 0 at 550. Door and view get
            // the same random shift.
            const double amp = 3 * (550 - door) / 50;
            const double sx = eng::random_range(-amp, amp), sy = eng::random_range(-amp, amp);
            set_door(0, sx, sy);
            eng::world().view.x = sx;
            eng::world().view.y = sy;
        } else if (door > 550) {
            view_rest();
        }
        return;
    }
    if (here == rm::cutscene03_02) {
        keep_playing(snd::sndTowerBeam, true);
        view_shake(1);
        sn += 6;
        // Six degrees a step make the pitch swing from 0.95 to 1.05 and back every 30 steps.
        eng::audio_sound_pitch(bgm::bgmBarambience, 0.95 + 0.1 * std::fabs(eng::dsin(sn)));
        // Shock, smoke and flash come when the clock is full. As `time` stays at 1 from then on,
        // the `changed` flag is what keeps them from repeating in each step.
        if (reaches(time, 1) && eng::eq(changed, 0)) {
            changed = 1;
            each(obj::objCutscene03People, [](CutscenePicture& p) {
                auto& q = static_cast<objCutscene03People&>(p);
                q.img1 = 4;
                q.img2 = 5;
                q.g = 0;
                q.alarm[0] = 120;
            });
            each(obj::objCutscene03Bartender, [](CutscenePicture& b) { b.frame = 1; });
            eng::audio_play_sound(snd::sndCutsceneMoustacheDisappear, 1, false);
            cutscene_flash(true);
            // Three clouds of eight puffs, each spread over a square of 16 units. Depth -80
            // replaces the smoke's own 40 and brings the puffs in front of the coloured wash at
            // -10.
            const double spots[3][2] = {{180, 252}, {438, 121}, {452, 258}};
            for (const auto& s : spots)
                for (int k = 0; k < 8; ++k)
                    if (auto* p =
                            eng::instance_create(s[0] + eng::random_range(0, 16),
                                                 s[1] + eng::random_range(0, 16), obj::objCutscene01Smoke))
                        p->depth = -80;
        }
        return;
    }
    if (here == rm::cutscene03_03) {
        // The beam acts until the clock is full. Then the other branch runs once and puts back
        // what it changed: looks, wash, glow, pitch and view.
        if (!reaches(time, 1)) {
            keep_playing(snd::sndTowerBeam, true);
            view_shake(1);
            sn += 6;
            eng::audio_sound_pitch(bgm::BGM_Ending, 0.95 + 0.1 * std::fabs(eng::dsin(sn)));
        } else if (eng::eq(moustachesBack, 0)) {
            moustachesBack = 1;
            eng::audio_stop_sound(snd::sndTowerBeam);
            eng::audio_play_sound(snd::sndCutsceneMoustacheDisappear, 1, false);
            cutscene_flash(true);
            show(obj::objCutscene03Overlay, false);
            show(obj::objCutscene03WindowGlow, false);
            each(obj::objCutscene03People, [](CutscenePicture& p) {
                auto& q = static_cast<objCutscene03People&>(p);
                q.img1 = 0;
                q.img2 = 1;
                q.g = 2;
            });
            each(obj::objCutscene03Bartender, [](CutscenePicture& b) { b.frame = 0; });
            show(obj::objCutscene03Cry, false);
            // Pitch and view keep the last value they were given, so both have to be reset when
            // the swinging and shaking stop.
            eng::audio_sound_pitch(bgm::BGM_Ending, 1);
            view_rest();
        }
    }
}

void objCutscene03Controller::fields(eng::Archive& a) {
    CutsceneScene::fields(a);
    a("door", door)("sn", sn)("moustachesBack", moustachesBack)("changed", changed);
}

void objCutscene02Controller::create() {
    keep_playing(bgm::bgmCutscenes);
}

void objCutscene02Controller::scene() {
    // Until the clock is full he trembles, draws in particles and bends the music's pitch, and the
    // early return keeps the rest from running. Afterwards his offset is cleared and the flash
    // comes once.
    if (!reaches(time, 1)) {
        offset(obj::objCutscene02MurkmawBig, eng::random_range(-1, 1), eng::random_range(-1, 1));
        if (eng::irandom(2) == 0)
            eng::instance_create<objCutscene02Particles>(eng::random_range(0, eng::room_width()),
                                                         eng::random_range(0, eng::room_height()));
        keep_playing(snd::sndCutsceneMoustacheBeam);
        sn += 6;
        eng::audio_sound_pitch(bgm::bgmCutscenes, 0.95 + 0.1 * std::fabs(eng::dsin(sn)));
        return;
    }
    offset(obj::objCutscene02MurkmawBig, 0, 0);
    if (eng::eq(flashy, 0)) {
        flashy = 1;
        eng::audio_sound_pitch(bgm::bgmCutscenes, 1);
        cutscene_flash(true);
        eng::audio_play_sound(snd::sndCutsceneSuperMoustache, 1, false);
    }
}

void objCutscene02Controller::fields(eng::Archive& a) {
    CutsceneScene::fields(a);
    a("flashy", flashy)("sn", sn);
}

void objCutscene04Controller::create() {
    // Restarted rather than kept, so that the new playback can be moved to position 40. The move
    // uses the handle from the play call and is left out if that is negative.
    eng::audio_stop_sound(bgm::bgmCutscenes);
    const double v = eng::audio_play_sound(bgm::bgmCutscenes, 1, false);
    if (v >= 0) eng::audio_sound_set_track_position(v, 40);
    eng::audio_stop_sound(bgm::bgmBarambience);
    eng::audio_stop_sound(bgm::bgmBarambienceLofi);
    keep_playing(bgm::bgmAlphaLofi, true);
}

void objCutscene04Controller::scene() {
    // Not looped: the call in each step starts the sound again when it has run out.
    keep_playing(snd::sndCutscenesFire);
    each(obj::objCutscene04Character, [&](CutscenePicture& c) {
        c.oy = -20 * time;
        c.scale = 2 + 0.4 * time;
    });
    each(obj::objCutscene04Background, [&](CutscenePicture& b) {
        // The background comes up from a quarter to full opacity, moves down 5 units into place
        // and closes its band spacing from 1.05 to 1.
        b.fade = 0.25 + 0.75 * time;
        b.oy = -5 * (1 - time);
        b.scale = 1.05 - 0.05 * time;
    });
}

void objCutscene05Controller::create() {
    keep_playing(bgm::bgmCutscenes);
}
void objCutscene05Controller::scene() {
    // The player comes up by 40 units, the crown by 30 and the background by 20, so they move at
    // different speeds and still arrive together at `time` 1.
    const double in = 1 - time;
    offset(obj::objCutscene05BG, 0, 20 * in);
    offset(obj::objCutscene05Stairs, 0, 20 * in);
    offset(obj::objCutscene05Player, 0, 40 * in);
    offset(obj::objCutscene05Crown, 0, 30 * in);
    each(obj::objCutscene05Crown, [&](CutscenePicture& c) { c.fade = time; });
    offset(obj::objCutscene05Murkmaw, 5 * in, 20 * in);
}

void objCutscene06Controller::create() {
    keep_playing(bgm::bgmCutscenes);
}
void objCutscene06Controller::scene() {
    const double in = 1 - time;
    offset(obj::objCutscene06BG, 0, 20 * in);
    offset(obj::objCutscene06Portal, 0, 20 * in);
    each(obj::objCutscene06Portal, [&](CutscenePicture& c) { c.fade = time; });
    // The player, crown and villain are the objects of cutscene05 again. The draw cases of the
    // last two look at the room to tell the scenes apart.
    offset(obj::objCutscene05Player, 0, 40 * in);
    offset(obj::objCutscene05Crown, 0, 30 * in);
    each(obj::objCutscene05Crown, [&](CutscenePicture& c) { c.fade = time; });
    offset(obj::objCutscene05Murkmaw, 5 * in, 20 * in);
}

void objCutscene07Controller::scene() {
    const double in = 1 - time;
    // The whole picture slides in from 100 units to the right; the throne also rises by 20 and the
    // player by 30, while the text and background keep their height.
    offset(obj::objCutscene07BG, 100 * in, 0);
    offset(obj::objCutscene07Throne, 100 * in, 20 * in);
    offset(obj::objCutscene07Player, 100 * in, 30 * in);
    offset(obj::objCutscene07Congratulations, 100 * in, 0);
}

}  // namespace game

namespace game {

namespace {

// Soft mist: overlapping round puffs of white fading at their edges, tiled across the sky.
eng::Image paint_mist(int w, int h, int seed) {
    eng::Image img(w, h, 0);
    // A small linear congruential generator seeded with the sprite number, so a sprite gets the
    // same mist each time it is painted. Unsigned overflow wraps by definition, and the generator
    // depends on that.
    uint32_t r = uint32_t(seed) * 2654435761u;
    auto next = [&r] {
        r = r * 1664525u + 1013904223u;
        // Uses the upper 24 bits, which are better mixed than the low ones in such a generator,
        // and scales them to a range from 0 up to but not including 1.
        return double(r >> 8) / double(1u << 24);
    };
    std::vector<double> a(size_t(w) * size_t(h), 0);
    for (int k = 0; k < 14; ++k) {
        const double cx = next() * w, cy = h * (0.3 + 0.5 * next()), rad = 20 + 40 * next();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int wrap = -1; wrap <= 1; ++wrap) {
                    // A puff is also tested one width to either side, so one that crosses an edge
                    // continues at the opposite one and the image tiles sideways. The radius stays
                    // below 60, far less than the width of 320 in use, so one wrap is enough. The
                    // factor 2.2 flattens the puffs.
                    const double dx = x - cx + wrap * w, dy = (y - cy) * 2.2;
                    const double d = std::sqrt(dx * dx + dy * dy) / rad;
                    // A squared falloff: 0.5 at a puff's centre, 0.125 halfway out and nothing at
                    // the rim. Overlapping puffs add up.
                    if (d < 1) a[size_t(y) * size_t(w) + size_t(x)] += (1 - d) * (1 - d) * 0.5;
                }
    }
    // The sum is capped at 1 before scaling, so the opacity stops at 200 however many puffs
    // overlap.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(x, y,
                    eng::rgba(210, 214, 240, int(std::min(1.0, a[size_t(y) * size_t(w) + size_t(x)]) * 200)));
    return img;
}

void register_mist_sprites() {
    for (int s : {kMistHigh, kMistLow}) {
        if (eng::sprites().get(s)) continue;
        eng::SpriteInfo info = painted_sprite(s, 1, 320, 120, 0);
        info.name = s == kMistHigh ? "sprCutsceneMistHigh" : "sprCutsceneMistLow";
        eng::sprites().add(std::move(info));
        // Captures `s` by value, so the painter doesn't depend on the loop variable still existing
        // when it runs. The sprite number doubles as the seed, which gives the two layers
        // different mist.
        eng::sprites().set_frame_painter(s, 0, [s](eng::Image& out) { out = paint_mist(320, 120, s); });
    }
}

eng::RoomDef& stage(std::vector<eng::RoomDef>& rooms, int index) {
    // Growing the vector can move its elements, so a reference from one stage() call must not be
    // used after a later call.
    if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
    eng::RoomDef& r = rooms[size_t(index)];
    r.index = index;
    r.width = r.view_w = 640;
    r.height = r.view_h = 360;
    r.background_colour = eng::c_black;
    // Dropping the old placements lets a room be set up again without doubling its contents.
    r.instances.clear();
    return r;
}

void put(eng::RoomDef& r, eng::ObjIndex o, double x, double y, double depth) {
    eng::Placement p;
    p.obj = o;
    p.x = x;
    p.y = y;
    // The depth is applied to the instance by the placement's code, and captured by value because
    // the parameter is gone once put() returns. Lower depths are drawn in front.
    p.code = [depth](eng::Instance& i) { i.depth = depth; };
    r.instances.push_back(std::move(p));
}

void machinery(eng::RoomDef& r, eng::ObjIndex controller) {
    // The depths stack up: the controller at -3000 draws its bars over the pictures, and the
    // opening fade at -9999 covers both.
    put(r, obj::objCutsceneGeneral, 0, 0, -10001);
    put(r, obj::objCutsceneIntro, 0, 0, -9999);
    put(r, controller, 0, 0, -3000);
}

void house(eng::RoomDef& r, int index) {
    put(r, obj::objCutscene01Background, 0, 0, 100);
    put(r, obj::objCutscene01Moon, 440, 110, 95);
    put(r, obj::objCutscene01MountainsF, 600, 236, 91);
    put(r, obj::objCutscene01Mountains, 100, 240, 90);
    put(r, obj::objCutscene01Woods, 40, 244, 80);
    // The first room has no tower; the house and the controller both allow for a null lookup.
    if (index != rm::cutscene01) put(r, obj::objCutscene01Tower, 470, 330, 60);
    put(r, obj::objCutscene01House, 330, 262, 50);
    // x 349 and y 200 are the middle and the top of the chimney, which the house at 330, 262 draws
    // from 14 to 24 units to its right and up to 62 above.
    put(r, obj::objCutscene01SmokeSpawner, 349, 200, 49);
    if (index == rm::cutscene01_03 || index == rm::cutscene01_04)
        put(r, obj::objCutscene01MurkmawLaugh, 210, 125, 30);
    if (index == rm::cutscene01) put(r, obj::objCutscene01Murkmaw, 0, 0, 20);
    if (index != rm::cutscene01) put(r, obj::objCutscene01Murkmaw2, 0, 0, 20);
    put(r, obj::objCutscene01Foreground, 0, 300, 10);
    put(r, obj::objCutscene01Dust, 0, 0, -5);
    machinery(r, obj::objCutscene01Controller);
}

void tavern(eng::RoomDef& r, int index) {
    put(r, obj::objCutscene03Background, 0, 0, 100);
    if (index != rm::cutscene03) put(r, obj::objCutscene03WindowGlow, 460, 135, 95);
    put(r, obj::objCutscene03Door, 150, 250, 90);
    // Just in front of the door at 90 and behind the bar at 70, so he appears in the doorway.
    put(r, obj::objCutscene03Murkmaw, 150, 212, 89);
    put(r, obj::objCutscene03MurkmawMoustache, 150, 205, 20);  // in front of the bar and the patrons
    put(r, obj::objCutscene03Cry, 110, 150, 85);
    put(r, obj::objCutscene03Bartender, 446, 128, 75);
    put(r, obj::objCutscene03Bar, 330, 170, 70);
    put(r, obj::objCutscene03People, 316, 262, 55);
    put(r, obj::objCutscene03Table, 316, 300, 50);
    if (index != rm::cutscene03) put(r, obj::objCutscene03Overlay, 0, 0, -10);
    // Comes last in the list, after the pictures that the controller's create() looks up by index.
    machinery(r, obj::objCutscene03Controller);
}

void ending(eng::RoomDef& r, int index) {
    if (index == rm::cutscene05) {
        put(r, obj::objCutscene05BG, 0, 0, 100);
        put(r, obj::objCutscene05Stairs, 360, 300, 90);
        machinery(r, obj::objCutscene05Controller);
    } else {
        put(r, obj::objCutscene06BG, 0, 0, 100);
        put(r, obj::objCutscene06Portal, 460, 190, 90);
        machinery(r, obj::objCutscene06Controller);
    }
    put(r, obj::objCutscene05Murkmaw, 420, 262, 45);
    put(r, obj::objCutscene05Player, 250, 250, 50);
    put(r, obj::objCutscene05Crown, 250, 150, 40);
}

}  // namespace

// Rooms and controllers name objects by index, so the types they place or create are added here,
// including the fades, the flash and the particles that appear only at run time.
void register_cutscene_objects(eng::Registry& reg) {
    reg.add<objCutsceneGeneral>();
    reg.add<objCutsceneTransition>();
    reg.add<objCutsceneIntro>();
    reg.add<objCutscene01Controller>();
    reg.add<objCutscene02Controller>();
    reg.add<objCutscene03Controller>();
    reg.add<objCutscene04Controller>();
    reg.add<objCutscene05Controller>();
    reg.add<objCutscene06Controller>();
    reg.add<objCutscene07Controller>();
    reg.add<objCutscene01Background>();
    reg.add<objCutscene01Moon>();
    reg.add<objCutscene01Woods>();
    reg.add<objCutscene01Foreground>();
    reg.add<objCutscene01Mountains>();
    reg.add<objCutscene01MountainsF>();
    reg.add<objCutscene01House>();
    reg.add<objCutscene01MurkmawLaugh>();
    reg.add<objCutscene01Tower>();
    reg.add<sprCutscene01Muzzy>();
    reg.add<objCutscene01Hair>();
    reg.add<objCutscene01SmallRock>();
    reg.add<objCutscene01Smoke>();
    reg.add<objCutscene01SmokeSpawner>();
    reg.add<objCutscene01Dust>();
    reg.add<objCutscene01Murkmaw>();
    reg.add<objCutscene01Murkmaw2>();
    reg.add<objCutscene01Player>();
    reg.add<objCutscene02MurkmawBig>();
    reg.add<objCutscene02Overlay>();
    reg.add<objCutscene02Particles>();
    reg.add<objCutscene03Background>();
    reg.add<objCutscene03Bar>();
    reg.add<objCutscene03Cry>();
    reg.add<objCutscene03Door>();
    reg.add<objCutscene03Table>();
    reg.add<objCutscene03Bartender>();
    reg.add<objCutscene03WindowGlow>();
    reg.add<objCutscene03Overlay>();
    reg.add<objCutscene03People>();
    reg.add<objCutscene03Murkmaw>();
    reg.add<objCutscene03MurkmawMoustache>();
    reg.add<objCutscene03Flash>();
    reg.add<objCutscene04Background>();
    reg.add<objCutscene04Character>();
    reg.add<objCutscene04LightCircle>();
    reg.add<objCutscene04Dust>();
    reg.add<objCutscene04FireParticle>();
    reg.add<objCutscene04FireParticleSpawner>();
    reg.add<objCutscene05BG>();
    reg.add<objCutscene05Player>();
    reg.add<objCutscene05Stairs>();
    reg.add<objCutscene05Crown>();
    reg.add<objCutscene05Murkmaw>();
    reg.add<objCutscene06BG>();
    reg.add<objCutscene06Portal>();
    reg.add<objCutscene07BG>();
    reg.add<objCutscene07Player>();
    reg.add<objCutscene07Throne>();
    reg.add<objCutscene07Congratulations>();
}

void install_cutscene_rooms(std::vector<eng::RoomDef>& rooms) {
    register_mist_sprites();
    for (int index : {rm::cutscene01, rm::cutscene01_02, rm::cutscene01_03, rm::cutscene01_04})
        house(stage(rooms, index), index);
    for (int index : {rm::cutscene03, rm::cutscene03_02, rm::cutscene03_03})
        tavern(stage(rooms, index), index);
    // Looked up again by index, because the stage() calls above may have moved the rooms in
    // memory.
    rooms[size_t(rm::cutscene01)].creation_code = [] {
        eng::background_layer_add(85, kMistHigh, true, false, -0.15, -0.07, 0.5, eng::c_white, 0, 40);
        eng::background_layer_add(75, kMistLow, true, false, -0.1, 0, 0.3, eng::c_white, 0, 170);
    };

    eng::RoomDef& giant = stage(rooms, rm::cutscene02);
    giant.background_colour = make_colour_rgb(10, 6, 24);
    put(giant, obj::objCutscene02MurkmawBig, 320, 180, 50);
    put(giant, obj::objCutscene02Overlay, 0, 0, -10);
    machinery(giant, obj::objCutscene02Controller);

    eng::RoomDef& fire = stage(rooms, rm::cutscene04);
    put(fire, obj::objCutscene04Background, 0, 0, 100);
    put(fire, obj::objCutscene04Character, 250, 250, 50);
    put(fire, obj::objCutscene04FireParticleSpawner, 320, 250, -40);
    put(fire, obj::objCutscene04LightCircle, 320, 240, -50);
    put(fire, obj::objCutscene04Dust, 0, 0, -60);
    machinery(fire, obj::objCutscene04Controller);

    ending(stage(rooms, rm::cutscene05), rm::cutscene05);
    ending(stage(rooms, rm::cutscene06), rm::cutscene06);

    eng::RoomDef& throne = stage(rooms, rm::cutscene07);
    put(throne, obj::objCutscene07BG, 0, 0, 100);
    put(throne, obj::objCutscene07Throne, 320, 262, 90);
    put(throne, obj::objCutscene07Player, 320, 222, 50);
    put(throne, obj::objCutscene07Congratulations, 320, 90, 40);
    machinery(throne, obj::objCutscene07Controller);
}

}  // namespace game
