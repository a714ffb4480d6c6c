/*
 * Draws the online screens' sprites in code instead of loading them. `register_online_sprites`
 * walks the table `kRows`, adds each sprite's geometry and hands the bank a painter for each
 * frame; that painter calls `paint`, which chooses the picture by sprite index. The menu buttons
 * share one routine that lays a symbol over a plate, and the symbols are built from a few shapes
 * shifted by a common lift.
 */
#include "online/online_art.hpp"

#include <cmath>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/frontend_art.hpp"

namespace game {

namespace {

using eng::art::Painter;
using R = eng::art::Ramp;
namespace os = online_spr;

eng::Image resolved(const Painter& p) {
    eng::Image out;
    p.resolve(out, true);
    return out;
}

enum class Sym { Cloud, CloudUp, CloudDown, Store, Coins };

// `lift` is subtracted from each y, and y grows downward, so a lift of 1 moves the whole cloud up
// by a pixel. The rectangle fills the gaps between the three puffs and gives them a flat base.
void cloud(Painter& p, int lift) {
    p.ellipse(9, 10.5 - lift, 4, 3.2, R::White);
    p.ellipse(14, 9 - lift, 4.5, 4, R::White);
    p.ellipse(17, 11.5 - lift, 3, 2.5, R::White);
    p.rect(6, 11 - lift, 18, 13 - lift, R::White, true, 2);
}

void arrow(Painter& p, int lift, bool up, R ramp) {
    // With lift 0 the shaft runs from y 8 to 13. An up arrow has its head's base at y 10 and its
    // tip at y 6; a down arrow has them at y 11 and y 15.
    const double top = 6 - lift, bottom = 15 - lift, cx = 12;
    p.line(cx, top + 2, cx, bottom - 2, ramp, 2, 2);
    if (up) {
        double xs[3] = {cx - 3.5, cx + 3.5, cx}, ys[3] = {top + 4, top + 4, top};
        p.poly(xs, ys, 3, ramp, false, 2);
    } else {
        double xs[3] = {cx - 3.5, cx + 3.5, cx}, ys[3] = {bottom - 4, bottom - 4, bottom};
        p.poly(xs, ys, 3, ramp, false, 2);
    }
}

void symbol(Painter& p, Sym s, int lift) {
    switch (s) {
        case Sym::Cloud:
            cloud(p, lift);
            p.line(8, 15 - lift, 16, 15 - lift, R::Gold, 2, 1);
            break;
        case Sym::CloudUp:
            cloud(p, lift);
            arrow(p, lift, true, R::Green);
            break;
        case Sym::CloudDown:
            cloud(p, lift);
            arrow(p, lift, false, R::Orange);
            break;
        case Sym::Store: {
            // A play triangle on a round badge.
            p.ellipse(12, 10 - lift, 6, 6, R::White);
            // Two corners on the left at x 10 and one on the right at x 15.5 make the triangle
            // point right.
            double xs[3] = {10, 10, 15.5}, ys[3] = {6.5 - lift, 13.5 - lift, 10.0 - lift};
            p.poly(xs, ys, 3, R::Green, false, 2);
            break;
        }
        case Sym::Coins:
            // The middle coin sits 3 pixels higher: with lift 0 the centres are (8, 12), (12, 9)
            // and (16, 12), a small pile.
            for (int k = 0; k < 3; ++k) p.ellipse(8 + 4 * k, 12 - lift - (k == 1 ? 3 : 0), 3.5, 3.5, R::Gold);
            break;
    }
}

// A menu button's plate (24 x 22) with its symbol; frame 1 is the highlighted one, lifted by a pixel.
eng::Image paint_button(Sym s, R plate, bool highlight) {
    constexpr int w = 24, h = 22;
    Painter p(w, h);
    // The plate answers how far it was raised, and the symbol takes the same lift so that the two
    // move together.
    const int lift = art_button_plate(p, plate, highlight);
    symbol(p, s, lift);
    eng::Image out = resolved(p);
    // The rim is drawn on the finished image, so it has to follow the resolve.
    if (highlight) art_button_rim(out, eng::rgba(255, 244, 190));
    return out;
}

// The sign-in's waiting mark (16 x 16): a ring of eight dots, one bright dot going round.
eng::Image paint_waiting(int frame) {
    Painter p(16, 16);
    for (int k = 0; k < 8; ++k) {
        // Dots stand 45 degrees apart. Frame 2 lights k = 2 at 90 degrees, which is (8, 13), the
        // bottom of the ring, because y grows downward; the bright dot therefore runs clockwise.
        const double a = k * 3.14159265358979 / 4;
        const bool lit = k == frame % 8;
        p.ellipse(8 + 5 * std::cos(a), 8 + 5 * std::sin(a), lit ? 1.6 : 1.1, lit ? 1.6 : 1.1,
                  lit ? R::Green : R::Grey, false, lit ? 3 : 1);
    }
    return resolved(p);
}

// The account form's button plate (64 x 22); the form draws only the labels, so this is its click area.
eng::Image paint_plate() {
    Painter p(64, 22);
    p.rect(1, 1, 62, 20, R::Navy, true);
    return resolved(p);
}

// One sprite's registration data; frame count and size must agree with what `paint` draws for that
// index.
struct Row {
    int index;
    const char* name;
    int frames, w, h;
    double speed;
};
// The waiting mark alone has a speed, 0.25; the other rows have 0.
const Row kRows[] = {
    {os::spr_Menu_Nuevo_Cloud, "spr_Menu_Nuevo_Cloud", 2, 24, 22, 0},
    {os::spr_Menu_Nuevo_Cloud_Save, "spr_Menu_Nuevo_Cloud_Save", 2, 24, 22, 0},
    {os::spr_Menu_Nuevo_Cloud_Load, "spr_Menu_Nuevo_Cloud_Load", 2, 24, 22, 0},
    {os::spr_GooglePlayLogin, "spr_GooglePlayLogin", 8, 16, 16, 0.25},
    {os::spr_Menu_Nuevo_GoogleSignIn, "spr_Menu_Nuevo_GoogleSignIn", 2, 24, 22, 0},
    {os::spr_Menu_Nuevo_Freebies, "spr_Menu_Nuevo_Freebies", 2, 24, 22, 0},
    {os::spr_Menu_Login, "spr_Menu_Login", 1, 64, 22, 0},
};

eng::Image paint(int index, int frame) {
    const bool hi = frame == 1;
    switch (index) {
        case os::spr_Menu_Nuevo_Cloud:
            return paint_button(Sym::Cloud, R::Blue, hi);
        case os::spr_Menu_Nuevo_Cloud_Save:
            return paint_button(Sym::CloudUp, R::Teal, hi);
        case os::spr_Menu_Nuevo_Cloud_Load:
            return paint_button(Sym::CloudDown, R::Purple, hi);
        case os::spr_GooglePlayLogin:
            return paint_waiting(frame);
        case os::spr_Menu_Nuevo_GoogleSignIn:
            return paint_button(Sym::Store, R::Green, hi);
        case os::spr_Menu_Nuevo_Freebies:
            return paint_button(Sym::Coins, R::Orange, hi);
        // Serves `spr_Menu_Login`, and would also catch a new table row that has no case of its
        // own, giving it a 64 x 22 plate.
        default:
            return paint_plate();
    }
}

}  // namespace

void register_online_sprites() {
    for (const Row& r : kRows) {
        eng::SpriteInfo info = painted_sprite(r.index, r.frames, r.w, r.h, r.speed);
        info.name = r.name;
        eng::sprites().add(std::move(info));
        // Each painter holds its own copies of index and frame, so it does not depend on the loop
        // variables after the loop has ended.
        for (int f = 0; f < r.frames; ++f)
            eng::sprites().set_frame_painter(r.index, f,
                                             [i = r.index, f](eng::Image& out) { out = paint(i, f); });
    }
}

}  // namespace game
