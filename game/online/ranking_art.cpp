/*
 * Paints the ranking screen's backdrop, table panel and buttons pixel by pixel, with the same
 * result each time because the scattered details come from a hash and not from random numbers.
 * `kRows` gives each sprite's geometry, and `paint_ranking_frame` maps a sprite and frame to a
 * picture. Registration has two stages, geometry and then painters, and the first can be called
 * alone. Within a picture later shapes cover earlier ones, so the drawing order decides what
 * stands in front.
 */
#include "online/ranking_art.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/frontend_art.hpp"

namespace game {

namespace {

using eng::art::Painter;
using R = eng::art::Ramp;
namespace rs = ranking_spr;

// One sprite's geometry: its index and name, the number of frames, the size in pixels and the
// origin.
struct Row {
    int index;
    const char* name;
    int frames, w, h;
    double xorig, yorig;
};

// Button frames come in pairs, idle then highlighted, so 6 frames mean three choices, 8 mean four
// and 4 mean two. The origin (12, 11) is the middle of the 24 x 22 plate.
const Row kRows[] = {
    {rs::spr_Ranking_Fondo, "spr_Ranking_Fondo", 1, 320, 180, 0, 0},
    {rs::spr_Ranking_Tabla, "spr_Ranking_Tabla", 1, 292, 93, 0, 0},
    {rs::spr_Menu_Nuevo_Boton_Tiempo, "spr_Menu_Nuevo_Boton_Tiempo", 6, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Modo, "spr_Menu_Nuevo_Modo", 8, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Boton_Tower, "spr_Menu_Nuevo_Boton_Tower", 4, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Boton_Dificultad, "spr_Menu_Nuevo_Boton_Dificultad", 6, 24, 22, 12, 11},
    {rs::spr_Menu_Nuevo_Codigo, "spr_Menu_Nuevo_Codigo", 2, 24, 22, 12, 11},
};

// Blends from `a` at t 0 to `b` at t 1, and a `t` outside that range is clamped. The alpha of both
// inputs is ignored and the result is opaque.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Takes one byte at shift `sh`, blends it and puts it back in the same place: from 14 to 38 at
    // t 0.5 gives 26.
    auto ch = [&](int sh) {
        const double va = double((a >> sh) & 255), vb = double((b >> sh) & 255);
        return uint32_t(std::clamp(int(std::lround(va + (vb - va) * t)), 0, 255)) << sh;
    };
    return ch(0) | ch(8) | ch(16) | (uint32_t(255) << 24);
}

// A small hash for the stars and the bricks: the same picture at every start.
uint32_t hash2(int x, int y) {
    // The arithmetic is unsigned, so the large products wrap round instead of overflowing.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The backdrop: a night sky over the tower's hall of fame, two banners and a row of torches along a stone
// wall at the foot of the screen.
eng::Image paint_backdrop() {
    constexpr int w = 320, h = 180;
    eng::Image img(w, h, 0);
    const uint32_t top = eng::rgba(14, 10, 30), mid = eng::rgba(38, 24, 58), low = eng::rgba(60, 30, 50);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double t = double(y) / h;
            // The sky has two gradients that meet at 0.6 of the height, row 108. Row 54 has t 0.3
            // and lies halfway from `top` to `mid`; row 144 has t 0.8 and lies halfway from `mid`
            // to `low`.
            uint32_t c = t < 0.6 ? mix(top, mid, t / 0.6) : mix(mid, low, (t - 0.6) / 0.4);
            // ordered dither between the bands keeps the gradient in the pixel-art look
            if (eng::art::dither(x, y) < 0.25 && y % 2 == 0) c = mix(c, top, 0.15);
            img.set(x, y, c);
        }
    // stars
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t r = hash2(x, y);
            // About one pixel in 420 becomes a bright star and one in 170 a dim one. The bright
            // test comes first, so a hash divisible by both gives a bright star.
            if (r % 420 == 0)
                img.set(x, y, eng::rgba(230, 220, 255));
            else if (r % 170 == 0)
                img.set(x, y, eng::rgba(120, 110, 170));
        }
    // a moon behind the banners
    for (int y = -12; y <= 12; ++y)
        for (int x = -12; x <= 12; ++x) {
            const double d = std::sqrt(double(x * x + y * y));
            if (d <= 12) {
                // A second circle of radius 9, centred 5 right and 3 up, is left out of the disc.
                // Its pixels keep the sky, which leaves a crescent open to the upper right.
                const bool bite = std::sqrt(double((x - 5) * (x - 5) + (y + 3) * (y + 3))) < 9;
                if (!bite)
                    img.set(290 + x, 26 + y, d > 11 ? eng::rgba(200, 190, 150) : eng::rgba(240, 228, 180));
            }
        }
    // distant towers against the sky
    for (int x = 0; x < w; ++x) {
        // Each tower is 14 columns wide. Hashing `k` rather than `x` gives all columns of a tower
        // one height, from 30 to 67 pixels.
        const int k = x / 14;
        const int height = 30 + int(hash2(k, 7) % 38);
        // Columns 0 to 2 and 6 to 7 of each tower rise 3 pixels above the others as battlements.
        const bool battlement = (x % 14) < 3 || ((x % 14) > 5 && (x % 14) < 8);
        const int top_y = 150 - height - (battlement ? 3 : 0);
        for (int y = std::max(0, top_y); y < 150; ++y) img.set(x, y, mix(eng::rgba(22, 14, 34), mid, 0.2));
        // About one tower in three gets a lit window, one pixel wide in column 9 and four high,
        // starting 8 rows below the tower's top without its battlements.
        if (hash2(k, 11) % 3 == 0 && (x % 14) == 9)
            for (int y = 150 - height + 8; y < 150 - height + 12; ++y) img.set(x, y, eng::rgba(250, 190, 90));
    }
    // the wall of the hall at the foot
    for (int y = 148; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Bricks are 16 x 8, and odd rows are shifted by half a brick: joints stand at x 0 and
            // 16 in row 0 but at x 8 and 24 in row 1. `bx` numbers the brick, so the hash below
            // darkens whole bricks and not single pixels.
            const int row = (y - 148) / 8, bx = (x + (row % 2) * 8) / 16;
            const bool joint = (y - 148) % 8 == 0 || (x + (row % 2) * 8) % 16 == 0;
            uint32_t c = joint ? eng::rgba(26, 20, 36) : eng::art::shade(R::Stone, 1);
            if (!joint && hash2(bx, row) % 4 == 0) c = eng::art::shade(R::Stone, 0);
            // Replaces the joint colour that this row would otherwise have, giving the wall an
            // unbroken light top edge.
            if (y == 148) c = eng::art::shade(R::Stone, 3);
            // The final blend darkens joints, bricks and edge alike, so that the wall stays behind
            // the banners and the torches.
            img.set(x, y, mix(c, eng::rgba(20, 12, 30), 0.45));
        }
    // two banners hanging from the top, gold on wine red
    for (int bxc : {18, 302}) {
        for (int y = 0; y < 64; ++y)
            for (int x = -9; x <= 9; ++x) {
                // The lower end is cut to a point: the cloth reaches to 54 at the sides (x 9) and
                // to 64 in the middle (x 0), where the loop's own limit stops it at row 63.
                const int tail = 54 + (9 - std::abs(x)) * 10 / 9;
                if (y > tail) continue;
                uint32_t c = eng::art::shade(R::Red, std::abs(x) > 7 ? 0 : 1);
                // The later test wins: sides and tip take the outline over the red, and the gold
                // stripes then stop 3 rows short of the tail, so they never cross the outline.
                if (std::abs(x) == 9 || y >= tail - 1) c = eng::art::kOutline;
                if (std::abs(x) == 6 && y < tail - 3) c = eng::art::shade(R::Gold, 2);
                img.set(bxc + x, y, c);
            }
        // a crown on each banner
        for (int x = -4; x <= 4; ++x)
            for (int y = 24; y <= 30; ++y) {
                // Three one-pixel spikes at x -4, 0 and 4 stand on a solid band that starts at row
                // 27.
                const bool spike = y < 27 && (std::abs(x) == 4 || x == 0);
                if (y >= 27 || spike) img.set(bxc + x, y, eng::art::shade(R::Gold, y < 28 ? 3 : 2));
            }
    }
    // torches on the wall
    for (int tx : {40, 120, 200, 280}) {
        for (int y = 152; y < 162; ++y) img.set(tx, y, eng::art::shade(R::Brown, 1));
        // The flame is one pixel wide at its top and widens to five at the bottom, since (y + 7) /
        // 3 in whole numbers goes from 0 at y -6 through 1 at y -4 to 2 at y 0. The upper three
        // rows are yellow and the rest orange.
        for (int y = -6; y <= 0; ++y)
            for (int x = -2; x <= 2; ++x)
                if (std::abs(x) <= (y + 7) / 3)
                    img.set(tx + x, 151 + y, y < -3 ? eng::rgba(255, 230, 120) : eng::rgba(250, 140, 50));
        // The glow tints pixels already in the image, so it must follow the wall, the towers and
        // the flame.
        for (int y = -14; y <= 10; ++y)
            for (int x = -14; x <= 14; ++x) {
                const double d = std::sqrt(double(x * x + y * y)) / 14;
                // The threshold falls from 0.35 at the centre to 0 at radius 14, and is 0.175
                // halfway. The lit pixels thin out with distance, while each one gets the same
                // strength of tint.
                if (d < 1 && eng::art::dither(tx + x, 148 + y) < (1 - d) * 0.35) {
                    const int px = tx + x, py = 148 + y;
                    if (px >= 0 && px < w && py >= 0 && py < h)
                        img.set(px, py, mix(img.get(px, py), eng::rgba(250, 170, 80), 0.35));
                }
            }
    }
    return img;
}

