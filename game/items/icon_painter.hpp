// A small pixel painter for the 16 x 16 item icons: shapes as pixel masks, filled with a lit material (a
// highlight on the upper-left edges, a shadow on the lower-right ones), then one coloured outline around
// the whole picture. Pixels are RGBA with red in the low byte (the engine's Image order).
#pragma once
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace game::icons {

constexpr int kSize = 16;

struct Col {
    int r = 0, g = 0, b = 0;
};
constexpr Col hex(uint32_t v) {
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
}
Col mix(Col a, Col b, double t);
inline Col light(Col c, double t = 0.35) {
    return mix(c, {255, 255, 255}, t);
}
inline Col dark(Col c, double t = 0.35) {
    return mix(c, {0, 0, 0}, t);
}

// Which pixels a shape covers; a pixel is inside when its centre is.
class Mask {
public:
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < kSize && y < kSize && bits_[idx(x, y)]; }
    void set(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) bits_[idx(x, y)] = on;
    }
    bool empty() const { return bits_.none(); }
    Mask operator|(const Mask& o) const { return Mask(bits_ | o.bits_); }
    Mask operator&(const Mask& o) const { return Mask(bits_ & o.bits_); }
    Mask operator-(const Mask& o) const { return Mask(bits_ & ~o.bits_); }
    Mask& operator|=(const Mask& o) {
        bits_ |= o.bits_;
        return *this;
    }
    Mask& operator-=(const Mask& o) {
        bits_ &= ~o.bits_;
        return *this;
    }
    Mask shifted(int dx, int dy) const;
    Mask mirrored_x() const;  // flipped left to right about the icon's middle
    // The mask's pixels that touch its outside on the given side.
    Mask edge_top_left() const;
    Mask edge_bottom_right() const;
    Mask grown() const;  // one pixel wider on every side (4-neighbourhood)

    Mask() = default;

private:
    explicit Mask(std::bitset<kSize * kSize> b) : bits_(b) {}
    static int idx(int x, int y) { return y * kSize + x; }
    std::bitset<kSize * kSize> bits_;
};

// Shapes, in pixel coordinates (the icon's middle is (8, 8)).
Mask circle(double cx, double cy, double r);
Mask ellipse(double cx, double cy, double rx, double ry);
Mask ring(double cx, double cy, double r_out, double r_in);
Mask rect(int x0, int y0, int x1, int y1);        // corners inclusive
Mask round_rect(int x0, int y0, int x1, int y1);  // corners cut by one pixel
Mask poly(std::initializer_list<std::pair<double, double>> pts);
Mask line(double x0, double y0, double x1, double y1, double width = 1.0);
Mask pixels(std::initializer_list<std::pair<int, int>> pts);
// A 3 x 5 glyph (digits, a few capitals and signs) with its top-left at (x, y), `scale` pixels per dot.
Mask glyph(char c, int x, int y, int scale = 1);
// Roman numerals I to VI, 3 pixels tall, right-aligned to x_right with their top at y.
Mask numeral(int n, int x_right, int y);

class Pic {
public:
    Pic() { clear(); }
    void clear();
    // A lit fill: highlight on pixels open to the upper left, shadow on those open to the lower right.
    void fill(const Mask& m, Col base);
    void flat(const Mask& m, Col c, int alpha = 255);
    void dot(int x, int y, Col c, int alpha = 255);
    // A shape over what is drawn, with a one-pixel dark rim of its own (badges, glyphs on busy shapes).
    void stamp(const Mask& m, Col c, Col rim);
    // The coloured outline around every opaque pixel; run once, last.
    void outline();
    bool opaque(int x, int y) const;
    Mask coverage() const;
    uint32_t at(int x, int y) const { return px_[y * kSize + x]; }
    const uint32_t* data() const { return px_; }

private:
    uint32_t px_[kSize * kSize];
};

uint32_t pack(Col c, int alpha = 255);

}  // namespace game::icons
