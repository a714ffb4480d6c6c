// The rooms' pixel art, painted by our code: every floor type's floor cells, walls, corners, water and
// ceiling, the pit, and the furniture and props. Each picture comes from a local generator seeded from what
// it shows, so it is the same whatever order the sprites are painted in (the game's generators are never
// touched).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "rooms/rooms_art.hpp"

namespace game {

namespace {

using namespace spr;

// ---------------------------------------------------------------------------------------------------------
// Colours and the canvas
// ---------------------------------------------------------------------------------------------------------

struct Rgb {
    // Channels are plain ints meant to stay within 0 to 255: shade and mix clamp their results,
    // while px hands them on as they are.
    int r = 0, g = 0, b = 0;
};
constexpr Rgb kInk{20, 12, 28};  // the outline of every solid shape of the game

// Rounds to the nearest value before clamping, so 254.6 gives 255 and 300 gives 255 as well.
int clamp255(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}
// A factor above 1 brightens until a channel saturates: kClay {178, 104, 62} at 1.25 becomes {223,
// 130, 78}.
Rgb shade(Rgb c, double f) {
    return {clamp255(c.r * f), clamp255(c.g * f), clamp255(c.b * f)};
}
// t = 0 gives a and t = 1 gives b. t itself isn't clamped, so a value outside that range runs past
// the end colour until the channels clamp.
Rgb mix(Rgb a, Rgb b, double t) {
    return {clamp255(a.r + (b.r - a.r) * t), clamp255(a.g + (b.g - a.g) * t),
            clamp255(a.b + (b.b - a.b) * t)};
}
uint32_t px(Rgb c, int a = 255) {
    return eng::rgba(c.r, c.g, c.b, a);
}

// A hash of a seed and a point: the painter's only source of variation.
uint32_t hash3(uint32_t s, int x, int y) {
    // The casts through uint32_t keep a negative coordinate from being sign-extended over the
    // seed's bits. The result depends on nothing but the three arguments, so changing a constant
    // here redraws every sprite that uses noise.
    uint64_t z =
        (uint64_t(s) << 32) ^ (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(y)) << 16);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t(z ^ (z >> 31));
}
// Keeps the low 24 bits and divides by 2^24, so the result is at least 0 and below 1. That is why
// int(noise(...) * 4) gives 0 to 3 and can't reach 4.
double noise(uint32_t s, int x, int y) {
    return (hash3(s, x, y) & 0xFFFFFF) / double(0x1000000);
}
// Turns a picture's id and two sub-ids into a seed. For the floor types the third argument keeps
// uses apart: 1 for floor cells, 2 for walls, 3 for the static look, so they don't share a
// pattern.
uint32_t seed_of(int a, int b = 0, int c = 0) {
    return hash3(uint32_t(a) * 7919u + 17u, b, c);
}

// Ordered dither threshold of a pixel, in [0, 1).
double dither(int x, int y) {
    // The masks repeat the 4 x 4 matrix over the whole picture. Adding 0.5 puts the thresholds
    // between 1/32 and 31/32, so a fraction of exactly 0 passes none of them and an exact step
    // stays flat.
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}
// A light factor in four steps, dithered: t = 0 lit, 1 in shadow.
double lit(double t, int x, int y) {
    // t is scaled to 0..3, and its fraction decides how many pixels take the next darker step. At
    // t = 0.5 the value is 1.5, so half the pixels get 0.88 and half get 1.05.
    const double steps[4] = {1.22, 1.05, 0.88, 0.7};
    double q = std::clamp(t, 0.0, 1.0) * 3;
    int lo = int(q);
    // At t = 1 there is no next step; without this return steps[lo + 1] would read past the array.
    if (lo >= 3) return steps[3];
    return (q - lo) > dither(x, y) ? steps[lo + 1] : steps[lo];
}

// The drawing surface of the painters. A typical painter fills shapes from back to front, calls
// outline last and returns img.
struct Canvas {
    eng::Image img;
    // Pixel value 0 has zero alpha, which is what solid and outline take for empty.
    Canvas(int w, int h) : img(w, h, 0) {}
    int w() const { return img.w; }
    int h() const { return img.h; }
    void set(int x, int y, Rgb c, int a = 255) { img.set(x, y, px(c, a)); }
    // The bounds test comes first because outline asks about neighbours one pixel outside the
    // canvas. Any alpha above 0 counts as solid, so faint pixels get an outline too.
    bool solid(int x, int y) const { return img.in(x, y) && eng::px_a(img.get(x, y)) > 0; }
    // Drops the alpha, so an empty pixel reads as a colour like any other.
    Rgb at(int x, int y) const {
        uint32_t p = img.get(x, y);
        return {eng::px_r(p), eng::px_g(p), eng::px_b(p)};
    }
    // Both corners are included: rect(7, 9, 8, 10, c) fills 2 x 2 pixels. A corner pair in the
    // wrong order fills nothing.
    void rect(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) set(x, y, c);
    }
    // A filled ellipse lit from the top left.
    void ball(double cx, double cy, double rx, double ry, Rgb c, bool shaded = true) {
        // The loops run a pixel beyond the ellipse on each side, and the distance test below trims
        // the excess. rx and ry are divisors and must not be 0.
        for (int y = int(cy - ry - 1); y <= int(cy + ry + 1); ++y)
            for (int x = int(cx - rx - 1); x <= int(cx + rx + 1); ++x) {
                // Measures from the pixel's centre, so a ball centred on 12 in a 24 px cell comes
                // out symmetrical.
                double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
                double d = nx * nx + ny * ny;
                if (d > 1) continue;
                // The shade grows toward the bottom right and toward the rim. On the diagonal the
                // top-left rim gets about 0.3 and the bottom-right rim about 1.2, which lit clamps
                // to full shadow. Without shading t stays at 0.4, which still dithers: 3 pixels in
                // 16 take 0.88 and the rest 1.05.
                double t = shaded ? (0.5 + 0.45 * (nx + ny) / 1.4 + 0.25 * d) : 0.4;
                set(x, y, shade(c, lit(t, x, y)));
            }
    }
    // A bevelled box: light top and left edges, dark bottom and right ones.
    void box(int x0, int y0, int x1, int y1, Rgb c, int bevel = 1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // The dark test comes second and wins where the two bevels meet, so the top-right
                // and bottom-left corners are dark.
                double f = 1;
                if (y - y0 < bevel || x - x0 < bevel) f = 1.25;
                if (y1 - y < bevel || x1 - x < bevel) f = 0.72;
                set(x, y, shade(c, f));
            }
    }
    void line(double x0, double y0, double x1, double y1, Rgb c, int a = 255) {
        // Takes one step more than the longer side needs, so neighbouring points are less than a
        // pixel apart and the line has no gaps. From x = 7 to 17 that is 11 steps and 12 points,
        // one of which lands on a pixel already set.
        int n = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int k = 0; k <= n; ++k) {
            double t = n ? double(k) / n : 0;
            set(int(std::floor(x0 + (x1 - x0) * t)), int(std::floor(y0 + (y1 - y0) * t)), c, a);
        }
    }
    // The outline around every painted shape (pixels next to one that are still empty).
    void outline() {
        // Writes into a copy while testing the original. Otherwise fresh ink would count as solid
        // and the outline would spread on through the empty pixels. Diagonal neighbours don't
        // count, and a shape touching the canvas edge gets no outline on that side, which is why
        // many boxes start at 1 and end at 22.
        eng::Image out = img;
        for (int y = 0; y < h(); ++y)
            for (int x = 0; x < w(); ++x) {
                if (solid(x, y)) continue;
                if (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1))
                    out.set(x, y, px(kInk));
            }
        img = out;
    }
};

// ---------------------------------------------------------------------------------------------------------
// The looks of the floor types
// ---------------------------------------------------------------------------------------------------------

enum class FloorStyle {
    // A style selects a pattern and the Look supplies its colours, so floor types can share a
    // style, as Alpha and Omega share this one. A new style also needs its case in
    // paint_floor_cell.
    Flagstone,
    Cobble,
    Brick,
    Checker,
    Herringbone,
    Planks,
    Cracked,
    BoneTiles,
    Lava,
    Slab,
    Cosmic,
    Static
};
// Each style has its case in wall_pixel. It shapes the wall's face; the cap above looks the same
// for all but Static.
enum class WallStyle { Bricks, Blocks, Rough, Crystal, Static };

// kLooks fills this struct by position, so the order of the members must match the order of the
// values in the table.
struct Look {
    FloorStyle floor;
    Rgb base, gap, accent;  // floor: the stones, the joints, details (moss, glow, stars)
    WallStyle wall;
    Rgb wall_face, wall_cap;
    Rgb ceiling;
};

