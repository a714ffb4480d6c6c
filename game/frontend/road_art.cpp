/*
 * Paints the sprites of the front-end screens in code and registers them in the sprite bank.
 * kTable holds the index, name, frame count, size and origin of each sprite; registration adds
 * this geometry first and then attaches one painter callback per frame. When a callback runs,
 * paint_road_frame picks the paint function by sprite index, and the frame number chooses the
 * highlight, colour or symbol. The pictures are drawn with colour ramps on a Painter and turned
 * into images by resolved, except the boards and cells, which are set pixel by pixel.
 */
#include "frontend/road_art.hpp"

#include <algorithm>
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
namespace rs = road_spr;

constexpr double kPi = 3.14159265358979323846;
// Rounds halves upward, so 8.5 gives 9 and -2.5 gives -2. The button symbols are centred on x =
// 11.5 and their whole offsets all land on a half; rounding to the nearest even number would put
// 9.5 and 10.5 both on column 10 and tear the shapes.
int iround(double v) {
    return int(std::floor(v + 0.5));
}

// The painters in this code all become images here, so they share one resolve setting.
eng::Image resolved(const Painter& p) {
    eng::Image out;
    p.resolve(out, true);
    return out;
}

// Paints `top` over `img` wherever it has colour.
void over(eng::Image& img, const eng::Image& top, int ox = 0, int oy = 0) {
    // Replaces pixels instead of blending them: a half-transparent pixel of the upper image
    // overwrites the one below together with its alpha. The loop follows the size of the upper
    // image and does not clip, so callers keep the offset picture inside the lower one.
    for (int y = 0; y < top.h; ++y)
        for (int x = 0; x < top.w; ++x)
            if (eng::px_a(top.get(x, y)) > 0) img.set(x + ox, y + oy, top.get(x, y));
}

// ------------------------------------------------------------------ mode buttons (24 x 22, two frames)

enum class Sym {
    Adventure,
    Endless,
    Daily,
    Arcade,
    BossRush,
    Seed,
    Skull,
    Audio,
    Autosave,
    Quality,
    Gamepad,
    GamepadRestore,
    Closet,
    Unlock,
    LevelUp,
    MaxLevel,
    Locked,
    Page
};

