// The painter's canvas: each pixel holds a material (a palette ramp and a shade) until the picture is
// resolved into colours, so that lighting and the outline are worked out on shapes rather than colours.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/art/art.hpp"

namespace eng::art {

struct Mat {
    int8_t ramp = -1;  // -1 empty; kInk = the outline colour
    int8_t level = 0;
    uint8_t alpha = 255;
    bool glow = false;  // no outline around it (light, sparks, smoke)
};
constexpr int8_t kInk = 100;

class Painter {
public:
    Painter(int w, int h) : w_(w), h_(h), m_(size_t(w) * size_t(h)) {}
    int w() const { return w_; }
    int h() const { return h_; }
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Mat& at(int x, int y) { return m_[size_t(y) * size_t(w_) + size_t(x)]; }
    const Mat& at(int x, int y) const { return m_[size_t(y) * size_t(w_) + size_t(x)]; }
    bool filled(int x, int y) const { return in(x, y) && at(x, y).ramp >= 0; }

    void px(int x, int y, Ramp r, int level, uint8_t alpha = 255, bool glow = false);
    void ink(int x, int y);
    void clear(int x, int y);
    // Filled shapes; `lit` shades them as lit from the top left, otherwise the flat level is used.
    void ellipse(double cx, double cy, double rx, double ry, Ramp r, bool lit = true, int level = 1);
    void rect(int x0, int y0, int x1, int y1, Ramp r, bool lit = true, int level = 1);  // inclusive
    void line(double x0, double y0, double x1, double y1, Ramp r, int level, double thick = 1);
    void ink_line(double x0, double y0, double x1, double y1);
    void poly(const double* xs, const double* ys, int n, Ramp r, bool lit = true, int level = 1);
    // A soft light: alpha falls from the centre; no outline.
    void glow(double cx, double cy, double r, Ramp ramp, int level, double strength = 1);
    void mirror_x();  // left half copied onto the right

    // Resolves materials to colours with an outline around every solid shape.
    void resolve(Image& out, bool outline) const;

private:
    int w_, h_;
    std::vector<Mat> m_;
};

// Ordered-dither threshold in [0, 1) for a pixel.
inline double dither(int x, int y) {
    static const int b[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (b[y & 3][x & 3] + 0.5) / 16.0;
}

// Light level (0..3) of a sphere-like surface at normalised position (nx, ny), dithered between levels.
int lit_level(double nx, double ny, int x, int y);

}  // namespace eng::art