// Floor types 1 to 16 (index 0 unused).
const Look kLooks[17] = {
    {},
    {FloorStyle::Flagstone,
     {116, 116, 128},
     {62, 60, 74},
     {150, 150, 162},
     WallStyle::Bricks,
     {92, 92, 108},
     {138, 138, 154},
     {26, 24, 34}},  // Alpha: grey flagstones
    {FloorStyle::Cobble,
     {96, 112, 88},
     {50, 60, 46},
     {76, 138, 62},
     WallStyle::Bricks,
     {76, 94, 74},
     {112, 130, 100},
     {18, 28, 18}},  // Beta: mossy cobbles
    {FloorStyle::Brick,
     {178, 144, 96},
     {136, 104, 66},
     {206, 176, 120},
     WallStyle::Blocks,
     {148, 112, 72},
     {196, 164, 112},
     {36, 24, 14}},  // Delta: sandstone
    {FloorStyle::Checker,
     {80, 98, 138},
     {44, 52, 80},
     {120, 140, 186},
     WallStyle::Blocks,
     {68, 82, 120},
     {104, 120, 160},
     {14, 18, 36}},  // Epsilon: blue slate
    {FloorStyle::Herringbone,
     {128, 90, 136},
     {70, 44, 78},
     {168, 128, 176},
     WallStyle::Blocks,
     {68, 82, 120},
     {104, 120, 160},
     {14, 18, 36}},  // Gamma: violet tiles (Epsilon's walls)
    {FloorStyle::Flagstone,
     {124, 56, 60},
     {62, 22, 28},
     {170, 84, 80},
     WallStyle::Bricks,
     {104, 40, 48},
     {146, 66, 70},
     {32, 10, 12}},  // Omega: crimson stone
    {FloorStyle::Planks,
     {126, 86, 52},
     {62, 38, 22},
     {160, 114, 70},
     WallStyle::Rough,
     {92, 70, 54},
     {126, 100, 78},
     {22, 14, 10}},  // Pi: the basement's boards
    {FloorStyle::Cracked,
     {64, 114, 112},
     {28, 56, 58},
     {100, 160, 150},
     WallStyle::Rough,
     {50, 90, 94},
     {80, 126, 126},
     {10, 24, 26}},  // Ohm: teal stone
    {FloorStyle::BoneTiles,
     {198, 188, 160},
     {120, 108, 86},
     {226, 218, 194},
     WallStyle::Blocks,
     {164, 152, 126},
     {204, 194, 166},
     {34, 30, 24}},  // Tau: ivory tiles
    {FloorStyle::Lava,
     {60, 50, 50},
     {30, 22, 24},
     {244, 124, 40},
     WallStyle::Rough,
     {66, 52, 50},
     {94, 78, 74},
     {28, 12, 8}},  // Theta: basalt over embers
    {FloorStyle::Slab,
     {46, 38, 64},
     {22, 16, 34},
     {156, 116, 226},
     WallStyle::Crystal,
     {54, 44, 78},
     {84, 70, 118},
     {12, 8, 20}},  // Sigma: obsidian
    {FloorStyle::Cosmic,
     {62, 28, 76},
     {30, 10, 40},
     {250, 210, 255},
     WallStyle::Crystal,
     {84, 34, 100},
     {128, 62, 146},
     {20, 6, 28}},  // Portal: starry violet
    {FloorStyle::Static,
     {40, 40, 44},
     {10, 10, 12},
     {200, 200, 210},
     WallStyle::Static,
     {44, 44, 48},
     {80, 80, 86},
     {8, 8, 10}},  // "...": static
    // Inside Mimic, Skeleton's Lair and Avarice wear Sigma's floor and walls; only their ceilings differ.
    {FloorStyle::Slab,
     {46, 38, 64},
     {22, 16, 34},
     {156, 116, 226},
     WallStyle::Crystal,
     {54, 44, 78},
     {84, 70, 118},
     {50, 12, 20}},
    {FloorStyle::Slab,
     {46, 38, 64},
     {22, 16, 34},
     {156, 116, 226},
     WallStyle::Crystal,
     {54, 44, 78},
     {84, 70, 118},
     {30, 28, 22}},
    {FloorStyle::Slab,
     {46, 38, 64},
     {22, 16, 34},
     {156, 116, 226},
     WallStyle::Crystal,
     {54, 44, 78},
     {84, 70, 118},
     {42, 32, 8}},
};

// Keeps a type inside kLooks and off its unused entry 0: type 0 reads entry 1 and type 20 reads
// entry 16.
int look_type(int t) {
    return std::clamp(t, 1, 16);
}

// ---------------------------------------------------------------------------------------------------------
// Floor cells
// ---------------------------------------------------------------------------------------------------------

constexpr int C = 24;

// One stone of a floor: a patch of the cell with its own tone, lit on its top and left edges.
struct Patch {
    // Cell coordinates, 0 to 23; stone_patch adds the cell's place on the canvas.
    int x0, y0, x1, y1;  // inclusive
};

void stone_patch(Canvas& c, int ox, int oy, const Patch& p, const Look& l, uint32_t s, double tone) {
    for (int y = p.y0; y <= p.y1; ++y)
        for (int x = p.x0; x <= p.x1; ++x) {
            // Noise is taken at cell coordinates, without ox and oy, so a cell looks the same in
            // the tile sheet and as a sprite frame of its own.
            double n = noise(s, x, y);
            double f = tone * (0.94 + 0.12 * n);
            // On the top-right and bottom-left corner pixels both factors apply and nearly cancel:
            // 1.12 x 0.86 is about 0.96.
            if (y == p.y0 || x == p.x0) f *= 1.12;
            if (y == p.y1 || x == p.x1) f *= 0.86;
            c.set(ox + x, oy + y, shade(l.base, f));
        }
}

// Details that set the variants of a type apart: 3 pebbles, 4 a patch of the accent, 5 a mark, 6 a crack;
// the others are plain, so most of a floor is calm (cells 1 and 2 of the Alpha and Sigma rows are also the
// one floor cell of whole rooms).
void details(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    // The crack starts near the top and runs down 1.5 px a step. Each step moves x by -0.9 to 2.1
    // px, so it tends to the right, and it ends after nine steps or once it is below row 21.
    if (v == 6) {
        double x = 5 + noise(s, 1, 1) * 12, y = 4 + noise(s, 2, 2) * 6;
        for (int k = 0; k < 9; ++k) {
            double nx = x + (noise(s, k, 3) - 0.3) * 3, ny = y + 1.5;
            c.line(ox + x, oy + y, ox + nx, oy + ny, shade(l.gap, 0.9));
            x = nx;
            y = ny;
            if (y > 21) break;
        }
    } else if (v == 3) {
        for (int k = 0; k < 4; ++k) {
            // x and y lie between 3 and 20, so the shadow pixel to the right still falls inside
            // the cell.
            int x = 3 + int(noise(s, k, 5) * 18), y = 3 + int(noise(s, k, 6) * 18);
            c.set(ox + x, oy + y, shade(l.base, 1.3));
            c.set(ox + x + 1, oy + y, shade(l.gap, 1.1));
        }
    } else if (v == 4) {
        double cx = 6 + noise(s, 7, 7) * 12, cy = 6 + noise(s, 8, 8) * 12;
        for (int y = 0; y < C; ++y)
            for (int x = 0; x < C; ++x) {
                // The factor 1.3 flattens the patch to an ellipse wider than it is tall.
                double d = std::hypot(x - cx, (y - cy) * 1.3);
                // The patch thins out toward its rim: a pixel 3 px from the centre has an even
                // chance of being painted, one close to 4.5 px a chance of one in four. Swapping x
                // and y in the second call gives a value of its own for the brightness.
                if (d < 4.5 && noise(s, x, y) > d / 6)
                    c.set(ox + x, oy + y, shade(l.accent, 0.8 + 0.3 * noise(s, y, x)));
            }
    } else if (v == 5) {
        // A small drain grate.
        for (int y = 9; y <= 14; ++y)
            for (int x = 9; x <= 14; ++x)
                c.set(ox + x, oy + y, (x % 2 == 1 && y > 9 && y < 14) ? kInk : shade(l.gap, 1.2));
    }
}

void floor_flagstone(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    // The cuts are random but bounded: the horizontal joint lies in rows 10 to 13, the upper
    // vertical one in columns 8 to 15, the lower one in columns 6 to 15. Each of the four stones
    // therefore keeps a usable size.
    const int split = 10 + int(noise(s, 0, 9) * 4);
    const int top_cut = 8 + int(noise(s, 1, 9) * 8), bottom_cut = 6 + int(noise(s, 2, 9) * 10);
    // The patches leave out row 0 and column 0 but run up to 23. The joint on the right and at the
    // bottom is the first column or row of the next cell, so joints between cells stay one pixel
    // wide.
    const Patch ps[4] = {{1, 1, top_cut - 1, split - 1},
                         {top_cut + 1, 1, 23, split - 1},
                         {1, split + 1, bottom_cut - 1, 23},
                         {bottom_cut + 1, split + 1, 23, 23}};
    // The joints are whatever the stones leave uncovered, so the fill has to come first.
    c.rect(ox, oy, ox + 23, oy + 23, l.gap);
    // s + k gives each stone a grain of its own, and its tone lies between 0.9 and 1.1.
    for (int k = 0; k < 4; ++k) stone_patch(c, ox, oy, ps[k], l, s + k, 0.9 + 0.2 * noise(s, k, 11));
    details(c, ox, oy, l, v, s);
}