// Draws one symbol over a button plate that has already been painted. The tint colours the skull
// and the holes of the Endless loops, and the amount sets the lit bars of Quality; the other
// symbols ignore both. Later shapes cover earlier ones, so the order of calls within a case
// matters.
void symbol(Painter& p, Sym s, int lift, R tint, int amount = 0) {
    // 11.5 is the middle of the 24 columns 0 to 23. The lift is subtracted from the row, so the
    // symbol moves up together with its plate.
    const double cx = 11.5, cy = 10 - lift;
    const R ink = R::White;
    switch (s) {
        case Sym::Adventure:  // a tower with battlements
            p.rect(iround(cx - 3), iround(cy - 2), iround(cx + 3), iround(cy + 4), ink, false, 3);
            // The battlements fall on columns 9, 11, 13 and 15, one row above a body that spans
            // columns 9 to 15, which leaves a gap between each pair.
            for (int k = -3; k <= 3; k += 2) p.px(iround(cx + k), iround(cy - 3), ink, 3);
            p.rect(iround(cx - 1), iround(cy + 2), iround(cx), iround(cy + 4), R::Dark, false, 0);
            p.px(iround(cx), iround(cy - 5), R::Red, 2);
            break;
        case Sym::Endless:  // two loops
            p.ellipse(cx - 2.5, cy, 2.6, 2.6, ink, false, 3);
            p.ellipse(cx + 2.5, cy, 2.6, 2.6, ink, false, 3);
            p.ellipse(cx - 2.5, cy, 1, 1, tint, false, 1);
            p.ellipse(cx + 2.5, cy, 1, 1, tint, false, 1);
            break;
        case Sym::Daily:  // a calendar page
            p.rect(iround(cx - 4), iround(cy - 3), iround(cx + 4), iround(cy + 4), ink, false, 3);
            p.rect(iround(cx - 4), iround(cy - 4), iround(cx + 4), iround(cy - 2), R::Red, false, 2);
            // Six dots, on columns 10, 12 and 14 and, with no lift, on rows 10 and 12, below the
            // red header that ends on row 8.
            for (int k = -2; k <= 2; k += 2)
                for (int j = 0; j <= 2; j += 2) p.px(iround(cx + k), iround(cy + j), R::Dark, 1);
            break;
        case Sym::Arcade:  // a joystick
            p.rect(iround(cx - 4), iround(cy + 2), iround(cx + 4), iround(cy + 4), ink, false, 3);
            p.line(cx, cy + 2, cx, cy - 2, R::Grey, 2, 1);
            p.ellipse(cx, cy - 3, 2, 2, R::Red, false, 2);
            break;
        case Sym::BossRush:  // a crowned skull
            p.ellipse(cx, cy + 1, 3.6, 3, ink, false, 3);
            p.rect(iround(cx - 2), iround(cy + 3), iround(cx + 2), iround(cy + 4), ink, false, 3);
            p.px(iround(cx - 2), iround(cy + 1), R::Black, 0);
            p.px(iround(cx + 1), iround(cy + 1), R::Black, 0);
            // Three points at columns 9, 12 and 15 stand one row above the gold band drawn next.
            for (int k = -3; k <= 3; k += 3) p.px(iround(cx + k), iround(cy - 3), R::Gold, 3);
            p.rect(iround(cx - 3), iround(cy - 2), iround(cx + 3), iround(cy - 2), R::Gold, false, 2);
            break;
        case Sym::Seed:  // a sprout
            p.ellipse(cx, cy + 2.5, 3, 2, R::Brown, false, 2);
            p.line(cx, cy + 1, cx, cy - 2, R::Green, 2, 1);
            p.ellipse(cx - 2, cy - 3, 1.8, 1.2, R::Lime, false, 2);
            p.ellipse(cx + 2, cy - 3, 1.8, 1.2, R::Lime, false, 2);
            break;
        case Sym::Audio: {  // a loudspeaker with its sound waves
            p.rect(iround(cx - 5), iround(cy - 1), iround(cx - 3), iround(cy + 2), ink, false, 3);
            // The horn: its short side, from cy - 1 to cy + 2, meets the box on the left, and it
            // widens to cy - 4 and cy + 5 on the right.
            double xs[4] = {cx - 3, cx, cx, cx - 3}, ys[4] = {cy - 1, cy - 4, cy + 5, cy + 2};
            p.poly(xs, ys, 4, ink, false, 3);
            p.line(cx + 2, cy - 1, cx + 2, cy + 2, R::Yellow, 3, 1);
            p.line(cx + 4, cy - 3, cx + 4, cy + 4, R::Yellow, 2, 1);
            break;
        }
        case Sym::Autosave:  // a floppy disk
            p.rect(iround(cx - 4), iround(cy - 4), iround(cx + 4), iround(cy + 4), ink, false, 3);
            p.rect(iround(cx - 2), iround(cy - 4), iround(cx + 2), iround(cy - 1), R::Grey, false, 1);
            p.px(iround(cx + 1), iround(cy - 3), ink, 3);
            p.rect(iround(cx - 3), iround(cy + 1), iround(cx + 3), iround(cy + 4), R::Blue, false, 2);
            break;
        case Sym::Quality:  // one, two or three bars rising
            for (int k = 0; k < 3; ++k) {
                // Each bar is two pixels wide with one free column between: they start at columns
                // 8, 11 and 14 and, with no lift, at rows 13, 11 and 9, and all end on row 14.
                // Bars up to and including the amount are lit, so 0 lights one bar and 2 lights
                // all three.
                const int bx = iround(cx - 4 + 3 * k), top = iround(cy + 3 - 2 * k);
                p.rect(bx, top, bx + 1, iround(cy + 4), k <= amount ? R::Lime : R::Dark, false,
                       k <= amount ? 3 : 1);
            }
            break;
        case Sym::Gamepad:
        case Sym::GamepadRestore:  // a gamepad, under a turning arrow when it restores
            p.rect(iround(cx - 5), iround(cy - 1), iround(cx + 5), iround(cy + 3), ink, false, 3);
            p.rect(iround(cx - 6), iround(cy + 1), iround(cx - 4), iround(cy + 4), ink, false, 3);
            p.rect(iround(cx + 4), iround(cy + 1), iround(cx + 6), iround(cy + 4), ink, false, 3);
            p.px(iround(cx - 3), iround(cy + 1), R::Dark, 0);
            p.px(iround(cx - 4), iround(cy + 1), R::Dark, 0);
            p.px(iround(cx - 3), iround(cy), R::Dark, 0);
            p.px(iround(cx + 2), iround(cy), R::Red, 2);
            p.px(iround(cx + 3), iround(cy + 1), R::Green, 2);
            if (s == Sym::GamepadRestore) {
                for (int k = 0; k < 7; ++k) {
                    // Seven points run from 1.1 to 1.88 pi. The sine is negative over that span
                    // and rows grow downward, so the arc bends over the top of the gamepad from
                    // left to right; the two pixels after the loop form the arrow's head at its
                    // right end.
                    const double a = kPi * (1.1 + k * 0.13);
                    p.px(iround(cx + 4 * std::cos(a) + 1), iround(cy - 3 + 2.2 * std::sin(a)), R::Yellow, 3);
                }
                p.px(iround(cx + 4), iround(cy - 4), R::Yellow, 3);
                p.px(iround(cx + 3), iround(cy - 5), R::Yellow, 3);
            } else {
                p.line(cx, cy - 2, cx, cy - 5, R::Grey, 2, 1);
            }
            break;
        case Sym::Closet:  // a wardrobe with its two doors
            p.rect(iround(cx - 4), iround(cy - 5), iround(cx + 4), iround(cy + 5), R::Brown, false, 2);
            p.line(cx, cy - 4, cx, cy + 4, R::Brown, 0, 1);
            p.px(iround(cx - 1), iround(cy), R::Gold, 3);
            p.px(iround(cx + 1), iround(cy), R::Gold, 3);
            break;
        case Sym::Unlock:  // a magnifying glass
            p.ellipse(cx - 1, cy - 1, 3.2, 3.2, ink, false, 3);
            p.ellipse(cx - 1, cy - 1, 1.8, 1.8, R::Teal, false, 2);
            p.line(cx + 2, cy + 2, cx + 4, cy + 4, R::Brown, 2, 2);
            break;
        case Sym::LevelUp: {  // an arrow up
            double xs[3] = {cx - 4, cx, cx + 4}, ys[3] = {cy, cy - 5, cy};
            p.poly(xs, ys, 3, R::Lime, false, 3);
            p.rect(iround(cx - 1), iround(cy), iround(cx + 1), iround(cy + 4), R::Lime, false, 3);
            break;
        }
        case Sym::MaxLevel:  // a star
            for (int k = 0; k < 5; ++k) {
                // Five rays, 72 degrees apart. The first angle is -90 degrees, which points
                // straight up because rows grow downward. The disc drawn afterwards fills the
                // middle where the rays meet.
                const double a = -kPi / 2 + k * 2 * kPi / 5;
                p.line(cx, cy, cx + 5 * std::cos(a), cy + 5 * std::sin(a), R::Gold, 3, 1.6);
            }
            p.ellipse(cx, cy, 2.2, 2.2, R::Gold, false, 3);
            break;
        case Sym::Locked:  // a padlock
            p.line(cx - 2, cy - 1, cx - 2, cy - 4, R::Silver, 2, 1);
            p.line(cx + 2, cy - 1, cx + 2, cy - 4, R::Silver, 2, 1);
            p.line(cx - 1, cy - 5, cx + 1, cy - 5, R::Silver, 3, 1);
            // Drawn after the shackle, whose two legs end on the body's first row, so that the
            // body covers their ends.
            p.rect(iround(cx - 4), iround(cy - 1), iround(cx + 4), iround(cy + 4), R::Gold, false, 2);
            p.px(iround(cx), iround(cy + 1), R::Black, 0);
            break;
        case Sym::Page: {  // an open book with an arrow
            p.rect(iround(cx - 5), iround(cy - 3), iround(cx - 1), iround(cy + 3), R::Bone, false, 3);
            p.rect(iround(cx + 1), iround(cy - 3), iround(cx + 5), iround(cy + 3), R::Bone, false, 3);
            p.line(cx, cy - 3, cx, cy + 4, R::Brown, 1, 1);
            // Two short lines of writing on the left page, one row above and one below the middle;
            // the arrow takes the right page.
            for (int k = -1; k <= 1; k += 2) p.line(cx - 4, cy + k, cx - 2, cy + k, R::Grey, 1, 1);
            double xs[3] = {cx + 2, cx + 4, cx + 2}, ys[3] = {cy - 2, cy, cy + 2};
            p.poly(xs, ys, 3, R::Red, false, 2);
            break;
        }
        case Sym::Skull:  // a skull coloured by the difficulty
            p.ellipse(cx, cy, 4, 3.4, tint, false, 3);
            p.rect(iround(cx - 2), iround(cy + 2), iround(cx + 2), iround(cy + 4), tint, false, 3);
            p.px(iround(cx - 2), iround(cy), R::Black, 0);
            p.px(iround(cx + 1), iround(cy), R::Black, 0);
            break;
    }
}

