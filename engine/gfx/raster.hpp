// The software rasteriser behind the draw API: blending, spans, convex polygons, ellipses and textured
// quads, each into a Target (a picture plus the mapping from drawing coordinates to its pixels).
// A pixel is covered when its centre lies inside the shape (right and bottom edges exclusive).
#pragma once
#include <cstdint>

#include "engine/gfx/image.hpp"

namespace eng {

enum class BlendMode { Normal, Add, Subtract };

struct Target {
    Image* img = nullptr;
    // pixel = (p - origin) * scale
    double ox = 0, oy = 0, sx = 1, sy = 1;
    double px(double x) const { return (x - ox) * sx; }
    double py(double y) const { return (y - oy) * sy; }
    bool ok() const { return img && !img->px.empty(); }
};

// A colour with alpha as four channels 0..255 (real-valued so that gradients interpolate).
struct RGBAf {
    float r = 255, g = 255, b = 255, a = 255;
};
inline RGBAf rgbaf(int colour, double alpha) {
    return {float(colour & 255), float((colour >> 8) & 255), float((colour >> 16) & 255),
            float(alpha < 0   ? 0
                  : alpha > 1 ? 255
                              : alpha * 255)};
}

// floor(x / 255), exact for 0 <= x <= 255 * 255 (every product of two channels;
// tests/engine/raster_test.cpp).
inline unsigned div255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Blends one source pixel (straight alpha) into d.
inline void blend_px(uint32_t& d, int r, int g, int b, int a, BlendMode m) {
    if (a <= 0) return;
    if (a > 255) a = 255;
    int dr = int(d & 255), dg = int((d >> 8) & 255), db = int((d >> 16) & 255), da = int(d >> 24);
    switch (m) {
        case BlendMode::Normal: {
            if (a == 255) {
                d = uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | 0xFF000000u;
                return;
            }
            if (da == 255) {
                // Over an opaque pixel the general rule below is (s * a + d * (255 - a)) / 255, rounded
                // down, and the pixel stays opaque: the same result without a division.
                const unsigned ua = unsigned(a), ia = 255u - ua;
                d = div255(unsigned(r) * ua + unsigned(dr) * ia) |
                    (div255(unsigned(g) * ua + unsigned(dg) * ia) << 8) |
                    (div255(unsigned(b) * ua + unsigned(db) * ia) << 16) | 0xFF000000u;
                return;
            }
            // "over" with straight alpha: keeps transparent surfaces correct when drawn later.
            int oa = a * 255 + da * (255 - a);  // scaled by 255
            if (oa <= 0) return;
            int wd = da * (255 - a);
            dr = (r * a * 255 + dr * wd) / oa;
            dg = (g * a * 255 + dg * wd) / oa;
            db = (b * a * 255 + db * wd) / oa;
            da = (oa + 127) / 255;
            break;
        }
        case BlendMode::Add: {
            if (da == 0) {  // adding light to nothing: the light itself
                dr = r;
                dg = g;
                db = b;
                da = a;
                break;
            }
            dr += int(div255(unsigned(r * a)));
            dg += int(div255(unsigned(g * a)));
            db += int(div255(unsigned(b * a)));
            if (dr > 255) dr = 255;
            if (dg > 255) dg = 255;
            if (db > 255) db = 255;
            da = da + int(div255(unsigned(a * (255 - da))));
            break;
        }
        case BlendMode::Subtract: {
            // destination x (1 - source), weighted by the source's alpha
            dr = int(unsigned(dr) * unsigned(65025 - r * a) / 65025u);
            dg = int(unsigned(dg) * unsigned(65025 - g * a) / 65025u);
            db = int(unsigned(db) * unsigned(65025 - b * a) / 65025u);
            break;
        }
    }
    d = uint32_t(dr) | (uint32_t(dg) << 8) | (uint32_t(db) << 16) | (uint32_t(da) << 24);
}

// Rasteriser entry points; every coordinate is in the target's drawing coordinates.
namespace raster {

// Axis-aligned rectangle [x1, x2) x [y1, y2), flat colour.
void fill_rect(const Target& t, double x1, double y1, double x2, double y2, RGBAf c, BlendMode m);
// Axis-aligned rectangle with a colour per corner (top-left, top-right, bottom-right, bottom-left).
void fill_rect4(const Target& t, double x1, double y1, double x2, double y2, const RGBAf c[4], BlendMode m);
// Convex polygon (up to 8 points) with a colour per point; the colour inside follows the first three
// points' plane (exact for triangles and for gradients that run along one direction).
void fill_convex(const Target& t, const double* xs, const double* ys, int n, const RGBAf* cols, BlendMode m);
// Ellipse centred at (cx, cy) with radii rx, ry; outline when thick > 0 (ring of that width inward).
// The colour runs from c_centre at the centre to c_edge at the rim.
void fill_ellipse(const Target& t, double cx, double cy, double rx, double ry, double thick, RGBAf c_centre,
                  RGBAf c_edge, BlendMode m);
// Rounded rectangle [x1, x2) x [y1, y2) with corner radii rx, ry; outline ring of `thick` when > 0.
void fill_roundrect(const Target& t, double x1, double y1, double x2, double y2, double rx, double ry,
                    double thick, RGBAf c, BlendMode m);

// A textured quad: the source rectangle (sx, sy, sw, sh) of `src`, placed by the map
//   point = (X, Y) + (u - xo) * xs * (cos, -sin) + (v - yo) * ys * (sin, cos)    (angle in degrees CCW)
// tinted (each channel multiplied by tint/255) or, when `flat` is set, filled with the tint's colour, with
// the given alpha factor.
struct Quad {
    const Image* src = nullptr;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    double x = 0, y = 0, xo = 0, yo = 0, xs = 1, ys = 1, angle = 0;
    int tint = 0xFFFFFF;
    double alpha = 1;
    bool flat = false;
    int flat_colour = 0xFFFFFF;
    // Nonzero when the source rectangle's pixels stay as they are for as long as this stamp holds (the
    // sprite bank's pixel generation): the rasteriser then keeps what it finds in them, the runs of
    // clear, opaque and partly clear texels of each row and, for a large source drawn again with the same
    // tint and alpha, the source with the tint and alpha applied (a prepared layer).
    uint64_t keep = 0;
};
void draw_quad(const Target& t, const Quad& q, BlendMode m);
// Blends n source pixels over n destination pixels the Normal way (as blend_px does each), skipping clear
// stretches and copying opaque ones four pixels at a time.
void blend_over(uint32_t* d, const uint32_t* s, int n);

}  // namespace raster
}  // namespace eng