void floor_cobble(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    c.rect(ox, oy, ox + 23, oy + 23, l.gap);
    for (int gy = 0; gy < 4; ++gy)
        for (int gx = 0; gx < 4; ++gx) {
            // Sixteen stones stand 6 px apart, each moved by at most 0.75 px from its grid point.
            double cx = gx * 6 + 3 + (noise(s, gx, gy) - 0.5) * 1.5,
                   cy = gy * 6 + 3 + (noise(s, gy, gx + 9) - 0.5) * 1.5;
            Rgb tone = shade(l.base, 0.85 + 0.3 * noise(s, gx + 5, gy + 5));
            // About one stone in five leans toward the accent colour.
            if (noise(s, gx + 20, gy) < 0.22) tone = mix(tone, l.accent, 0.55);
            for (int y = -3; y <= 3; ++y)
                for (int x = -3; x <= 3; ++x) {
                    // Offsets with a squared length of up to 7 pass, so (2, 1) is in and (2, 2) is
                    // out. A stone is thus 5 px wide with its corners cut, and the joint colour
                    // shows between stones.
                    double d = (x * x + y * y) / 7.5;
                    if (d > 1.0) continue;
                    int X = int(cx) + x, Y = int(cy) + y;
                    if (X < 0 || Y < 0 || X > 23 || Y > 23) continue;
                    // The light runs along x + y, from brighter at the stone's top left to darker
                    // at its bottom right.
                    c.set(ox + X, oy + Y, shade(tone, lit(0.45 + 0.35 * (x + y) / 6.0, X, Y)));
                }
        }
    details(c, ox, oy, l, v, s);
}

void floor_brick(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    // Long bricks of 12 x 6, each course shifted by half a brick.
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            // There are four courses, an even number, so the half-brick shift carries on correctly
            // into the cell below.
            int course = y / 6, off = (course % 2) * 6;
            int bx = (x + off) % 12, by = y % 6;
            // A number for each brick, so that it has one tone. x + off reaches 29 at most, which
            // makes three bricks a course and explains the factor 3. At x = 20, y = 7 the course
            // is 1, off is 6, and the brick is 26 / 12 + 3 = 5.
            int brick = (x + off) / 12 + course * 3;
            if (by == 0 || bx == 0) {
                c.set(ox + x, oy + y, l.gap);
                continue;
            }
            double f = (0.9 + 0.16 * noise(s, brick, 40)) * (0.96 + 0.08 * noise(s, x, y));
            if (by == 1) f *= 1.12;
            if (by == 5) f *= 0.88;
            c.set(ox + x, oy + y, shade(l.base, f));
        }
    details(c, ox, oy, l, v, s);
}

void floor_checker(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            // tx and ty select one of four 12 px tiles, lx and ly the pixel inside it. The joint
            // takes the first row and column of a tile, so the cell tiles without doubled lines.
            int tx = x / 12, ty = y / 12, lx = x % 12, ly = y % 12;
            bool dark = (tx + ty) % 2 == 1;
            Rgb base = dark ? shade(l.base, 0.82) : l.base;
            if (lx == 0 || ly == 0) {
                c.set(ox + x, oy + y, l.gap);
                continue;
            }
            double f = 0.96 + 0.08 * noise(s, x, y);
            // A bevel: the first row and column inside the joint are lighter, the last ones
            // darker.
            if (lx == 1 || ly == 1) f *= 1.14;
            if (lx == 11 || ly == 11) f *= 0.86;
            c.set(ox + x, oy + y, shade(base, f));
        }
    details(c, ox, oy, l, v, s);
}

void floor_herringbone(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    // Small tiles of 6 x 12 laid alternately upright and flat in 12 x 12 squares.
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            // sx and sy select the 12 x 12 square, lx and ly the pixel inside it.
            int sx = x / 12, sy = y / 12, lx = x % 12, ly = y % 12;
            bool upright = (sx + sy) % 2 == 0;
            // a runs across a tile's short side and b along its long side, so one joint test
            // serves both directions. At x = 15, y = 4 the square is a flat one, lx is 3 and ly is
            // 4, giving a = 4, b = 3 and tile 0.
            int a = upright ? lx % 6 : ly % 6, b = upright ? ly : lx;
            int tile = upright ? lx / 6 : ly / 6;
            if (a == 0 || b == 0) {
                c.set(ox + x, oy + y, l.gap);
                continue;
            }
            // sx * 4 + sy * 2 + tile numbers the eight tiles of a cell from 0 to 7, one tone for
            // each.
            double f = (0.9 + 0.18 * noise(s, sx * 4 + sy * 2 + tile, 50)) * (0.97 + 0.06 * noise(s, x, y));
            if (a == 1 || b == 1) f *= 1.12;
            c.set(ox + x, oy + y, shade(l.base, f));
        }
    details(c, ox, oy, l, v, s);
}

void floor_planks(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    for (int y = 0; y < C; ++y) {
        int plank = y / 6, ly = y % 6;
        // The board's end joint lies in columns 4 to 7 on even boards and 16 to 19 on odd ones, so
        // the joints of adjoining boards don't line up.
        int seam = (plank % 2 == 0 ? 4 : 16) + int(noise(s, plank, 60) * 4);
        for (int x = 0; x < C; ++x) {
            if (ly == 0 || x == seam) {
                c.set(ox + x, oy + y, l.gap);
                continue;
            }
            // A faint sine along the board imitates wood grain. Its phase differs by board and
            // shifts with each row, so the streaks slant.
            double grain = std::sin((x + noise(s, plank, 61) * 24) * 0.55 + ly * 1.7) * 0.05;
            // x > seam adds 1 to the noise index, so the two boards that meet at the seam get
            // different tones.
            double f = (0.9 + 0.15 * noise(s, plank * 3 + (x > seam), 62)) + grain + 0.04 * noise(s, x, y);
            if (ly == 1) f *= 1.1;
            if (ly == 5) f *= 0.86;
            c.set(ox + x, oy + y, shade(l.base, f));
        }
        if (ly == 3) {  // nails beside each seam
            // Set after the row has been filled, because the loop above would paint over them.
            c.set(ox + (seam + 2) % C, oy + y, shade(l.gap, 0.8));
            c.set(ox + (seam + C - 2) % C, oy + y, shade(l.gap, 0.8));
        }
    }
    // Variants 0 and 1 stay bare, and variant 5 gets pebbles where the other floors have a drain
    // grate.
    if (v >= 2) details(c, ox, oy, l, v == 5 ? 3 : v, s);
}

void floor_cracked(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    // Variant 0 draws no details; they are added once, at the end, on top of the cracks.
    floor_flagstone(c, ox, oy, l, 0, s);
    // Hairline cracks running through the stones, and the accent glowing in a few of them.
    int n = 1 + int(noise(s, 3, 3) * 2);
    // One or two cracks, each a random walk of ten steps. k * 10 + step gives every step its own
    // noise index.
    for (int k = 0; k < n; ++k) {
        double x = noise(s, k, 70) * 24, y = noise(s, k, 71) * 24;
        for (int step = 0; step < 10; ++step) {
            double nx = x + (noise(s, k * 10 + step, 72) - 0.5) * 5,
                   ny = y + (noise(s, k * 10 + step, 73) - 0.5) * 5;
            // The walk itself may wander out of the cell, but what is drawn is held to 1..22. In
            // the tile sheet an unclamped line would run into the neighbouring cell.
            c.line(ox + std::clamp(x, 1.0, 22.0), oy + std::clamp(y, 1.0, 22.0),
                   ox + std::clamp(nx, 1.0, 22.0), oy + std::clamp(ny, 1.0, 22.0), shade(l.gap, 0.9));
            x = nx;
            y = ny;
        }
    }
    details(c, ox, oy, l, v, s);
}

void floor_bone_tiles(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    // Variant 5 is passed on as 0 so that the drain grate isn't drawn under the skull.
    floor_checker(c, ox, oy, l, v == 5 ? 0 : v, s);
    if (v == 5) {  // a little skull in the tile
        c.ball(ox + 12, oy + 11, 4, 3.5, shade(l.accent, 1.0));
        c.set(ox + 10, oy + 11, kInk);
        c.set(ox + 14, oy + 11, kInk);
        c.rect(ox + 11, oy + 14, ox + 13, oy + 15, shade(l.base, 0.9));
        c.set(ox + 12, oy + 15, kInk);
    }
}

void floor_lava(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    // Variant 4 is passed on as 0 because its ember pool takes the place of the usual accent
    // patch.
    floor_flagstone(c, ox, oy, l, v == 4 ? 0 : v, s);
    // The joints glow with embers.
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            // Joints are found by colour: a pixel that still has exactly the gap colour was not
            // covered by a stone. This works only once the stones are down, and a bit more than
            // half of those pixels turn to embers.
            Rgb p = c.at(ox + x, oy + y);
            if (p.r == l.gap.r && p.g == l.gap.g && p.b == l.gap.b && noise(s, x, y) < 0.55)
                c.set(ox + x, oy + y, shade(l.accent, 0.55 + 0.45 * noise(s, y, x)));
        }
    if (v == 4) {  // a pool of embers
        for (int y = 8; y < 16; ++y)
            for (int x = 7; x < 17; ++x) {
                // The colour goes from pale yellow at the centre to the accent at the rim, 4.5 px
                // out.
                double d = std::hypot(x - 12, (y - 12) * 1.4);
                if (d < 4.5) c.set(ox + x, oy + y, mix(l.accent, {255, 220, 120}, 1 - d / 4.5));
            }
    }
}