// Builds a 24 x 22 button in a fixed order: the plate, whose return value says how far a symbol
// must rise, then the symbol, then the finished image. The size has to agree with the rows of
// kTable that use this function.
eng::Image paint_mode_button(Sym s, R plate, bool highlight, R tint = R::Blue, int amount = 0) {
    constexpr int w = 24, h = 22;
    Painter p(w, h);
    const int lift = art_button_plate(p, plate, highlight);
    symbol(p, s, lift, tint, amount);
    eng::Image out = resolved(p);
    // The rim is applied to the finished image rather than to the painter, so it has to wait until
    // the plate and symbol have been resolved.
    if (highlight) art_button_rim(out, eng::rgba(255, 244, 190));
    return out;
}

// A padlock: a silver shackle over a gold body with its keyhole.
eng::Image paint_lock() {
    Painter p(12, 15);
    p.line(3, 3, 3, 8, R::Silver, 2, 1);
    p.line(8, 3, 8, 8, R::Silver, 2, 1);
    p.line(4, 2, 7, 2, R::Silver, 3, 1);
    // The body starts on row 7 and the shackle's legs run to row 8, so painting the body second
    // hides their ends.
    p.rect(1, 7, 10, 13, R::Gold, true);
    p.rect(5, 9, 6, 11, R::Black, false, 0);
    return resolved(p);
}

// ------------------------------------------------------------------ arrows (16 x 24)

eng::Image paint_arrow(bool right, bool highlight) {
    Painter p(16, 24);
    // The two directions mirror each other across the 16 columns, x becoming 15 - x: a tip at 13
    // turns into 2 and a back at 3 into 12. The tip's row, 11.5, is halfway between the back
    // corners at 3 and 20.
    const double tip = right ? 13 : 2, back = right ? 3 : 12;
    double xs[3] = {back, tip, back}, ys[3] = {3, 11.5, 20};
    p.poly(xs, ys, 3, highlight ? R::Gold : R::Silver, true);
    return resolved(p);
}