// The table's panel: a dark board framed in gold, with rivets.
eng::Image paint_panel() {
    constexpr int w = 292, h = 93;
    eng::Image img(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The 2 x 2 block at each corner is skipped and keeps the image's initial 0, which
            // rounds the board off.
            const bool corner = (x < 2 || x > w - 3) && (y < 2 || y > h - 3);
            if (corner) continue;
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            const bool rim = x == 1 || y == 1 || x == w - 2 || y == h - 2;
            const bool rim2 = x == 2 || y == 2 || x == w - 3 || y == h - 3;
            // The board's own gradient, kept only where no frame line applies. From row 12 on it
            // gets faint stripes, four rows on and four off: rows 12 to 15, 20 to 23 and so on.
            uint32_t c = mix(eng::rgba(40, 30, 64), eng::rgba(20, 14, 34), double(y) / h);
            if (edge)
                c = eng::art::kOutline;
            else if (rim)
                c = eng::art::shade(R::Gold, y < h / 2 ? 3 : 2);
            else if (rim2)
                c = eng::art::shade(R::Gold, 1);
            else if (y == 11)
                c = eng::art::shade(R::Gold, 1);  // under the headings
            else if (y > 11 && (y - 12) % 8 < 4 && x > 4 && x < w - 5)
                c = mix(c, eng::rgba(70, 56, 100), 0.18);
            img.set(x, y, c);
        }
    // Each rivet is a 2 x 2 block shaded from light at the upper left to dark at the lower right.
    // The start values 5 and size - 6 place opposite rivets at equal distances from their edges.
    for (int rx : {5, w - 6})
        for (int ry : {5, h - 6}) {
            img.set(rx, ry, eng::art::shade(R::Gold, 3));
            img.set(rx + 1, ry, eng::art::shade(R::Gold, 2));
            img.set(rx, ry + 1, eng::art::shade(R::Gold, 1));
            img.set(rx + 1, ry + 1, eng::art::shade(R::Gold, 0));
        }
    return img;
}