void floor_slab(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    // Two polished slabs with a bright glint.
    c.rect(ox, oy, ox + 23, oy + 23, l.gap);
    // Row 12 stays free as the joint between the slabs, and row 0 and column 0 as the joint to the
    // neighbouring cells.
    const Patch ps[2] = {{1, 1, 23, 11}, {1, 13, 23, 23}};
    for (int k = 0; k < 2; ++k) stone_patch(c, ox, oy, ps[k], l, s + k, 0.92 + 0.16 * noise(s, k, 80));
    // The glint lands in rows 3 to 7 of the upper slab or, with an even chance, 12 rows lower in
    // the other one; both ranges stay clear of the joint.
    int gx = 3 + int(noise(s, 5, 81) * 16),
        gy = 3 + int(noise(s, 6, 81) * 5) + (noise(s, 7, 81) < 0.5 ? 0 : 12);
    c.set(ox + gx, oy + gy, l.accent);
    c.set(ox + gx + 1, oy + gy, shade(l.accent, 0.7));
    if (v == 4) {
        // A zigzag of six dots, at x = 4, 7, 10 and so on to 19, going back and forth between rows
        // 6 and 18.
        for (int k = 0; k < 6; ++k) c.set(ox + 4 + k * 3, oy + 6 + (k % 2) * 12, shade(l.accent, 0.6));
    } else if (v != 5) {
        details(c, ox, oy, l, v, s);
    }
}

void floor_cosmic(Canvas& c, int ox, int oy, const Look& l, int v, uint32_t s) {
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            // Blends 3 px blobs with pixel grain. The blobs are sampled at the canvas position, so
            // a cell in the sheet has other clouds than the same variant painted alone at (0, 0).
            double n = noise(s / 7, (ox + x) / 3, (oy + y) / 3) * 0.5 + noise(s, x, y) * 0.5;
            Rgb p = mix(l.gap, l.base, 0.5 + 0.5 * n);
            if ((x % 12 == 0 || y % 12 == 0)) p = shade(p, 0.75);
            c.set(ox + x, oy + y, p);
        }
    // Higher variants hold more stars: three at variant 0, ten at variant 7.
    int stars = 3 + v;
    for (int k = 0; k < stars; ++k) {
        int x = 1 + int(noise(s, k, 90) * 22), y = 1 + int(noise(s, k, 91) * 22);
        c.set(ox + x, oy + y, noise(s, k, 92) < 0.3 ? l.accent : shade(l.accent, 0.6));
    }
}

void floor_static(Canvas& c, int ox, int oy, const Look& l, int, uint32_t s) {
    // Each pixel is an independent blend of two greys, so this floor has no joints and ignores the
    // variant except through its seed.
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) c.set(ox + x, oy + y, mix(l.gap, l.base, noise(s, x, y)));
}