// ------------------------------------------------------------------ the logo, the veil, the nickname box

eng::Image paint_logo() {
    constexpr int w = 240, h = 64;
    eng::Image img(w, h, 0);
    Painter p(w, h);
    // a rook-shaped keep
    p.rect(8, 18, 40, 58, R::Stone, true);
    for (int x = 8; x <= 36; x += 8) p.rect(x, 10, x + 4, 18, R::Stone, true);
    p.rect(20, 40, 28, 58, R::Dark, false, 0);
    // Rounds the top of the doorway: the circle is centred on the door's upper edge and has the
    // same width as the door.
    p.ellipse(24, 40, 4, 4, R::Dark, false, 0);
    p.rect(14, 26, 17, 31, R::Yellow, false, 3);
    p.rect(31, 26, 34, 31, R::Yellow, false, 3);
    p.glow(24, 8, 10, R::Orange, 2, 0.7);
    over(img, resolved(p));
    // The words get a layer of their own so that the outline follows the letters alone. Drawn
    // straight onto the logo, art_outline would work on the keep as well.
    eng::Image words(w, h, 0);
    art_ink_text(words, 50, 12, "ROOKHOLD", 3, eng::art::shade(R::Gold, 3));
    art_ink_text(words, 52, 42, "GAMES", 2, eng::art::shade(R::Silver, 2));
    art_outline(words, eng::art::kOutline);
    over(img, words);
    return img;
}

eng::Image paint_veil_pointer() {
    constexpr int w = 120, h = 60;
    Painter p(w, h);
    p.line(112, 52, 26, 14, R::Gold, 3, 4);
    // The head lies at the upper left, where the shaft ends, and covers that end because it is
    // drawn second. Its corner at (8, 6) is near the sprite's origin, which the table puts at (0,
    // 0).
    double xs[3] = {8, 34, 22}, ys[3] = {6, 6, 28};
    p.poly(xs, ys, 3, R::Gold, true);
    p.glow(16, 12, 14, R::Yellow, 2, 0.5);
    return resolved(p);
}

// The box reaches to the left of its origin (kProfileLeft pixels), so the long invitation to choose a
// nickname, right-aligned in it, fits inside beside the head.
constexpr int kProfileLeft = 124, kProfileW = kProfileLeft + 136, kProfileH = 34;

eng::Image paint_profile_box() {
    constexpr int w = kProfileW, h = kProfileH;
    Painter p(w, h);
    p.rect(1, 1, w - 2, h - 2, R::Navy, false, 1);
    p.line(2, 2, w - 3, 2, R::Navy, 2, 1);
    p.line(2, h - 3, w - 3, h - 3, R::Navy, 0, 1);
    // a head and shoulders on the left
    p.ellipse(14, 12, 5, 5, R::Silver, true);
    p.ellipse(14, 26, 9, 5, R::Silver, true);
    // Repaints the plate's colour over the lowest rows of the shoulders, which reach down to row
    // 31, so the bust ends in a straight line above row 29.
    p.rect(4, 29, 26, 31, R::Navy, false, 1);
    // the coin at the end of the bank's line
    p.ellipse(kProfileLeft + 126, 24, 4, 4, R::Gold, true);
    p.line(kProfileLeft + 126, 22, kProfileLeft + 126, 26, R::Gold, 1, 1);
    return resolved(p);
}

// ------------------------------------------------------------------ the older buttons and icons

eng::Image paint_plate(int w, int h, R ramp) {
    Painter p(w, h);
    p.rect(1, 1, w - 2, h - 2, ramp, true);
    // The inner rectangle starts two pixels further in, which leaves the first one showing as a
    // border.
    p.rect(3, 3, w - 4, h - 4, ramp, false, 1);
    return resolved(p);
}

eng::Image paint_old_tower() {
    Painter p(64, 64);
    p.rect(2, 2, 61, 61, R::Navy, false, 1);
    p.rect(22, 20, 42, 56, R::Stone, true);
    // Three battlements, at x = 22, 28 and 34, each ending on row 20 where the tower's body
    // begins.
    for (int x = 22; x <= 38; x += 6) p.rect(x, 14, x + 3, 20, R::Stone, true);
    p.rect(29, 44, 35, 56, R::Dark, false, 0);
    p.rect(30, 28, 33, 33, R::Yellow, false, 3);
    return resolved(p);
}

