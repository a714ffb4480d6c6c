/*
 * Draws shaded pixel art in two stages. The shape calls rasterise into a grid of cells, each
 * holding a colour ramp, a level from 0 to 3, an alpha and a glow flag; resolve then turns the
 * grid into packed colours and can add an outline. Solid shapes replace whatever a cell held, so
 * later calls cover earlier ones, while a glow gives way to solid cells. Lit ellipses and polygons
 * get their level from a shared, dithered light model, which breaks up the edges between levels.
 */
#include "engine/art/painter.hpp"

#include <algorithm>
#include <array>

namespace eng::art {

namespace {
// clang-format off
const uint8_t kPal[kRampCount][4][3] = {
    {{94, 22, 34}, {166, 38, 50}, {222, 72, 72}, {255, 140, 120}},      // Red
    {{122, 48, 20}, {196, 92, 30}, {240, 146, 52}, {255, 204, 120}},    // Orange
    {{132, 96, 16}, {206, 160, 36}, {246, 214, 72}, {255, 246, 170}},   // Yellow
    {{26, 74, 48}, {44, 128, 64}, {92, 186, 74}, {176, 230, 120}},      // Green
    {{60, 110, 20}, {110, 170, 30}, {170, 220, 60}, {220, 250, 140}},   // Lime
    {{18, 72, 80}, {30, 128, 130}, {60, 188, 170}, {150, 240, 210}},    // Teal
    {{30, 44, 110}, {48, 86, 180}, {86, 140, 230}, {160, 200, 255}},    // Blue
    {{20, 22, 56}, {36, 40, 90}, {60, 68, 136}, {100, 110, 180}},       // Navy
    {{52, 24, 84}, {98, 46, 140}, {150, 84, 196}, {206, 150, 240}},     // Purple
    {{110, 30, 80}, {186, 60, 130}, {236, 110, 170}, {255, 180, 210}},  // Pink
    {{60, 34, 24}, {104, 62, 38}, {150, 98, 58}, {198, 146, 96}},       // Brown
    {{126, 70, 52}, {194, 120, 86}, {232, 170, 124}, {255, 214, 176}},  // Skin
    {{110, 100, 86}, {176, 166, 142}, {222, 214, 190}, {250, 246, 230}},// Bone
    {{52, 54, 66}, {92, 96, 110}, {140, 146, 158}, {196, 202, 210}},    // Grey
    {{46, 42, 56}, {76, 70, 88}, {110, 104, 124}, {150, 146, 164}},     // Stone
    {{120, 72, 10}, {196, 134, 24}, {244, 196, 56}, {255, 240, 150}},   // Gold
    {{84, 96, 118}, {140, 156, 176}, {196, 210, 224}, {245, 250, 255}}, // Silver
    {{14, 10, 22}, {28, 22, 40}, {46, 38, 62}, {70, 60, 92}},           // Dark
    {{170, 170, 190}, {210, 210, 225}, {238, 238, 248}, {255, 255, 255}},// White
    {{8, 6, 12}, {20, 16, 26}, {34, 28, 42}, {52, 46, 62}},             // Black
};
// clang-format on
const char* kNames[kRampCount] = {"red",   "orange", "yellow", "green", "lime",  "teal", "blue",
                                  "navy",  "purple", "pink",   "brown", "skin",  "bone", "grey",
                                  "stone", "gold",   "silver", "dark",  "white", "black"};
}  // namespace

// Both arguments are clamped, so a ramp or level out of range gives the nearest valid entry
// instead of reading past the table.
uint32_t shade(Ramp r, int level) {
    int i = std::clamp(int(r), 0, kRampCount - 1), l = std::clamp(level, 0, 3);
    return rgba(kPal[i][l][0], kPal[i][l][1], kPal[i][l][2]);
}

Ramp ramp_by_name(const std::string& name, Ramp fallback) {
    // The position in kNames is the Ramp value, so the names must stay in the same order as the
    // rows of kPal. The match is exact, including case.
    for (int i = 0; i < kRampCount; ++i)
        if (name == kNames[i]) return Ramp(i);
    return fallback;
}

// Takes a point on a unit sphere seen from the front, with y pointing down. With a dither value of
// 0.5 the centre (0, 0) gives l = 0.66 and v = 2.42, so level 2; (-0.45, -0.6) faces the light and
// gives v = 3.24, level 3; (0.6, 0.8) gives v = -0.96, level 0.
int lit_level(double nx, double ny, int x, int y) {
    double nz2 = 1 - nx * nx - ny * ny;
    // Points outside the unit circle, such as the corners of a polygon's box, count as edge-on;
    // the square root of a negative number would be NaN.
    double nz = nz2 > 0 ? std::sqrt(nz2) : 0;
    // light from the upper left, towards the viewer
    double l = -0.45 * nx - 0.6 * ny + 0.66 * nz;
    double v = (l + 0.35) * 2.4 + (dither(x, y) - 0.5) * 0.45;
    return v < 0.55 ? 0 : v < 1.55 ? 1 : v < 2.45 ? 2 : 3;
}

// Overwrites the whole cell without blending. Coordinates off the canvas are ignored, so callers
// need not clip.
void Painter::px(int x, int y, Ramp r, int level, uint8_t alpha, bool glow) {
    if (!in(x, y)) return;
    Mat& m = at(x, y);
    m.ramp = int8_t(r);
    m.level = int8_t(std::clamp(level, 0, 3));
    m.alpha = alpha;
    m.glow = glow;
}
void Painter::ink(int x, int y) {
    if (!in(x, y)) return;
    Mat& m = at(x, y);
    m.ramp = kInk;
    m.level = 0;
    m.alpha = 255;
    m.glow = false;
}
void Painter::clear(int x, int y) {
    if (in(x, y)) at(x, y) = Mat{};
}

void Painter::ellipse(double cx, double cy, double rx, double ry, Ramp r, bool lit, int level) {
    if (rx <= 0 || ry <= 0) return;
    // Only the part on the canvas: a pixel off it would not be painted.
    int x0 = std::max(0, int(std::floor(cx - rx))), x1 = std::min(w_ - 1, int(std::ceil(cx + rx))),
        y0 = std::max(0, int(std::floor(cy - ry))), y1 = std::min(h_ - 1, int(std::ceil(cy + ry)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Tests the pixel's centre, hence the 0.5. With cx = 4 and rx = 2, column 2 gives nx =
            // -0.75 and can be inside, while column 6 gives 1.25 and is dropped.
            double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny > 1) continue;
            px(x, y, r, lit ? lit_level(nx, ny, x, y) : level);
        }
}

// Both corners are inclusive and may come in any order.
void Painter::rect(int x0, int y0, int x1, int y1, Ramp r, bool lit, int level) {
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int l = level;
            if (lit) {
                // Lit rectangles get a bevel rather than the light model. The order of the tests
                // settles the corners: the dark edge beats the light one at top right and bottom
                // left, and the top left corner is set last to stay brightest.
                l = 1;
                if (y == y0 || x == x0) l = 2;
                if (y == y1 || x == x1) l = 0;
                if (y == y0 && x == x0) l = 3;
            }
            px(x, y, r, l);
        }
}