void paint_floor_cell(Canvas& c, int ox, int oy, int type, int v) {
    // The colours come from the type's own entry, the pattern's seed from the row below. Types 14
    // to 16 match Sigma's cells only as long as their floor colours in kLooks equal entry 11.
    const Look& l = kLooks[look_type(type)];
    // The types that wear another's floor paint its cells.
    const int row = type >= 14 ? 11 : type;
    // The variant is part of the seed, so even the variants without a detail have their own stones
    // and grain.
    const uint32_t s = seed_of(row, v, 1);
    switch (l.floor) {
        case FloorStyle::Flagstone:
            floor_flagstone(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Cobble:
            floor_cobble(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Brick:
            floor_brick(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Checker:
            floor_checker(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Herringbone:
            floor_herringbone(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Planks:
            floor_planks(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Cracked:
            floor_cracked(c, ox, oy, l, v, s);
            break;
        case FloorStyle::BoneTiles:
            floor_bone_tiles(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Lava:
            floor_lava(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Slab:
            floor_slab(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Cosmic:
            floor_cosmic(c, ox, oy, l, v, s);
            break;
        case FloorStyle::Static:
            floor_static(c, ox, oy, l, v, s);
            break;
    }
}

// The arena floors that some boss rooms lay in every cell: 5 the crimson carpet of the villain's hall on the
// Omega floor, 8 the rune circle of the deep arenas, 11 the glowing tiles of the portal arena.
void paint_arena_cell(Canvas& c, int ox, int oy, int cell) {
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            Rgb p;
            if (cell == 5) {
                // From outside in: two dark border pixels, one crimson, the gold line at 3 and 20,
                // then the carpet.
                bool border = x < 2 || y < 2 || x > 21 || y > 21;
                bool gold = (x == 3 || y == 3 || x == 20 || y == 20) && !border;
                // The sum of the two distances gives a diamond in the middle, gold within 3 and
                // dark red up to 5. Measuring from 11.5 centres it between pixels 11 and 12.
                double d = std::abs(x - 11.5) + std::abs(y - 11.5);
                p = border ? Rgb{70, 20, 26} : gold ? Rgb{214, 170, 64} : Rgb{150, 30, 42};
                if (!border && !gold && d < 5) p = d < 3 ? Rgb{214, 170, 64} : Rgb{120, 20, 34};
                // The seed doesn't depend on the position in the sheet, so each copy of this cell
                // is identical.
                p = shade(p, 0.94 + 0.1 * noise(seed_of(500), x, y));
            } else if (cell == 8) {
                double d = std::hypot(x - 11.5, y - 11.5);
                p = shade({46, 36, 66}, 0.9 + 0.15 * noise(seed_of(501), x, y));
                // Two rings, one around radius 9 and a thinner one around 5.5. The joint is drawn
                // after them and covers whatever they touch.
                if (std::fabs(d - 9) < 0.8 || std::fabs(d - 5.5) < 0.6) p = {150, 100, 210};
                if ((x == 0 || y == 0)) p = {24, 18, 36};
            } else {
                bool line = x % 12 == 0 || y % 12 == 0;
                // Four glowing tiles to a cell. Their corners lie further than 6 px from the
                // middle, so the minimum holds them at the dark colour.
                double d = std::hypot((x % 12) - 5.5, (y % 12) - 5.5);
                p = line ? Rgb{40, 8, 44} : mix({230, 90, 210}, {90, 24, 110}, std::min(1.0, d / 6));
            }
            c.set(ox + x, oy + y, p);
        }
}

eng::Image paint_floor_sheet() {
    // 12 columns by 16 rows make 288 x 384 px, the size build_table gives this sprite. Column and
    // row are what floor_stamp multiplies by 24, so moving a cell here means changing it there.
    Canvas c(12 * C, 16 * C);
    for (int t = 1; t <= 16; ++t)
        for (int k = 0; k < 12; ++k) {
            // On Sigma's row these are the cells floor_stamp returns as (120, 240), (192, 240) and
            // (264, 240).
            const bool arena = (t == 11 || t >= 14) && (k == 5 || k == 8 || k == 11);
            if (arena)
                paint_arena_cell(c, k * C, (t - 1) * C, k);
            else
                paint_floor_cell(c, k * C, (t - 1) * C, t, k);
        }
    return c.img;
}

// ---------------------------------------------------------------------------------------------------------
// Walls and corners
// ---------------------------------------------------------------------------------------------------------

// The straight top wall: the wall's top (its cap) from row 0, its face toward the room from row 8, and the
// shadow it throws at its foot.
Rgb wall_pixel(int type, int x, int y) {
    // A type that borrows walls takes both colours and seed from the row it borrows, so its walls
    // match that row pixel for pixel.
    const int row = type == 5 ? 4 : type >= 14 ? 11 : type;
    const Look& l = kLooks[look_type(row)];
    const uint32_t s = seed_of(row, 0, 2);
    // The picture is built in bands by depth: the ink edge in row 0, the cap in 1 to 6, a dark lip
    // in 7, the face in 8 to 21 and the foot shadow in 22 and 23. The corner code relies on the
    // cap ending before row 7.
    if (y == 0) return kInk;
    if (y < 7) {
        // x / 2 makes the grain of the cap two pixels wide.
        double f = (y == 1 ? 1.18 : 1.0) * (0.95 + 0.1 * noise(s, x / 2, y));
        if (l.wall == WallStyle::Static) return mix(l.gap, l.wall_cap, noise(s, x, y));
        return shade(l.wall_cap, f);
    }
    if (y == 7) return shade(l.wall_face, 0.55);
    if (y >= 22) return shade(l.wall_face, y == 22 ? 0.6 : 0.42);
    const int fy = y - 8;  // 0..13 down the face
    double f = 1;
    switch (l.wall) {
        case WallStyle::Bricks: {
            // Bricks of 8 x 5 including their mortar, which is the last row and column of each. At
            // x = 11, y = 15 fy is 7, the course is 1 and off is 4; (11 + 4) % 8 is 7, so the
            // pixel is mortar.
            int course = fy / 5, off = (course % 2) * 4;
            if (fy % 5 == 4 || (x + off) % 8 == 7) return shade(l.wall_face, 0.62);
            // x + off stays below 28, so a course has at most four brick numbers and course * 4
            // keeps the courses apart.
            f = (0.9 + 0.16 * noise(s, (x + off) / 8 + course * 4, 30)) * (0.96 + 0.06 * noise(s, x, y));
            if (fy % 5 == 0) f *= 1.1;
            break;
        }
        case WallStyle::Blocks: {
            // Two courses of seven rows fill the 14 rows of the face exactly.
            int course = fy / 7, off = (course % 2) * 6;
            if (fy % 7 == 6 || (x + off) % 12 == 11) return shade(l.wall_face, 0.6);
            f = (0.9 + 0.14 * noise(s, (x + off) / 12 + course * 3, 31)) * (0.96 + 0.06 * noise(s, x, y));
            if (fy % 7 == 0 || (x + off) % 12 == 0) f *= 1.12;
            break;
        }
        case WallStyle::Rough: {
            // Blends 3 px lumps with pixel grain for an uneven surface.
            double n = noise(s, x / 3, fy / 3) * 0.6 + noise(s, x, fy) * 0.4;
            f = 0.8 + 0.35 * n;
            // About one patch of 4 x 2 px in eight becomes a dark hollow. The offset of 50 keeps
            // this draw away from the samples used for the lumps.
            if (noise(s, x / 4 + 50, fy / 2) < 0.12) f = 0.6;
            break;
        }
        case WallStyle::Crystal: {
            // Adding half the depth slants the facets: their edges move one pixel to the left
            // every two rows. Each facet has one brightness, and its first column is lit as a
            // ridge.
            int facet = (x + fy / 2) / 5;
            f = 0.8 + 0.35 * noise(s, facet, 33);
            if ((x + fy / 2) % 5 == 0) f = 1.35;
            break;
        }
        case WallStyle::Static:
            // Returns a blend directly, since this style has no single face colour to scale by f.
            return mix(l.gap, l.wall_face, noise(s, x, y));
    }
    return shade(l.wall_face, f);
}

// Kind: 0 straight, 1 turned -90 (the right wall), 2 turned 90 (the left wall), 3 the top-left corner,
// 4 to 6 its mirrors (horizontal, vertical, both).
Rgb wall_cell_pixel(int type, int kind, int x, int y) {
    // The kinds are the columns of the wall sheet, in the order wall_column and corner_column
    // count them: 0, 24 and 48 for the walls, 72 to 144 for the corners.
    switch (kind) {
        case 0:
            return wall_pixel(type, x, y);
        case 1:
            // The second coordinate passed on is the depth into the wall. Here it is 23 - x, which
            // puts the ink edge at the cell's right side.
            return wall_pixel(type, y, C - 1 - x);
        case 2:
            // Here the depth is x, which puts the ink edge at the left side.
            return wall_pixel(type, C - 1 - y, x);
        default:
            break;
    }
    // Mirrored corners are folded back onto the top-left one, so the code below handles a single
    // case.
    int cx = x, cy = y;
    if (kind == 4 || kind == 6) cx = C - 1 - x;
    if (kind == 5 || kind == 6) cy = C - 1 - y;
    // The top-left corner: the caps of the top and left walls meet in an L, their faces in a mitre.
    if (cx < 7 || cy < 7) {
        if (cx == 0 || cy == 0) return kInk;
        // The smaller coordinate is the depth and the larger one the position along the wall. (10,
        // 3) and (3, 10) therefore read the same pixel, and the two caps meet without a seam.
        return wall_pixel(type, std::min(cx, cy) == cy ? cx : cy, std::min(cx, cy));
    }
    // Above the diagonal the pixel comes from the straight wall, below it from the wall turned as
    // in kind 2, so each face continues the wall it adjoins.
    return cx >= cy ? wall_pixel(type, cx, cy) : wall_pixel(type, C - 1 - cy, cx);
}

eng::Image paint_wall_sheet() {
    // 7 x 16 cells make 168 x 384 px, the size build_table gives this sprite.
    Canvas c(7 * C, 16 * C);
    for (int t = 1; t <= 16; ++t)
        for (int k = 0; k < 7; ++k)
            for (int y = 0; y < C; ++y)
                for (int x = 0; x < C; ++x) c.set(k * C + x, (t - 1) * C + y, wall_cell_pixel(t, k, x, y));
    return c.img;
}

// The same pixels as the sheet's cell, as a sprite of its own. paint_room_frame asks for the
// straight wall and the top-left corner.
eng::Image paint_wall_look(int type, int kind) {
    Canvas c(C, C);
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) c.set(x, y, wall_cell_pixel(type, kind, x, y));
    return c.img;
}

// The arcade arena's walls: dark panels edged with a neon line.
eng::Image paint_arcade_wall(bool corner) {
    Canvas c(C, C);
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            Rgb p = shade({36, 30, 60}, 0.9 + 0.15 * noise(seed_of(600), x, y));
            bool edge = corner ? (x == 16 || y == 16) && x >= 16 - (y > 16 ? 0 : 0) : y == 16;
            if (corner && (x < 16 && y < 16)) edge = false;
            if (edge) p = {90, 230, 240};
            if (!corner && y == 17) p = {240, 80, 200};
            // Applied last, so the outer ink edge runs over the neon line where they cross.
            if (y == 0 || (corner && x == 0)) p = kInk;
            c.set(x, y, p);
        }
    return c.img;
}

// ---------------------------------------------------------------------------------------------------------
// Water, pits, ceilings
// ---------------------------------------------------------------------------------------------------------

// Which sides of a joined cell are edges (no neighbour of its kind), by frame.
struct Edges {
    // Filled by position in edges_of, clockwise from the top.
    bool top, right, bottom, left;
};
// Frames 1 to 4 have one edge, 5 to 8 two edges that meet in a corner, and any other frame none.
// join_body_cell sets the frame through autotile_frame, so the numbering here has to agree with
// it.
Edges edges_of(int frame) {
    switch (frame) {
        case 1:
            return {true, false, false, false};
        case 2:
            return {false, true, false, false};
        case 3:
            return {false, false, true, false};
        case 4:
            return {false, false, false, true};
        case 5:
            return {true, false, false, true};
        case 6:
            return {true, true, false, false};
        case 7:
            return {false, false, true, true};
        case 8:
            return {false, true, true, false};
        default:
            return {false, false, false, false};
    }
}
// How far inside the nearest edge a pixel lies (99 when the cell has no edge near it).
int edge_distance(const Edges& e, int x, int y) {
    // The distance is 0 on the edge row itself. In frame 5, with edges at the top and left, pixel
    // (3, 10) gives min(10, 3) = 3.
    int d = 99;
    if (e.top) d = std::min(d, y);
    if (e.bottom) d = std::min(d, C - 1 - y);
    if (e.left) d = std::min(d, x);
    if (e.right) d = std::min(d, C - 1 - x);
    return d;
}

// All three are blended with one another, from the still water to the crest and the rim.
struct WaterLook {
    Rgb deep, light, foam;
};

// The caller passes one seed for all the frames of a water sprite, so they differ in their edges
// and not in their waves.
eng::Image paint_water(const WaterLook& wl, int frame, uint32_t s) {
    Canvas c(C, C);
    const Edges e = edges_of(frame);
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            // A slanted sine scaled to 0..1. The noise, constant over 6 x 4 px blocks, shifts its
            // phase by up to 3 radians and breaks up the straight stripes.
            double wave = std::sin((x + y * 0.5) * 0.5 + noise(s, x / 6, y / 4) * 3) * 0.5 + 0.5;
            Rgb p = mix(wl.deep, wl.light, 0.25 * wave + 0.1 * noise(s, x, y));
            // The remainder selects one pixel in 23 on a slanted grid, and only those on a wave
            // crest sparkle.
            if ((x * 3 + y * 7) % 23 == 0 && wave > 0.7) p = mix(p, wl.foam, 0.6);
            // Edges are painted over the waves: ink on the outermost pixel, foam on the next, then
            // a shadow in rows 2 and 3 when the top side is an edge.
            const int d = edge_distance(e, x, y);
            if (d == 0)
                p = kInk;
            else if (d == 1)
                p = wl.foam;
            else if (d <= 3 && e.top && y <= 3)
                p = shade(wl.deep, 0.7);  // the bank's shadow on the water
            c.set(x, y, p);
        }
    return c.img;
}

eng::Image paint_pit(int frame) {
    Canvas c(C, C);
    const Edges e = edges_of(frame);
    const Rgb rock{88, 76, 84};
    // Unlike the water, each frame has its own grain.
    const uint32_t s = seed_of(700, frame);
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            Rgb p = shade({12, 8, 16}, 0.8 + 0.3 * noise(s, x, y));
            // The far wall of the pit shows under its top edge, fading into the dark.
            if (e.top && y < 8) p = mix(shade(rock, 0.9 + 0.2 * noise(s, x, y)), p, y / 8.0);
            // The rim is drawn after the far wall and covers its first two rows, so the fade shows
            // in rows 2 to 7.
            const int d = edge_distance(e, x, y);
            if (d == 0)
                p = kInk;
            else if (d == 1)
                p = shade(rock, 1.2);
            c.set(x, y, p);
        }
    return c.img;
}

// Serves as both the floor look and the water of type 13, so it follows the water's frame
// numbering. Frame 0, without edges, is the plain floor.
eng::Image paint_static_look(int frame) {
    Canvas c(C, C);
    const Look& l = kLooks[13];
    const Edges e = edges_of(frame);
    const uint32_t s = seed_of(13, frame, 3);
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            Rgb p = mix(l.gap, l.base, noise(s, x, y));
            const int d = edge_distance(e, x, y);
            if (d == 0)
                p = kInk;
            else if (d == 1)
                p = l.accent;
            c.set(x, y, p);
        }
    return c.img;
}

eng::Image paint_ceiling(Rgb col) {
    // Flat, so it can be stretched over any stretch of the room beyond the walls.
    return eng::Image(C, C, px(col));
}

// ---------------------------------------------------------------------------------------------------------
// Furniture and props
// ---------------------------------------------------------------------------------------------------------

const Rgb kStone{120, 116, 128}, kIron{84, 88, 100}, kClay{178, 104, 62}, kBone{224, 214, 188};

eng::Image block(Rgb col, bool rivets) {
    Canvas c(C, C);
    // Leaves one empty pixel all round for the outline.
    c.box(1, 1, 22, 22, col, 2);
    for (int k = 4; k < 20; k += 5) c.set(k, 12, shade(col, 0.8));
    if (rivets)
        for (int x : {4, 19})
            for (int y : {4, 19}) c.set(x, y, shade(col, 1.5));
    c.outline();
    return c.img;
}

eng::Image block_monster(int frame) {
    Canvas c(C, C);
    // Starts from the same stone box as the ordinary block, so frame 0 gives little away.
    c.box(1, 1, 22, 22, kStone, 2);
    // Cracks spread and two eyes open.
    for (int k = 0; k <= frame; ++k) c.line(12, 3 + k, 5 + k * 2, 20 - k, kInk);
    // Each frame repeats what the earlier ones showed: cracks 0 to frame, the eyes from frame 3
    // on, and the mouth in the last frame.
    if (frame >= 3) {
        c.rect(7, 9, 8, 10, {255, 80, 60});
        c.rect(15, 9, 16, 10, {255, 80, 60});
    }
    if (frame >= 5) c.rect(8, 15, 15, 16, kInk);
    c.outline();
    return c.img;
}

eng::Image torch(int frame) {
    Canvas c(C, C);
    // A stone brazier on a short pillar.
    c.box(9, 12, 14, 21, kStone, 1);
    c.box(6, 9, 17, 12, kIron, 1);
    // Indexed by frame, so only 0 to 3 are valid; the caller reduces the frame modulo 4.
    const double sway[4] = {0, 0.8, 0, -0.8};
    for (int y = 0; y < 9; ++y) {
        double w = 0.6 + 3.2 * y / 8.0;  // a tongue of fire, narrow at its tip
        for (int x = 0; x < C; ++x) {
            // The sway is full at the tip (y = 0) and about a ninth of that at the base, so the
            // flame bends instead of sliding.
            double d = std::fabs(x + 0.5 - (12 + sway[frame] * (9 - y) / 9.0));
            if (d > w) continue;
            // Tested from the inside out: a pale core that leaves the tip free, then orange, then
            // red.
            Rgb p = d < w * 0.4 && y > 3 ? Rgb{255, 240, 150}
                    : d < w * 0.75       ? Rgb{255, 170, 50}
                                         : Rgb{220, 80, 30};
            // Odd frames sit one pixel lower, which makes the flame flicker. Its lowest rows are
            // painted over the bowl's rim.
            c.set(x, y + 1 + (frame % 2), p);
        }
    }
    c.outline();
    return c.img;
}

eng::Image torch_glow(int frame) {
    Canvas c(96, 96);
    const double r = frame == 1 ? 46 : 30;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            double d = std::hypot(x + 0.5 - 48, y + 0.5 - 48) / r;
            if (d >= 1) continue;
            // The alpha falls with the square of the distance to the rim: halfway out it is 64.
            // There is no outline call, since these faint pixels count as solid and would get an
            // ink ring.
            c.set(x, y, {255, 210, 140}, clamp255(255 * (1 - d) * (1 - d)));
        }
    return c.img;
}

eng::Image rocks(int frame) {
    Canvas c(C, C);
    const uint32_t s = seed_of(800, frame);
    // Even frames hold three rocks, odd ones four; later rocks are painted over earlier ones.
    const int n = 3 + frame % 2;
    for (int k = 0; k < n; ++k) {
        double cx = 6 + noise(s, k, 1) * 12, cy = 8 + noise(s, k, 2) * 9, r = 4 + noise(s, k, 3) * 3;
        c.ball(cx, cy, r, r * 0.85, mix(kStone, {132, 110, 90}, noise(s, k, 4)));
    }
    c.outline();
    return c.img;
}

eng::Image bone_pile(int frame) {
    Canvas c(C, C);
    const uint32_t s = seed_of(801, frame);
    c.ball(12, 16, 9, 4.5, shade(kBone, 0.7));
    for (int k = 0; k < 5; ++k) {
        // The angle covers half a turn, enough for a line without direction. The vertical reach is
        // 3 against 7 across, so the bones look as if they lie on the ground.
        double x0 = 4 + noise(s, k, 1) * 14, y0 = 10 + noise(s, k, 2) * 8, a = noise(s, k, 3) * 3.14;
        double x1 = x0 + std::cos(a) * 7, y1 = y0 + std::sin(a) * 3;
        c.line(x0, y0, x1, y1, kBone);
        // One pixel above each end makes the bone's knob.
        c.set(int(x0), int(y0) - 1, kBone);
        c.set(int(x1), int(y1) - 1, kBone);
    }
    // A skull on top.
    c.ball(9 + frame * 3, 10, 3.5, 3, kBone);
    // The eyes move with the skull, which stands 3 px further right in each frame, and must be
    // drawn after it.
    c.set(8 + frame * 3, 10, kInk);
    c.set(10 + frame * 3, 10, kInk);
    c.outline();
    return c.img;
}

eng::Image pot(int frame, bool monster) {
    Canvas c(C, C);
    // The closed pot wobbles: frames 1 and 3 are slightly wider and flatter than 0 and 2. The
    // monster pot keeps its shape and moves its lid instead.
    const double squash = monster ? 0 : (frame == 1 || frame == 3 ? 0.4 : 0);
    c.ball(12, 15, 6.5 + squash, 6 - squash, kClay);
    c.box(9, 5, 14, 8, shade(kClay, 0.9), 1);
    c.line(7, 14, 17, 14, shade(kClay, 0.7));
    if (monster) {
        // The lid lifts, teeth and eyes show.
        int lift = frame;
        // The lid rises one pixel a frame, from rows 8 and 9 to rows 3 and 4 in frame 5.
        c.rect(8, 8 - lift, 15, 9 - lift, shade(kClay, 0.85));
        if (frame >= 2) {
            for (int x = 8; x <= 15; x += 2) c.set(x, 10, {240, 240, 230});
            c.set(10, 13, {255, 230, 60});
            c.set(14, 13, {255, 230, 60});
        }
    }
    c.outline();
    return c.img;
}

eng::Image debris(int kind, int frame) {
    Canvas c(8, 8);
    const Rgb col = kind == 0 ? kStone : kind == 1 ? kBone : kClay;
    // Kind and frame both enter the seed, so rock and clay chips have different shapes.
    const uint32_t s = seed_of(810 + kind, frame);
    if (kind == 1) {
        // The bone tilts with the frame: down to the right in 0 and 1, up in 2, and frame 3
        // repeats frame 0.
        c.line(1, 2 + frame % 3, 6, 5 - frame % 3, col);
    } else {
        // Chips stay within the middle 4 x 4 pixels, leaving room for the outline; about a quarter
        // of those pixels is dropped for a ragged shape.
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                if (noise(s, x, y) < 0.75) c.set(x, y, shade(col, 0.85 + 0.3 * noise(s, y, x)));
    }
    c.outline();
    return c.img;
}

eng::Image spikes(int frame) {
    Canvas c(C, C);
    c.box(1, 1, 22, 22, shade(kIron, 0.6), 1);
    const int offs[4][2] = {{0, 0}, {3, 0}, {0, 3}, {3, 3}};
    for (int gy = 0; gy < 3; ++gy)
        for (int gx = 0; gx < 3; ++gx) {
            // The four frames are variants of one layout: 1 and 3 move the middle row 3 px to the
            // right, 2 and 3 lower the middle column by one pixel, since 3 * 1 / 3 is 1.
            int bx = 4 + gx * 6 + offs[frame][0] * (gy % 2), by = 5 + gy * 6 + offs[frame][1] * (gx % 2) / 3;
            for (int k = 0; k < 4; ++k) {
                c.set(bx, by + k, shade({210, 214, 224}, 1.0 - k * 0.12));
                // The two upper pixels form the tip, and the two lower rows are three pixels wide.
                if (k > 1) {
                    c.set(bx - 1, by + k, shade(kIron, 0.9));
                    c.set(bx + 1, by + k, shade(kIron, 1.1));
                }
            }
        }
    return c.img;
}

eng::Image ice() {
    Canvas c(C, C);
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            // The seed is fixed and the noise is sampled in 3 px blocks, which gives soft patches
            // instead of grain.
            Rgb p = mix({150, 200, 235}, {210, 240, 255}, noise(seed_of(820), x / 3, y / 3) * 0.6);
            // Diagonal glints 11 px apart, kept to columns 4 to 14.
            if ((x + y) % 11 == 0 && x > 3 && x < 15) p = {245, 252, 255};
            if (x == 0 || y == 0) p = {120, 170, 210};
            // An alpha of 230 leaves the ice slightly see-through.
            c.set(x, y, p, 230);
        }
    return c.img;
}

eng::Image bumper() {
    Canvas c(C, C);
    // Discs from large to small, each covering the middle of the one before; the last one has no
    // shading, so it looks flat.
    c.ball(12, 12, 9, 9, {220, 60, 60});
    c.ball(12, 12, 5.5, 5.5, {240, 240, 240});
    c.ball(12, 12, 2.5, 2.5, {220, 60, 60}, false);
    c.outline();
    return c.img;
}

eng::Image laser_turret() {
    Canvas c(C, C);
    c.box(1, 1, 22, 22, {70, 72, 90}, 2);
    // The dark socket has to come before the red lens, and the bright glint goes on last.
    c.ball(12, 12, 5, 5, {40, 20, 30});
    c.ball(12, 12, 3, 3, {255, 60, 60});
    c.set(11, 10, {255, 210, 210});
    for (int k : {4, 19}) {
        c.set(k, 4, {150, 150, 170});
        c.set(k, 19, {150, 150, 170});
    }
    c.outline();
    return c.img;
}

eng::Image switch_block(Rgb col, int frame) {
    Canvas c(C, C);
    // Frame 0 stands up as a block; each later frame sinks it until frame 4 lies flat as a plate.
    const int height = (4 - frame) * 2;
    // The socket is drawn in each frame and shows wherever the raised block doesn't cover it.
    c.box(2, 4, 21, 21, shade(col, 0.45), 1);
    if (height > 0) {
        // In frame 0 the block covers rows 4 to 17, in frame 3 rows 10 to 20, so it sinks into its
        // socket. The light mark below moves with it.
        c.box(2, 12 - height, 21, 21 - height / 2, col, 2);
        c.rect(8, 14 - height, 15, 15 - height, shade(col, 1.4));
    } else {
        c.rect(8, 11, 15, 13, shade(col, 0.8));
    }
    c.outline();
    return c.img;
}

eng::Image floor_spikes(int frame) {
    Canvas c(C, C);
    c.box(2, 2, 21, 21, shade(kIron, 0.55), 1);
    const int rise = (4 - frame) * 2;  // 8 at frame 0, flat holes at 4
    for (int gy = 0; gy < 3; ++gy)
        for (int gx = 0; gx < 3; ++gx) {
            int bx = 6 + gx * 6, by = 8 + gy * 5;
            c.set(bx, by, kInk);
            // The spike grows upward from its hole and darkens toward its upper end; its first
            // pixel covers the hole, so the ink shows in frame 4 alone. At full height spikes of 8
            // px stand 5 px apart, and the lower rows, painted later, overlap the upper ones.
            for (int k = 0; k < rise; ++k) c.set(bx, by - k, shade({214, 218, 230}, 1.0 - k * 0.06));
        }
    return c.img;
}

eng::Image spike_block() {
    Canvas c(C, C);
    c.box(5, 5, 18, 18, kIron, 2);
    // k takes 6, 10 and 14, so each side has three spikes, two pixels wide, that end right at the
    // body.
    for (int k = 6; k <= 17; k += 4) {
        c.rect(k, 1, k + 1, 4, {200, 204, 214});
        c.rect(k, 19, k + 1, 22, {200, 204, 214});
        c.rect(1, k, 4, k + 1, {200, 204, 214});
        c.rect(19, k, 22, k + 1, {200, 204, 214});
    }
    c.rect(9, 10, 10, 11, {255, 70, 50});
    c.rect(13, 10, 14, 11, {255, 70, 50});
    c.outline();
    return c.img;
}

eng::Image ball_block() {
    Canvas c(C, C);
    for (int k = 0; k < 8; ++k) {
        double a = k * 3.14159 / 4;
        // Eight spikes an eighth of a turn apart start at the centre; the ball drawn afterwards
        // hides their inner part.
        c.line(12, 12, 12 + std::cos(a) * 11, 12 + std::sin(a) * 11, {200, 204, 214});
    }
    c.ball(12, 12, 7, 7, {70, 74, 88});
    c.outline();
    return c.img;
}

eng::Image belt(int frame) {
    Canvas c(C, C);
    c.rect(0, 2, 23, 21, {52, 50, 60});
    for (int x = 0; x < C; ++x) {
        c.set(x, 2, {120, 120, 130});
        c.set(x, 21, {30, 28, 36});
    }
    // Chevrons pointing right, moving on with the frames.
    for (int k = -1; k < 4; ++k) {
        // Chevrons stand 8 px apart and move 2 px a frame. After four frames they have moved
        // exactly one gap, so the loop has no jump. Starting at k = -1 lets one enter from the
        // left.
        int bx = k * 8 + frame * 2;
        for (int y = 5; y <= 18; ++y) {
            // The point is around y = 11 and the arms fall back one pixel every two rows. Parts
            // beyond the cell are skipped, so the pattern continues in the next belt cell.
            int x = bx + 4 - std::abs(y - 11) / 2;
            if (x >= 0 && x < C) c.set(x, y, {230, 190, 60});
            if (x + 1 >= 0 && x + 1 < C) c.set(x + 1, y, {180, 140, 40});
        }
    }
    return c.img;
}

eng::Image musical_block(int tone) {
    // One colour for each tone; tone must be 0 to 3, which the caller ensures with a modulo.
    const Rgb cols[4] = {{0, 220, 230}, {40, 210, 70}, {220, 60, 220}, {240, 220, 40}};
    Canvas c(C, C);
    c.box(1, 1, 22, 22, shade(cols[tone], 0.8), 2);
    // A note.
    c.ball(9, 16, 3, 2.5, kInk, false);
    c.rect(11, 6, 12, 16, kInk);
    c.rect(12, 6, 15, 7, kInk);
    c.outline();
    return c.img;
}

eng::Image warp_pad(int pad) {
    const Rgb cols[2] = {{80, 160, 255}, {255, 150, 50}};
    // Pads 0 and 1 are the blue pair, 2 and 3 the orange one, so pads of one colour belong
    // together and the rune tells them apart.
    const Rgb col = cols[pad / 2];
    Canvas c(C, C);
    c.ball(12, 12, 10, 8, shade(col, 0.45), false);
    c.ball(12, 12, 8, 6, shade(col, 0.8), false);
    // One rune per pad: a ring for the first of a pair, a cross for the second.
    if (pad % 2 == 0) {
        for (int k = 0; k < 16; ++k) {
            double a = k * 3.14159 / 8;
            // Sixteen points on an ellipse, flattened to match the pad.
            c.set(int(12 + std::cos(a) * 4), int(12 + std::sin(a) * 3), shade(col, 1.6));
        }
    } else {
        c.line(8, 12, 16, 12, shade(col, 1.6));
        c.line(12, 9, 12, 15, shade(col, 1.6));
    }
    c.outline();
    return c.img;
}

eng::Image bomb_flower(int frame) {
    // The two frames are separate parts of one plant. The foot of the stem lies on the origin (10,
    // 21) that build_table gives the sprite.
    Canvas c(20, 24);
    if (frame == 0) {  // the plant: a stem and two leaves, its foot at (10, 21)
        c.line(10, 10, 10, 21, {60, 150, 60});
        c.ball(6, 17, 4, 2, {70, 170, 70});
        c.ball(14, 16, 4, 2, {70, 170, 70});
    } else {  // the bulb: a bomb with its fuse
        c.ball(10, 8, 5, 5, {56, 56, 72});
        c.set(8, 6, {200, 200, 220});
        c.line(10, 3, 12, 1, {200, 150, 80});
        c.set(12, 0, {255, 200, 60});
    }
    c.outline();
    return c.img;
}

eng::Image skull_flame(int dir, int frame) {
    // dir: 0 down, 1 right, 2 left, 3 up (the skull's facing codes).
    Canvas c(C, C);
    c.box(1, 1, 22, 22, shade(kStone, 0.8), 2);
    // Goes from 0 to 1 over the six frames and heats the eyes and the mouth together.
    const double glow = frame / 5.0;
    // A shift toward the side the skull faces: the head moves by 0.3 of it, or 1.2 px, and the
    // mouth moves further still, which suggests a turned head.
    const double ex = dir == 1 ? 4 : dir == 2 ? -4 : 0, ey = dir == 0 ? 4 : dir == 3 ? -4 : 0;
    c.ball(12 + ex * 0.3, 12 + ey * 0.3, 7, 6.5, kBone);
    auto at = [&](double fx, double fy) {
        // Positions are relative to the shifted head and cut to whole pixels.
        return std::pair<int, int>{int(12 + ex * 0.3 + fx), int(12 + ey * 0.3 + fy)};
    };
    Rgb eye = mix({40, 10, 10}, {255, 200, 60}, glow);
    for (auto [x, y] : {at(-3, -1), at(2, -1)}) c.rect(x, y, x + 1, y + 1, eye);
    // The base offset of 3 keeps the mouth below the eyes: facing down it lands in row 17, facing
    // up in row 12.
    auto [mx, my] = at(ex * 0.6, 3 + ey * 0.4);
    c.rect(mx - 1, my, mx + 1, my + 1, mix(kInk, {255, 120, 30}, glow));
    c.outline();
    return c.img;
}

// A pot bursting: a puff of clay dust that spreads and thins, with shards flying out of it.
eng::Image pot_burst(int frame) {
    Canvas c(C, C);
    const uint32_t s = seed_of(830, frame);
    // The puff grows from a radius of 3 to 11.8 in frame 4.
    const double r = 3 + frame * 2.2;
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            double d = std::hypot(x + 0.5 - 12, y + 0.5 - 13) / r;
            // The dust thins as it spreads: a quarter of the pixels is left out in frame 0 and
            // about four fifths in frame 4.
            if (d >= 1 || noise(s, x, y) < 0.25 + frame * 0.14) continue;
            // Pale toward the rim, with an alpha that falls from 230 to 46 over the five frames.
            c.set(x, y, mix(shade(kClay, 1.25), {236, 214, 180}, d), clamp255(230 * (1 - frame / 5.0)));
        }
    for (int k = 0; k < 6; ++k) {
        // Six shards about 60 degrees apart, each turned by up to one radian. Their distance grows
        // from 2 to 11.6 px, roughly with the puff.
        double a = k * 1.047 + noise(s, k, 9), far = 2 + frame * 2.4;
        int sx = int(12 + std::cos(a) * far), sy = int(13 + std::sin(a) * far * 0.8);
        c.rect(sx, sy, sx + 1, sy, shade(kClay, 0.8));
    }
    return c.img;
}