// Icons 24 x 24; `k` is the frame.
eng::Image paint_icon(int index, int k) {
    Painter p(24, 24);
    switch (index) {
        case rs::spr_Menu_Icon_ModoEndless: {
            // The white bead makes a quarter turn per frame around both loops: (21, 12), (12, 16),
            // (3, 12) and (12, 8) for frames 0 to 3. This is clockwise on the screen, because rows
            // grow downward.
            const double a = k * kPi / 2;
            p.ellipse(7, 12, 5, 5, R::Teal, true);
            p.ellipse(17, 12, 5, 5, R::Teal, true);
            p.ellipse(7, 12, 2, 2, R::Dark, false, 0);
            p.ellipse(17, 12, 2, 2, R::Dark, false, 0);
            p.px(iround(12 + 9 * std::cos(a)), iround(12 + 4 * std::sin(a)), R::White, 3);
            break;
        }
        case rs::spr_Menu_Icon_ModoArcade:
            p.rect(3, 14, 20, 20, R::Stone, true);
            p.line(12, 14, 12, 6, R::Grey, 2, 2);
            // The knob turns red on the last of the three frames and is orange on the other two.
            p.ellipse(12, 5, 3, 3, k == 2 ? R::Red : R::Orange, true);
            break;
        case rs::spr_Menu_Icon_Editor:
            p.rect(3, 3, 20, 20, R::Bone, true);
            p.line(6, 18, 18, 6, k == 1 ? R::Blue : R::Grey, 2, 2);
            break;
        case rs::spr_Menu_Icon_Objetos:
            p.ellipse(12, 14, 6, 6, R::Purple, true);
            p.rect(10, 3, 13, 8, R::Silver, true);
            // The glint moves one column to the right per frame, from 9 to 12 over the four
            // frames.
            p.px(9 + k, 12, R::White, 3);
            break;
        case rs::spr_Menu_Icon_Salir:
            p.rect(6, 3, 17, 20, R::Brown, true);
            p.rect(8, 5, 15, 20, R::Dark, false, 0);
            break;
        case rs::spr_Menu_Icon_Moneda:
            p.ellipse(12, 12, 8, 8, R::Gold, true);
            p.line(12, 8, 12, 16, R::Gold, 1, 2);
            break;
        case rs::spr_Menu_Icon_ModoTorre:
            p.rect(8, 6, 15, 21, R::Stone, true);
            for (int x = 8; x <= 14; x += 3) p.rect(x, 3, x + 1, 6, R::Stone, true);
            // The fire flickers by switching its glow radius between 4 on even frames and 5 on odd
            // ones.
            p.glow(12, 3, 4 + (k % 2), R::Orange, 2, 0.8);
            break;
        case rs::spr_Menu_Icon_Time: {
            // The dark hand points up on frame 0 and advances a quarter turn clockwise per frame,
            // while the red one stays upright. On frame 0 the red hand is drawn over the dark one,
            // whose tip shows one pixel beyond it.
            const double a = k * kPi / 2 - kPi / 2;
            p.ellipse(12, 12, 9, 9, R::Silver, true);
            p.ellipse(12, 12, 7, 7, R::White, false, 3);
            p.line(12, 12, 12 + 5 * std::cos(a), 12 + 5 * std::sin(a), R::Dark, 0, 1);
            p.line(12, 12, 12, 8, R::Red, 1, 1);
            break;
        }
        // An index without a case leaves the painter empty, and the result is a blank icon.
        default:
            break;
    }
    return resolved(p);
}

eng::Image paint_coin(int k) {
    Painter p(16, 16);
    // Frame 1 is the coin turned partly away, half as wide and without its centre line; frames 0
    // and 2 are the same full face, so the three frames played in a loop show the full face twice
    // in a row.
    const double rx = k == 0 ? 6 : k == 1 ? 3 : 6;
    p.ellipse(8, 8, rx, 6, R::Gold, true);
    if (k != 1) p.line(8, 5, 8, 11, R::Gold, 1, 1);
    return resolved(p);
}

eng::Image paint_replay() {
    Painter p(40, 40);
    p.rect(2, 2, 37, 37, R::Green, true);
    // A three-quarter ring from 0.3 to 1.8 pi, open on the right. Dividing by 27 makes the last of
    // the 28 steps land exactly on the end angle, where the arrowhead sits. Two radii, 10 and 9,
    // thicken the line.
    for (int s = 0; s < 28; ++s) {
        const double a = kPi * 0.3 + s * kPi * 1.5 / 27;
        p.px(iround(20 + 10 * std::cos(a)), iround(20 + 10 * std::sin(a)), R::White, 3);
        p.px(iround(20 + 9 * std::cos(a)), iround(20 + 9 * std::sin(a)), R::White, 3);
    }
    double xs[3] = {26, 34, 26}, ys[3] = {6, 12, 16};
    p.poly(xs, ys, 3, R::White, false, 3);
    return resolved(p);
}

// A slot of the game-over rack (drawn as a dark shape under the item it may hold): a small first-aid kit.
eng::Image paint_health_kit() {
    Painter p(20, 20);
    p.rect(2, 5, 17, 17, R::Bone, true);
    p.rect(7, 2, 12, 5, R::Bone, false, 1);
    // The upright and the bar of the cross share the centre (9.5, 11.5), and each is 4 pixels by
    // 8, so its arms are equally long.
    p.rect(8, 8, 11, 15, R::Red, false, 2);
    p.rect(6, 10, 13, 13, R::Red, false, 2);
    return resolved(p);
}

// ------------------------------------------------------------------ the options, library and pets screens

