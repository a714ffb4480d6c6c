/*
 * Turns simple shapes into 16 x 16 bit masks and paints those masks into a picture of packed
 * pixels. The shape functions return a Mask, callers combine masks with the set operators, and Pic
 * writes colours wherever a mask is set. Writing replaces what was there without blending, so the
 * order of the drawing calls is the layer order. Mask pixels set outside the grid are dropped, so
 * shapes may hang over the border.
 */
#include "items/icon_painter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game::icons {

// The result is not clamped: a t outside 0 to 1 runs past the end colours, and pack limits the
// channels later. With light's default of 0.35 a channel of 100 becomes 154.25, rounded to 154.
Col mix(Col a, Col b, double t) {
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Clamping before the shift keeps a negative or overlarge channel from spilling into its
// neighbours. hex reads red from the high end but red goes lowest here, so hex(0x140c18) packs to
// 0xff180c14.
uint32_t pack(Col c, int alpha) {
    auto cl = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
    return cl(c.r) | (cl(c.g) << 8) | (cl(c.b) << 16) | (cl(alpha) << 24);
}

static Col unpack(uint32_t p) {
    return {int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255)};
}

Mask Mask::shifted(int dx, int dy) const {
    Mask m;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (at(x, y)) m.set(x + dx, y + dy);
    return m;
}

Mask Mask::mirrored_x() const {
    Mask m;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (at(x, y)) m.set(kSize - 1 - x, y);
    return m;
}

// at answers false beyond the grid, so shape pixels in row 0 or column 0 count as edge too.
Mask Mask::edge_top_left() const {
    Mask m;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (at(x, y) && (!at(x - 1, y) || !at(x, y - 1))) m.set(x, y);
    return m;
}

Mask Mask::edge_bottom_right() const {
    Mask m;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (at(x, y) && (!at(x + 1, y) || !at(x, y + 1))) m.set(x, y);
    return m;
}

Mask Mask::grown() const {
    // Pixels are tested on the unchanged source and written to the copy; testing the copy would
    // let fresh pixels spread on in the same pass.
    Mask m = *this;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (at(x, y)) {
                m.set(x - 1, y);
                m.set(x + 1, y);
                m.set(x, y - 1);
                m.set(x, y + 1);
            }
    return m;
}

template <class Inside>
static Mask raster(Inside inside) {
    Mask m;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (inside(x + 0.5, y + 0.5)) m.set(x, y);
    return m;
}

Mask circle(double cx, double cy, double r) {
    return raster([=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
}

Mask ellipse(double cx, double cy, double rx, double ry) {
    return raster([=](double x, double y) {
        double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    });
}

Mask ring(double cx, double cy, double r_out, double r_in) {
    return circle(cx, cy, r_out) - circle(cx, cy, r_in);
}

Mask rect(int x0, int y0, int x1, int y1) {
    Mask m;
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) m.set(x, y);
    return m;
}

Mask round_rect(int x0, int y0, int x1, int y1) {
    Mask m = rect(x0, y0, x1, y1);
    m.set(x0, y0, false);
    m.set(x1, y0, false);
    m.set(x0, y1, false);
    m.set(x1, y1, false);
    return m;
}

Mask poly(std::initializer_list<std::pair<double, double>> pts) {
    std::vector<std::pair<double, double>> p(pts);
    return raster([&](double x, double y) {
        bool in = false;
        // j starts at the last point, so the polygon closes itself. For an empty list p.size() - 1
        // wraps around, but the body does not run.
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            auto [xi, yi] = p[i];
            auto [xj, yj] = p[j];
            // Even-odd rule: an edge crossed to the right of the centre flips the answer, so
            // doubly covered areas become holes. The first test skips horizontal edges, which
            // keeps yj - yi from being zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    });
}

Mask line(double x0, double y0, double x1, double y1, double width) {
    double r = width / 2;
    return raster([=](double x, double y) {
        double dx = x1 - x0, dy = y1 - y0;
        double len2 = dx * dx + dy * dy;
        // Clamping t to the segment gives round ends; a zero-length line takes t = 0 and becomes a
        // dot.
        double t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0;
        double px = x0 + t * dx - x, py = y0 + t * dy - y;
        return px * px + py * py <= r * r + 0.25;
    });
}

Mask pixels(std::initializer_list<std::pair<int, int>> pts) {
    Mask m;
    for (auto [x, y] : pts) m.set(x, y);
    return m;
}

namespace {
// 3 x 5 dot glyphs, rows top to bottom, bit 2 = left column.
struct GlyphRows {
    char c;
    uint8_t rows[5];
};
constexpr GlyphRows kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'S', {7, 4, 7, 1, 7}}, {'B', {6, 5, 6, 5, 6}},
    {'H', {5, 5, 7, 5, 5}}, {'W', {5, 5, 5, 7, 5}}, {'D', {6, 5, 5, 5, 6}}, {'F', {7, 4, 6, 4, 4}},
    {'L', {4, 4, 4, 4, 7}}, {'V', {5, 5, 5, 5, 2}}, {'?', {7, 1, 3, 0, 2}}, {'!', {2, 2, 2, 0, 2}},
    {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}}, {'X', {5, 5, 2, 5, 5}}, {'$', {2, 7, 6, 3, 7}},
    {'%', {5, 1, 2, 4, 5}}, {'A', {2, 5, 7, 5, 5}}, {'P', {6, 5, 6, 4, 4}}, {'C', {7, 4, 4, 4, 7}},
    {'E', {7, 4, 6, 4, 7}}, {'K', {5, 5, 6, 5, 5}}, {'U', {5, 5, 5, 5, 7}}, {'R', {6, 5, 6, 5, 5}},
};
}  // namespace