// A sparkle of the melody: a four-pointed star that shrinks to a dot, white so a tint colours it.
eng::Image music_spark(int frame) {
    Canvas c(8, 8);
    // The arms are 3, 2, 1 and 0 px long in frames 0 to 3; a higher frame would draw no arms, and
    // the caller's modulo rules it out.
    const int arm = 3 - frame;
    for (int k = -arm; k <= arm; ++k) {
        // The arms fade outward, down to 105 at a distance of 3.
        const int a = 255 - std::abs(k) * 50;
        c.set(4 + k, 4, {255, 255, 255}, a);
        c.set(4, 4 + k, {255, 255, 255}, a);
    }
    c.set(4, 4, {255, 255, 255});
    return c.img;
}

eng::Image decoration(int frame) {
    Canvas c(C, C);
    switch (frame) {
        case 0:  // a banner
            c.rect(6, 0, 17, 1, kIron);
            c.box(7, 2, 16, 17, {150, 30, 44}, 1);
            // Alternates between rows 18 and 19 for a ragged hem.
            for (int x = 7; x <= 16; ++x) c.set(x, 18 + (x % 2), {150, 30, 44});
            c.ball(11.5, 9, 2.5, 2.5, {214, 170, 64}, false);
            break;
        case 1:  // hanging chains
            for (int y = 0; y < 18; y += 3) {
                // The two chains are offset by a pixel so that their links don't line up.
                c.rect(7, y, 8, y + 1, kIron);
                c.rect(15, y + 1, 16, y + 2, kIron);
            }
            break;
        case 2:  // a cobweb
            // Five threads fan out from the top-left corner, and the loop below ties them together
            // with slanted threads at 6, 12 and 18 px.
            for (int k = 0; k < 5; ++k) c.line(0, 0, 22 - k * 5, k * 5, {220, 220, 230}, 160);
            for (int r = 6; r < 20; r += 6) c.line(r, 0, 0, r, {220, 220, 230}, 140);
            // Returns before the outline, which would surround the thin see-through threads with
            // ink.
            return c.img;
        default:  // a crack
            c.line(8, 4, 12, 10, kInk);
            c.line(12, 10, 10, 16, kInk);
            c.line(12, 10, 17, 13, kInk);
            return c.img;
    }
    c.outline();
    return c.img;
}