enum class Sym { Sun, Moon, Star, Sword, Loop, Joystick, Crown, Tower, Stairs, Skull, Coupon };

// `tint` is the colour that shows through a symbol. Moon and Loop paint with it over their own
// shape to fake a gap, so there it must match the plate; Skull uses it for the eyes.
void symbol(Painter& p, Sym s, int lift, R tint) {
    // Shapes use the fractional centre and single pixels the whole one. Both carry the lift, so
    // the two kinds of drawing stay aligned on the raised frame.
    const double cx = 11.5, cy = 10 - lift;
    const int ix = 11, iy = 10 - lift;
    switch (s) {
        case Sym::Sun:  // today
            p.ellipse(cx, cy, 3, 3, R::Yellow, true);
            for (int k = 0; k < 8; ++k) {
                // Eight rays 45 degrees apart at distance 5. With lift 0, k = 1 gives (15.04,
                // 13.54), rounded to the pixel (15, 14).
                const double a = k * 3.14159265 / 4;
                p.px(int(std::lround(cx + std::cos(a) * 5)), int(std::lround(cy + std::sin(a) * 5)),
                     R::Yellow, 3);
            }
            break;
        case Sym::Moon:  // this month
            p.ellipse(cx, cy, 4.5, 4.5, R::Bone, true);
            // The disc in the plate's colour, moved right and up, covers part of the moon and
            // leaves a crescent.
            p.ellipse(cx + 2, cy - 1.5, 3.5, 3.5, tint, false, 1);
            break;
        case Sym::Star: {  // ever
            double xs[10], ys[10];
            for (int k = 0; k < 10; ++k) {
                // Ten corners 36 degrees apart, starting straight up, alternate between radius 5.2
                // for the tips and 2.2 for the notches. With lift 0 the first tip is at (11.5,
                // 5.3).
                const double a = -3.14159265 / 2 + k * 3.14159265 / 5, r = k % 2 ? 2.2 : 5.2;
                xs[k] = cx + std::cos(a) * r;
                ys[k] = cy + 0.5 + std::sin(a) * r;
            }
            p.poly(xs, ys, 10, R::Gold, true);
            break;
        }
        case Sym::Sword:  // adventure
            p.line(cx - 4, cy + 4, cx + 4, cy - 4, R::Silver, 3, 1.5);
            p.line(cx - 4, cy + 1, cx - 1, cy + 4, R::Brown, 2, 1.5);
            p.px(ix - 4, iy + 4, R::Gold, 3);
            break;
        case Sym::Loop:  // endless
            p.ellipse(cx - 2.5, cy, 2.6, 2.6, R::White, false, 3);
            p.ellipse(cx + 2.5, cy, 2.6, 2.6, R::White, false, 3);
            // The two small discs must come after the white ones, as they turn them into rings
            // that touch like a lying eight.
            p.ellipse(cx - 2.5, cy, 1, 1, tint, false, 1);
            p.ellipse(cx + 2.5, cy, 1, 1, tint, false, 1);
            break;
        case Sym::Joystick:  // arcade
            p.rect(ix - 4, iy + 2, ix + 4, iy + 4, R::Dark, true);
            p.line(cx, cy + 2, cx, cy - 2, R::Silver, 2, 1);
            p.ellipse(cx, cy - 3, 2, 2, R::Red, true);
            break;
        case Sym::Crown:  // boss rush
            p.rect(ix - 4, iy + 1, ix + 4, iy + 3, R::Gold, true);
            for (int k : {-4, 0, 4}) p.line(cx + k, cy + 1, cx + k, cy - 3, R::Gold, 3, 1);
            p.px(ix, iy + 2, R::Red, 2);
            break;
        case Sym::Tower:  // the tower
            p.rect(ix - 3, iy - 2, ix + 3, iy + 4, R::White, false, 3);
            // Steps of two leave gaps between the battlements: x 8, 10, 12 and 14, one row above
            // the wall.
            for (int k = -3; k <= 3; k += 2) p.px(ix + k, iy - 3, R::White, 3);
            p.rect(ix - 1, iy + 2, ix, iy + 4, R::Dark, false, 0);
            break;
        case Sym::Stairs:  // the basement: steps going down into the dark
            p.rect(ix - 5, iy - 3, ix + 5, iy + 4, R::Black, false, 0);
            // Each step is two rows high and starts two pixels further right than the one above,
            // while all end at the same right edge. The shade alternates between 3 and 2 to keep
            // the steps apart.
            for (int k = 0; k < 4; ++k)
                p.rect(ix - 5 + k * 2, iy - 3 + k * 2, ix + 5, iy - 2 + k * 2, R::Stone, false, 3 - k % 2);
            break;
        case Sym::Skull:  // difficulty
            p.ellipse(cx, cy - 1, 4, 3.5, R::Bone, true);
            p.rect(ix - 2, iy + 2, ix + 2, iy + 4, R::Bone, false, 2);
            // These four pixels make two eyes, each two pixels wide, with the middle column left
            // as bone.
            p.px(ix - 2, iy - 1, tint, 1);
            p.px(ix + 2, iy - 1, tint, 1);
            p.px(ix - 1, iy - 1, tint, 1);
            p.px(ix + 1, iy - 1, tint, 1);
            break;
        case Sym::Coupon:  // a promotional code: a coupon with a star
            p.rect(ix - 6, iy - 3, ix + 6, iy + 3, R::Yellow, true);
            // Clearing the middle pixel of the left and right edges cuts the coupon's notches; the
            // orange dots that follow are its tear line.
            p.clear(ix - 6, iy);
            p.clear(ix + 6, iy);
            for (int y = iy - 2; y <= iy + 2; y += 2) p.px(ix - 3, y, R::Orange, 1);
            p.px(ix + 2, iy, R::Red, 2);
            p.px(ix + 1, iy, R::Red, 2);
            p.px(ix + 3, iy, R::Red, 2);
            p.px(ix + 2, iy - 1, R::Red, 2);
            p.px(ix + 2, iy + 1, R::Red, 2);
            break;
    }
}