// A board of the screens: an outlined frame of `rim` around a fill that darkens downward, lit along its top
// edge, with a stud in each corner.
eng::Image paint_board(int w, int h, uint32_t top, uint32_t bottom, R rim) {
    eng::Image img(w, h, 0);
    // Mixes red, green and blue one byte at a time and keeps the alpha of the first colour.
    // Halfway between 58 and 34 gives 46. Because the alpha stays, the lightening and darkening
    // below do not make a translucent board more opaque.
    auto mix = [](uint32_t a, uint32_t b, double t) {
        auto ch = [&](int sh) {
            const double va = double((a >> sh) & 255), vb = double((b >> sh) & 255);
            return uint32_t(std::clamp(iround(va + (vb - va) * t), 0, 255)) << sh;
        };
        return ch(0) | ch(8) | ch(16) | (a & 0xFF000000u);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // A 2 x 2 block at each corner stays transparent, as the image was created, which
            // rounds the board. This test has to come before the edge test, or the outline would
            // fill those corners in.
            const bool corner = (x < 2 || x > w - 3) && (y < 2 || y > h - 3);
            if (corner) continue;
            if (edge) {
                img.set(x, y, eng::art::kOutline);
                continue;
            }
            const bool rim_px = x == 1 || y == 1 || x == w - 2 || y == h - 2;
            if (rim_px) {
                // The rim is one shade lighter in the upper half than in the lower, matching the
                // fill that darkens downward.
                img.set(x, y, eng::art::shade(rim, y < h / 2 ? 2 : 1));
                continue;
            }
            uint32_t c = mix(top, bottom, double(y) / double(h));
            // The highlight on the first fill row is mixed in before the shadow along the sides
            // and bottom, so the two ends of that row receive both.
            if (y == 2) c = mix(c, eng::rgba(255, 255, 255), 0.18);
            if (x == 2 || x == w - 3 || y == h - 3) c = mix(c, eng::rgba(0, 0, 0), 0.3);
            img.set(x, y, c);
        }
    // Studs of 2 x 2 pixels, four pixels in from the edges on each side. Their shades run from 3
    // at the upper left to 1 at the lower right, as if lit from above on the left.
    for (int cx : {4, w - 6})
        for (int cy : {4, h - 6}) {
            img.set(cx, cy, eng::art::shade(rim, 3));
            img.set(cx + 1, cy, eng::art::shade(rim, 2));
            img.set(cx, cy + 1, eng::art::shade(rim, 2));
            img.set(cx + 1, cy + 1, eng::art::shade(rim, 1));
        }
    return img;
}

// The cell under a grid icon, 30 x 30: 0 a slate, 1 the selected cell (a bright rim), 2 a pressed slate, 3
// the marked cell (a gold rim: the library's display case, the pets' equipped pet).
eng::Image paint_cell(int frame) {
    const R rim = frame == 1 ? R::White : frame == 3 ? R::Gold : R::Stone;
    // The size is fixed at 30 here, and the loops below count on it: the outline takes rows and
    // columns 0 and 29, the rim 1 and 28, so the inside runs from 2 to 27.
    eng::Image img = paint_board(30, 30, eng::rgba(58, 50, 82, 240), eng::rgba(34, 28, 52, 240), rim);
    // The pressed cell gets one flat dark colour over the whole inside, which also wipes out the
    // shading and the corner studs but leaves the rim.
    if (frame == 2)
        for (int y = 2; y < 28; ++y)
            for (int x = 2; x < 28; ++x) img.set(x, y, eng::rgba(26, 20, 40, 240));
    if (frame == 1 || frame == 3) {  // a second rim inside the first
        const uint32_t c = eng::art::shade(rim, frame == 1 ? 2 : 3);
        // Runs from 3 to 26, so the second rim's four corner pixels, such as (2, 2), keep the fill
        // of the board.
        for (int k = 3; k < 27; ++k) {
            img.set(k, 2, c);
            img.set(k, 27, c);
            img.set(2, k, c);
            img.set(27, k, c);
        }
    }
    return img;
}