// Which floor type's row a look of the floor catalogue paints.
int row_of_look(int index) {
    static const int floors[] = {sprFloorAlpha, sprFloorBeta,  sprFloorDelta, sprFloorEpsilon,
                                 sprFloorGamma, sprFloorOmega, sprFloorPi,    sprFloorOhm,
                                 sprFloorTau,   sprFloorTheta, sprFloorSigma, sprFloorPortal};
    // Type 5 has no wall sprite of its own because it wears type 4's walls, so the list jumps from
    // 4 to 6. The fifth wall sprite is therefore type 6.
    static const int walls[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};  // sprWallAlpha .. sprWallPortal
    for (int k = 0; k < 12; ++k)
        if (floors[k] == index) return k + 1;
    // The subtraction needs the sprite ids of a group to be consecutive and in the order of the
    // list; a sprite added in between needs an entry as well.
    if (index >= sprWallAlpha && index <= sprWallPortal) return walls[index - sprWallAlpha];
    if (index >= sprCornerAlpha && index <= sprCornerPortal) return walls[index - sprCornerAlpha];
    // Types 5 and 13 are left out, while 14 to 16, which differ from Sigma in their ceilings, have
    // sprites of their own.
    static const int ceilings[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16};  // Alpha .. Avarice
    if (index >= sprCeilingAlpha && index <= sprCeilingAvarice) return ceilings[index - sprCeilingAlpha];
    // Any index outside the three groups falls back to type 1.
    return 1;
}

}  // namespace