void Painter::line(double x0, double y0, double x1, double y1, Ramp r, int level, double thick) {
    double dx = x1 - x0, dy = y1 - y0;
    // One step per pixel along the longer axis, plus the end point, leaves no gaps. A length of 3
    // gives n = 4 and t = 0, 1/3, 2/3, 1; a zero-length line still paints one point.
    int n = int(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))) + 1;
    for (int i = 0; i < n; ++i) {
        double t = n > 1 ? double(i) / (n - 1) : 0;
        double x = x0 + dx * t, y = y0 + dy * t;
        if (thick <= 1) {
            px(int(std::floor(x)), int(std::floor(y)), r, level);
        } else {
            // Stamps a square brush at each step. At x = 5, a thickness of 2 covers columns 4 and
            // 5, and 3 covers 4 to 6.
            double h = thick / 2;
            for (int yy = int(std::floor(y - h + 0.5)); yy < int(std::floor(y + h + 0.5)); ++yy)
                for (int xx = int(std::floor(x - h + 0.5)); xx < int(std::floor(x + h + 0.5)); ++xx)
                    px(xx, yy, r, level);
        }
    }
}

void Painter::ink_line(double x0, double y0, double x1, double y1) {
    double dx = x1 - x0, dy = y1 - y0;
    int n = int(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))) + 1;
    for (int i = 0; i < n; ++i) {
        double t = n > 1 ? double(i) / (n - 1) : 0;
        ink(int(std::floor(x0 + dx * t)), int(std::floor(y0 + dy * t)));
    }
}

void Painter::poly(const double* xs, const double* ys, int n, Ramp r, bool lit, int level) {
    double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
    for (int i = 0; i < n; ++i) {
        minx = std::min(minx, xs[i]);
        maxx = std::max(maxx, xs[i]);
        miny = std::min(miny, ys[i]);
        maxy = std::max(maxy, ys[i]);
    }
    // The half sizes are at least 1, so a very thin polygon does not cause a division by zero in
    // the lighting below.
    double cx = (minx + maxx) / 2, cy = (miny + maxy) / 2, rx = std::max(1.0, (maxx - minx) / 2),
           ry = std::max(1.0, (maxy - miny) / 2);
    const int px0 = std::max(0, int(std::floor(minx))), px1 = std::min(w_ - 1, int(std::ceil(maxx)));
    for (int y = std::max(0, int(std::floor(miny))); y <= std::min(h_ - 1, int(std::ceil(maxy))); ++y)
        for (int x = px0; x <= px1; ++x) {
            double px_ = x + 0.5, py_ = y + 0.5;
            bool inside = false;
            // Even-odd rule: each edge crossed to the right of the pixel centre flips the state.
            // The first test skips horizontal edges, so the division is never by zero, and counts
            // a vertex shared by two edges consistently.
            for (int i = 0, j = n - 1; i < n; j = i++)
                if (((ys[i] > py_) != (ys[j] > py_)) &&
                    (px_ < (xs[j] - xs[i]) * (py_ - ys[i]) / (ys[j] - ys[i]) + xs[i]))
                    inside = !inside;
            if (!inside) continue;
            // Lights the polygon as a dome over its bounding box. The factor 0.8 keeps the middle
            // of each side tilted towards the viewer (nz = 0.6) instead of edge-on.
            px(x, y, r, lit ? lit_level((px_ - cx) / rx * 0.8, (py_ - cy) / ry * 0.8, x, y) : level);
        }
}