// One row per sprite: index, name, frames, width, height, x origin, y origin. The size must match
// what the paint function produces, and a new row also needs a case in paint_road_frame or
// paint_icon. The logo's origin, (240, 32), is its right edge at half height, so it extends to the
// left of where it is placed. As a namespace variable built at start-up, the table should not be
// read from the static initialisers of other source files.
const std::vector<RoadSprite> kTable = {
    {rs::spr_Logo, "spr_Logo", 1, 240, 64, 240, 32},
    {rs::spr_Primera, "spr_Primera", 1, 120, 60, 0, 0},
    {rs::spr_Perfil, "spr_Perfil", 1, kProfileW, kProfileH, kProfileLeft, 0},
    {rs::spr_Menu_Nuevo_Adventure, "spr_Menu_Nuevo_Adventure", 2, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Endless, "spr_Menu_Nuevo_Endless", 2, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_DailyRun, "spr_Menu_Nuevo_DailyRun", 2, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Arcade, "spr_Menu_Nuevo_Arcade", 2, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_BossRush, "spr_Menu_Nuevo_BossRush", 2, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Seed, "spr_Menu_Nuevo_Seed", 2, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Dificultad, "spr_Menu_Nuevo_Dificultad", 6, 24, 22, 12, 11},
    {rs::spr_CharacterSelect_Previous, "spr_CharacterSelect_Previous", 6, 16, 24, 8, 12},
    {rs::spr_CharacterSelect_Next, "spr_CharacterSelect_Next", 6, 16, 24, 8, 12},
    {rs::spr_Menu_Old_Button, "spr_Menu_Old_Button", 1, 96, 40, 0, 0},
    {rs::spr_Menu_Old_ModoTorre, "spr_Menu_Old_ModoTorre", 1, 64, 64, 32, 32},
    {rs::spr_Menu_Old_Exit, "spr_Menu_Old_Exit", 1, 48, 24, 24, 12},
    {rs::spr_Menu_Icon_ModoEndless, "spr_Menu_Icon_ModoEndless", 4, 24, 24, 12, 12},
    {rs::spr_Menu_Icon_ModoArcade, "spr_Menu_Icon_ModoArcade", 3, 24, 24, 12, 12},
    {rs::spr_Menu_Icon_Editor, "spr_Menu_Icon_Editor", 2, 24, 24, 12, 12},
    {rs::spr_Menu_Icon_Objetos, "spr_Menu_Icon_Objetos", 4, 24, 24, 12, 12},
    {rs::spr_Menu_Icon_Salir, "spr_Menu_Icon_Salir", 1, 24, 24, 12, 12},
    {rs::spr_Menu_Icon_Moneda, "spr_Menu_Icon_Moneda", 1, 24, 24, 12, 12},
    {rs::spr_Menu_Icon_ModoTorre, "spr_Menu_Icon_ModoTorre", 4, 24, 24, 12, 12},
    {rs::spr_Menu_Icon_Time, "spr_Menu_Icon_Time", 4, 24, 24, 12, 12},
    {rs::spr_UI_Monedas, "spr_UI_Monedas", 3, 16, 16, 8, 8},
    {rs::spr_Menu_GameOver_Play, "spr_Menu_GameOver_Play", 1, 40, 40, 20, 20},
    {rs::spr_Menu_Lock, "spr_Menu_Lock", 1, 12, 15, 6, 8},
    {rs::spr_Menu_Nuevo_Audio, "spr_Menu_Nuevo_Audio", 1, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Autosave, "spr_Menu_Nuevo_Autosave", 1, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Quality, "spr_Menu_Nuevo_Quality", 6, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_ControllerMap, "spr_Menu_Nuevo_ControllerMap", 2, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_DefaultControllerMap, "spr_Menu_Nuevo_DefaultControllerMap", 2, 24, 22, 12, 11},
    {rs::spr_Biblioteca_Comprar, "spr_Biblioteca_Comprar", 2, 24, 22, 12, 11},
    {rs::spr_Pets_Comprar, "spr_Pets_Comprar", 3, 24, 22, 12, 11},
    {rs::spr_Biblioteca_Nuevo_Pagina, "spr_Biblioteca_Nuevo_Pagina", 2, 24, 22, 12, 11},
    {rs::spr_Biblioteca_Item, "spr_Biblioteca_Item", 1, 312, 96, 0, 0},
    {rs::spr_Biblioteca_Desbloqueados, "spr_Biblioteca_Desbloqueados", 1, 58, 32, 29, 16},
    {rs::spr_Biblioteca_Pagina_Icon, "spr_Biblioteca_Pagina_Icon", 1, 264, 70, 0, 0},
    {rs::spr_Opciones_Fondo, "spr_Opciones_Fondo", 1, 280, 92, 140, 46},
    // The table names them; their geometry and pixels are ours.
    {spr::sprHealthKit, "sprHealthKit", 1, 20, 20, 10, 10},
    {spr::spr_Boton_Biblioteca, "spr_Boton_Biblioteca", 4, 30, 30, 15, 15},
};

}  // namespace

const std::vector<RoadSprite>& road_sprites() {
    return kTable;
}