// A plate of 24 x 22 with a symbol; the highlighted frame stands a pixel higher with a light rim.
eng::Image paint_button(Sym s, R plate, bool highlight, R tint) {
    constexpr int w = 24, h = 22;
    Painter p(w, h);
    // The plate's answer is the symbol's lift, so both rise together on the highlighted frame.
    const int lift = art_button_plate(p, plate, highlight);
    symbol(p, s, lift, tint);
    eng::Image out;
    p.resolve(out, true);
    if (highlight) art_button_rim(out, eng::rgba(255, 236, 170));
    return out;
}

}  // namespace

// Splits the frame number into choice and highlight: frame 5 of `spr_Menu_Nuevo_Modo` is choice 2,
// highlighted, and shows the joystick on purple. The remainders taken below keep the array indexes
// in range for frame numbers past the last pair.
eng::Image paint_ranking_frame(int sprite, int frame) {
    const bool hi = frame % 2 == 1;
    const int choice = frame / 2;
    switch (sprite) {
        case rs::spr_Ranking_Fondo:
            return paint_backdrop();
        case rs::spr_Ranking_Tabla:
            return paint_panel();
        case rs::spr_Menu_Nuevo_Boton_Tiempo: {
            const Sym s[3] = {Sym::Sun, Sym::Moon, Sym::Star};
            return paint_button(s[choice % 3], R::Navy, hi, R::Navy);
        }
        case rs::spr_Menu_Nuevo_Modo: {
            const Sym s[4] = {Sym::Sword, Sym::Loop, Sym::Joystick, Sym::Crown};
            const R plate[4] = {R::Green, R::Teal, R::Purple, R::Red};
            // The plate's colour is passed as the tint as well, so that the holes in the Loop
            // symbol look cut through to the plate.
            return paint_button(s[choice % 4], plate[choice % 4], hi, plate[choice % 4]);
        }
        case rs::spr_Menu_Nuevo_Boton_Tower:
            return paint_button(choice % 2 ? Sym::Stairs : Sym::Tower, choice % 2 ? R::Brown : R::Stone, hi,
                                R::Stone);
        case rs::spr_Menu_Nuevo_Boton_Dificultad: {
            // The three difficulties share skull and plate and differ only in the colour of the
            // eyes.
            const R eyes[3] = {R::Dark, R::Red, R::Purple};
            return paint_button(Sym::Skull, R::Stone, hi, eyes[choice % 3]);
        }
        case rs::spr_Menu_Nuevo_Codigo:
            return paint_button(Sym::Coupon, R::Orange, hi, R::Orange);
        default:
            // An index without a case gets a single transparent pixel.
            return eng::Image(1, 1, 0);
    }
}

// Adds sizes, names and origins without any painter, for a caller that needs only the geometry.
// The speed is 0, so the frames do not advance by themselves.
void register_ranking_sprite_geometry() {
    for (const Row& r : kRows) {
        eng::SpriteInfo info = painted_sprite(r.index, r.frames, r.w, r.h, 0);
        info.name = r.name;
        info.xorig = r.xorig;
        info.yorig = r.yorig;
        eng::sprites().add(std::move(info));
    }
}

void register_ranking_sprites() {
    // The geometry goes in first, so each sprite is in the bank before painters are set on its
    // frames.
    register_ranking_sprite_geometry();
    for (const Row& r : kRows)
        for (int f = 0; f < r.frames; ++f)
            eng::sprites().set_frame_painter(
                r.index, f, [i = r.index, f](eng::Image& out) { out = paint_ranking_frame(i, f); });
}

}  // namespace game