void Painter::glow(double cx, double cy, double r, Ramp ramp, int level, double strength) {
    const double dither_scale = 0.9;
    for (int y = std::max(0, int(cy - r) - 1); y <= std::min(h_ - 1, int(cy + r) + 1); ++y)
        for (int x = std::max(0, int(cx - r) - 1); x <= std::min(w_ - 1, int(cx + r) + 1); ++x) {
            Mat& m = at(x, y);
            if (m.ramp >= 0 && !m.glow) continue;  // a solid shape keeps its pixel
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, dith = dither(x, y) * dither_scale;
            // The distance by a square root is within a unit or two of the last place of std::hypot's.
            // Where that cannot move the outcome (not at the rim, not at a band's edge) it stands in for
            // it; elsewhere std::hypot decides, so the pixels are the same as with std::hypot everywhere.
            double d = std::sqrt(dx * dx + dy * dy) / r;
            double v = (1 - d) * strength * 4 + dith, band = std::floor(v);
            if (!(r > 0) || std::fabs(d - 1) < 1e-9 || v - band < 1e-9 || v - band > 1 - 1e-9) {
                d = std::hypot(dx, dy) / r;
                v = (1 - d) * strength * 4 + dith;
                band = std::floor(v);
            }
            if (d >= 1) continue;
            // quantised alpha keeps the glow in a few bands, as pixel art does
            const double a = band / 4;
            if (a <= 0) continue;
            // Stronger bands are also lighter. With level 1, strength 1, d = 0.5 and a dither
            // value of 0.5, v is 2.45, so a = 0.5, the level becomes 2 and the alpha 127.
            int lv = std::min(3, level + int(a * 2));
            uint8_t al = uint8_t(std::clamp(a, 0.0, 1.0) * 255);
            // Overlapping glows keep the stronger alpha and do not add up.
            if (m.ramp >= 0 && m.alpha >= al) continue;
            px(x, y, ramp, lv, al, true);
        }
}

void Painter::mirror_x() {
    // Copies the left half over the right, replacing what was there; with an odd width the middle
    // column stays. Whole cells are copied, so the shading is mirrored too, and anything painted
    // afterwards is not.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_ / 2; ++x) at(w_ - 1 - x, y) = at(x, y);
}

void Painter::resolve(Image& out, bool outline) const {
    // Every ramp's shades without alpha, looked up once.
    static const std::array<uint32_t, size_t(kRampCount)* 4> colours = [] {
        std::array<uint32_t, size_t(kRampCount) * 4> t{};
        // The alpha byte is cleared here so that each cell's own alpha can be combined in with a
        // plain OR.
        for (int r = 0; r < kRampCount; ++r)
            for (int l = 0; l < 4; ++l) t[size_t(r * 4 + l)] = shade(Ramp(r), l) & 0xFFFFFFu;
        return t;
    }();
    out.resize(w_, h_, 0);
    const size_t n = m_.size();
    uint32_t* o = out.px.data();
    // Unpainted cells are not written here and keep what resize left in them.
    for (size_t i = 0; i < n; ++i) {
        const Mat& m = m_[i];
        if (m.ramp == kInk) {
            o[i] = kOutline;
        } else if (m.ramp >= 0) {
            const int r = std::min(int(m.ramp), kRampCount - 1), l = std::clamp(int(m.level), 0, 3);
            o[i] = colours[size_t(r * 4 + l)] | (uint32_t(m.alpha) << 24);
        }
    }
    if (!outline) return;
    // The outline goes around the solid shapes: neither ink nor light.
    std::vector<uint8_t> solid(n);
    // Built from the cells, not from the output, so outline pixels never grow an outline of their
    // own.
    for (size_t i = 0; i < n; ++i) solid[i] = m_[i].ramp >= 0 && m_[i].ramp != kInk && !m_[i].glow;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const size_t i = size_t(y) * size_t(w_) + size_t(x);
            const Mat& m = m_[i];
            // Only empty cells and weaker glow can become outline. The glow alphas come in steps
            // of 63, 127, 191 and 255, so just the strongest band stays visible against a shape.
            if (m.ramp >= 0 && (!m.glow || m.alpha > 200)) continue;
            // Only the four direct neighbours count, not diagonals. The bounds tests also stop i +
            // 1 and i - 1 from wrapping into the next or previous row.
            if ((x + 1 < w_ && solid[i + 1]) || (x > 0 && solid[i - 1]) ||
                (y + 1 < h_ && solid[i + size_t(w_)]) || (y > 0 && solid[i - size_t(w_)]))
                o[i] = kOutline;
        }
}

}  // namespace eng::art