// The frame painters set in register_room_sprites call this with a sprite and a frame. Sheets and
// floor looks are handled first, by comparison and by id range; the remaining props go through the
// switch.
eng::Image paint_room_frame(int index, int frame) {
    if (index == sprFloorTiles) return paint_floor_sheet();
    if (index == sprWallTiles) return paint_wall_sheet();
    if (index == sprLookEllipsis) return paint_static_look(frame);
    if ((index >= sprFloorAlpha && index <= sprFloorPortal)) {
        Canvas c(C, C);
        // The single cell is painted at the canvas corner with the frame as its variant.
        paint_floor_cell(c, 0, 0, row_of_look(index), frame);
        return c.img;
    }
    if (index >= sprWallAlpha && index <= sprWallPortal) return paint_wall_look(row_of_look(index), 0);
    // Only the top-left corner is painted, as the placed corners are mirrored by their scales.
    if (index >= sprCornerAlpha && index <= sprCornerPortal) return paint_wall_look(row_of_look(index), 3);
    if (index >= sprCeilingAlpha && index <= sprCeilingAvarice)
        return paint_ceiling(kLooks[row_of_look(index)].ceiling);
    switch (index) {
        case sprWallArcade:
            return paint_arcade_wall(false);
        case sprWallCornerArcade:
            return paint_arcade_wall(true);
        case sprWaterAlpha:
            // The colours are given as deep, light and foam. The three waters differ in these and
            // in their seed.
            return paint_water({{40, 84, 170}, {90, 150, 230}, {200, 230, 255}}, frame, seed_of(900));
        case sprWaterDelta:
            return paint_water({{40, 86, 60}, {84, 140, 90}, {180, 220, 170}}, frame, seed_of(901));
        case sprWaterEpsilon:
            return paint_water({{40, 28, 80}, {96, 72, 160}, {200, 180, 250}}, frame, seed_of(902));
        case sprVoid:
            return paint_pit(frame);
        case sprBloqueador:
            return block(kStone, true);
        case sprBlockMonsterAppears:
            return block_monster(frame);
        case sprBlock:
            return eng::Image(C, C, px({0, 0, 0}));
        case sprAntorcha:
            // The modulo keeps the frame inside the painter's table of four.
            return torch(frame % 4);
        case spr_Antorcha_Luz:
            return torch_glow(frame);
        case sprRocas:
            return rocks(frame);
        case sprSkeletons:
            return bone_pile(frame);
        case sprPinchos:
            return spikes(frame % 4);
        case sprHielo:
            return ice();
        case sprRebotador:
            return bumper();
        case sprBloqueadorLaser:
            return laser_turret();
        case sprBloqueadorRojo:
            return switch_block({220, 50, 50}, frame);
        case sprBloqueadorAzul:
            return switch_block({50, 100, 230}, frame);
        case sprPinchosSuelo:
            return floor_spikes(frame);
        case sprSpikeBlock:
            return spike_block();
        case sprBallBlock:
            return ball_block();
        case sprConveyorBelt:
            return belt(frame);
        case sprMusicalBlock:
            return musical_block(frame % 4);
        case sprWarpBlock:
            return warp_pad(frame % 4);
        case sprPot:
            return pot(frame, false);
        case sprPotMonsterAppears:
            return pot(frame, true);
        case sprBombFlower:
            return bomb_flower(frame);
        case sprSkullFlameDown:
            return skull_flame(0, frame);
        case sprSkullFlameRight:
            return skull_flame(1, frame);
        case sprSkullFlameLeft:
            return skull_flame(2, frame);
        case sprSkullFlameUp:
            return skull_flame(3, frame);
        case sprDecoracion:
            return decoration(frame);
        case sprFxRock:
            return debris(0, frame);
        case sprBones:
            return debris(1, frame);
        case sprPotPiece:
            return debris(2, frame);
        case sprPotBreak:
            return pot_burst(frame);
        case sprMusicSpark:
            return music_spark(frame % 4);
        default:
            break;
    }
    // An index without a painter gets an empty image of its registered size, or a single pixel
    // when the bank doesn't know it.
    const eng::SpriteInfo* s = eng::sprites().get(index);
    return eng::Image(s ? s->width : 1, s ? s->height : 1, 0);
}

}  // namespace game