// Maps a table row and a frame number to a picture. Where a sprite comes in highlighted pairs, the
// odd frame is the highlighted one; the cases that ignore hi use the frame as a state or an
// animation step, or have a single picture.
eng::Image paint_road_frame(const RoadSprite& s, int frame) {
    const bool hi = frame % 2 == 1;
    switch (s.index) {
        case rs::spr_Logo:
            return paint_logo();
        case rs::spr_Primera:
            return paint_veil_pointer();
        case rs::spr_Perfil:
            return paint_profile_box();
        case rs::spr_Menu_Lock:
            return paint_lock();
        case rs::spr_Menu_Nuevo_Adventure:
            return paint_mode_button(Sym::Adventure, R::Green, hi);
        case rs::spr_Menu_Nuevo_Endless:
            return paint_mode_button(Sym::Endless, R::Teal, hi);
        case rs::spr_Menu_Nuevo_DailyRun:
            return paint_mode_button(Sym::Daily, R::Orange, hi);
        case rs::spr_Menu_Nuevo_Arcade:
            return paint_mode_button(Sym::Arcade, R::Purple, hi);
        case rs::spr_Menu_Nuevo_BossRush:
            return paint_mode_button(Sym::BossRush, R::Red, hi);
        case rs::spr_Menu_Nuevo_Seed:
            // Frame 1 changes the plate from stone to gold and does not use the highlight, so
            // neither frame gets the bright rim.
            return paint_mode_button(Sym::Seed, frame == 1 ? R::Gold : R::Stone, false);
        case rs::spr_Menu_Nuevo_Dificultad: {
            // Six frames are three colours in two states: 0 and 1 are white, 2 and 3 red, 4 and 5
            // purple. Frame 5, for example, gives 5 / 2 = 2, purple, and is odd, so highlighted.
            const R tints[3] = {R::White, R::Red, R::Purple};
            return paint_mode_button(Sym::Skull, R::Stone, hi, tints[(frame / 2) % 3]);
        }
        case rs::spr_CharacterSelect_Previous:
            return paint_arrow(false, hi);
        case rs::spr_CharacterSelect_Next:
            return paint_arrow(true, hi);
        case rs::spr_Menu_Old_Button:
            return paint_plate(s.w, s.h, R::Stone);
        case rs::spr_Menu_Old_ModoTorre:
            return paint_old_tower();
        case rs::spr_Menu_Old_Exit:
            return paint_plate(s.w, s.h, R::Red);
        case rs::spr_UI_Monedas:
            return paint_coin(frame);
        case rs::spr_Menu_GameOver_Play:
            return paint_replay();
        case spr::sprHealthKit:
            return paint_health_kit();
        case rs::spr_Menu_Nuevo_Audio:
            return paint_mode_button(Sym::Audio, R::Blue, false);
        case rs::spr_Menu_Nuevo_Autosave:
            return paint_mode_button(Sym::Autosave, R::Teal, false);
        case rs::spr_Menu_Nuevo_Quality:
            // Packed in the same way: frame / 2 is the number of the last lit bar and the odd
            // frame is highlighted, so frame 3 shows two lit bars with the rim.
            return paint_mode_button(Sym::Quality, R::Purple, hi, R::Blue, frame / 2);
        case rs::spr_Menu_Nuevo_ControllerMap:
            return paint_mode_button(Sym::Gamepad, R::Orange, hi);
        case rs::spr_Menu_Nuevo_DefaultControllerMap:
            return paint_mode_button(Sym::GamepadRestore, R::Red, hi);
        case rs::spr_Biblioteca_Comprar:
            return paint_mode_button(Sym::Closet, R::Green, hi);
        case rs::spr_Pets_Comprar:
            // The three frames are states, locked, level up and highest level, each with its own
            // symbol and plate, and none is highlighted.
            return frame == 0   ? paint_mode_button(Sym::Locked, R::Stone, false)
                   : frame == 1 ? paint_mode_button(Sym::LevelUp, R::Green, false)
                                : paint_mode_button(Sym::MaxLevel, R::Red, false);
        case rs::spr_Biblioteca_Nuevo_Pagina:
            return paint_mode_button(Sym::Page, R::Brown, hi);
        case rs::spr_Biblioteca_Item:
            return paint_board(s.w, s.h, eng::rgba(46, 36, 72, 235), eng::rgba(24, 18, 40, 235), R::Gold);
        case rs::spr_Biblioteca_Desbloqueados:
            return paint_board(s.w, s.h, eng::rgba(70, 50, 30, 240), eng::rgba(40, 26, 16, 240), R::Gold);
        case rs::spr_Biblioteca_Pagina_Icon:
            return paint_board(s.w, s.h, eng::rgba(30, 24, 48, 230), eng::rgba(16, 12, 28, 230), R::Stone);
        case rs::spr_Opciones_Fondo:
            return paint_board(s.w, s.h, eng::rgba(44, 36, 70, 235), eng::rgba(22, 18, 38, 235), R::Gold);
        case spr::spr_Boton_Biblioteca:
            return paint_cell(frame);
        default:
            // Everything without a case above is treated as a 24 x 24 icon, so a table row that
            // was given no case comes out blank and at that size, whatever the row says.
            return paint_icon(s.index, frame);
    }
}

// Adds names, sizes and origins without painting a pixel, which is enough for code that needs to
// look up or measure the sprites.
void register_road_sprite_geometry() {
    for (const RoadSprite& s : kTable) {
        eng::SpriteInfo info = painted_sprite(s.index, s.frames, s.w, s.h, 0);
        info.name = s.name;
        info.xorig = s.xorig;
        info.yorig = s.yorig;
        eng::sprites().add(std::move(info));
    }
}

void register_road_sprites() {
    // The sprites have to be in the bank before a painter can be attached to their frames by
    // index.
    register_road_sprite_geometry();
    // The callback keeps a pointer to the table row and runs after this function has returned.
    // That holds because kTable is constant and lives until the program ends; a local copy of the
    // rows would leave the pointers dangling. The frame number is captured by value for the same
    // reason.
    for (const RoadSprite& s : kTable)
        for (int f = 0; f < s.frames; ++f)
            eng::sprites().set_frame_painter(
                s.index, f, [sp = &s, f](eng::Image& out) { out = paint_road_frame(*sp, f); });
}

}  // namespace game