Mask glyph(char c, int x, int y, int scale) {
    Mask m;
    for (const GlyphRows& g : kGlyphs) {
        if (g.c != c) continue;
        // A character that is not in the table leaves the mask empty. The shift runs from bit 2
        // down, so a row of 5 sets columns 0 and 2.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g.rows[row] & (4 >> col))
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx) m.set(x + col * scale + sx, y + row * scale + sy);
    }
    return m;
}

Mask numeral(int n, int x_right, int y) {
    // Four dots tall: "I" is a bar, "V" a 3-wide V.
    static const char* const forms[] = {"", "I", "II", "III", "IV", "V", "VI"};
    const char* f = forms[std::clamp(n, 0, 6)];
    int width = 0;
    // Each letter counts its width plus one gap column, and the last gap comes off below. "IV"
    // gives 2 + 4 - 1 = 5, so x starts at x_right - 4 and the V ends on x_right.
    for (const char* c = f; *c; ++c) width += (*c == 'I' ? 1 : 3) + 1;
    width -= 1;
    int x = x_right - width + 1;
    Mask m;
    for (const char* c = f; *c; ++c) {
        if (*c == 'I') {
            m |= rect(x, y, x, y + 3);
            x += 2;
        } else {
            m |= rect(x, y, x, y + 2) | rect(x + 2, y, x + 2, y + 2) | pixels({{x + 1, y + 3}});
            x += 4;
        }
    }
    return m;
}

void Pic::clear() {
    std::fill(std::begin(px_), std::end(px_), 0u);
}

void Pic::fill(const Mask& m, Col base) {
    Mask hi = m.edge_top_left(), lo = m.edge_bottom_right();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (!m.at(x, y)) continue;
            Col c = base;
            // A pixel on both edges keeps the base colour, such as a one-pixel-wide stroke or the
            // top-right corner of a rectangle.
            bool h = hi.at(x, y), l = lo.at(x, y);
            if (h && !l) c = light(base);
            if (l && !h) c = dark(base, 0.3);
            px_[y * kSize + x] = pack(c);
        }
}

void Pic::flat(const Mask& m, Col c, int alpha) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (m.at(x, y)) px_[y * kSize + x] = pack(c, alpha);
}

void Pic::dot(int x, int y, Col c, int alpha) {
    if (x >= 0 && y >= 0 && x < kSize && y < kSize) px_[y * kSize + x] = pack(c, alpha);
}

void Pic::stamp(const Mask& m, Col c, Col rim) {
    flat(m.grown() - m, rim);
    flat(m, c);
}

bool Pic::opaque(int x, int y) const {
    return x >= 0 && y >= 0 && x < kSize && y < kSize && (px_[y * kSize + x] >> 24) > 0;
}

Mask Pic::coverage() const {
    Mask m;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (opaque(x, y)) m.set(x, y);
    return m;
}

void Pic::outline() {
    // The outline goes into a copy because opaque reads px_: written in place, each new outline
    // pixel would count as a neighbour and the outline would spread.
    uint32_t out[kSize * kSize];
    std::copy(std::begin(px_), std::end(px_), out);
    const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (opaque(x, y)) continue;
            // The darkest opaque neighbour gives the outline its hue.
            int best = -1, best_sum = 1 << 30;
            for (int k = 0; k < 4; ++k) {
                int nx = x + dx[k], ny = y + dy[k];
                if (!opaque(nx, ny)) continue;
                Col c = unpack(px_[ny * kSize + nx]);
                int sum = c.r + c.g + c.b;
                if (sum < best_sum) {
                    best_sum = sum;
                    best = ny * kSize + nx;
                }
            }
            // A white neighbour gives (86, 80, 89). The outline is fully opaque even beside a
            // translucent pixel.
            if (best >= 0) out[y * kSize + x] = pack(mix(unpack(px_[best]), hex(0x140c18), 0.72));
        }
    std::copy(std::begin(out), std::end(out), px_);
}

}  // namespace game::icons
