#include "engine/gfx/raster.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::raster {

namespace {

inline int first_px(double edge) {
    return int(std::ceil(edge - 0.5));
}  // first pixel whose centre >= edge
inline int end_px(double edge) {
    return int(std::ceil(edge - 0.5));
}  // one past the last centre < edge

inline void span(uint32_t* row, int x0, int x1, int r, int g, int b, int a, BlendMode m) {
    if (a <= 0) return;
    if (m == BlendMode::Normal && a >= 255) {
        uint32_t v = uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | 0xFF000000u;
        std::fill(row + x0, row + x1, v);
        return;
    }
    for (int x = x0; x < x1; ++x) blend_px(row[x], r, g, b, a, m);
}

inline int ch(float v) {
    return v <= 0 ? 0 : v >= 255 ? 255 : int(v + 0.5f);
}

}  // namespace

void fill_rect(const Target& t, double x1, double y1, double x2, double y2, RGBAf c, BlendMode m) {
    if (!t.ok()) return;
    double X1 = t.px(x1), X2 = t.px(x2), Y1 = t.py(y1), Y2 = t.py(y2);
    if (X1 > X2) std::swap(X1, X2);
    if (Y1 > Y2) std::swap(Y1, Y2);
    int px0 = std::max(0, first_px(X1)), px1 = std::min(t.img->w, end_px(X2));
    int py0 = std::max(0, first_px(Y1)), py1 = std::min(t.img->h, end_px(Y2));
    if (px0 >= px1 || py0 >= py1) return;
    int r = ch(c.r), g = ch(c.g), b = ch(c.b), a = ch(c.a);
    for (int y = py0; y < py1; ++y) span(t.img->row(y), px0, px1, r, g, b, a, m);
}

void fill_rect4(const Target& t, double x1, double y1, double x2, double y2, const RGBAf c[4], BlendMode m) {
    if (!t.ok()) return;
    double X1 = t.px(x1), X2 = t.px(x2), Y1 = t.py(y1), Y2 = t.py(y2);
    if (X2 <= X1 || Y2 <= Y1) return;
    int px0 = std::max(0, first_px(X1)), px1 = std::min(t.img->w, end_px(X2));
    int py0 = std::max(0, first_px(Y1)), py1 = std::min(t.img->h, end_px(Y2));
    double W = X2 - X1, H = Y2 - Y1;
    for (int y = py0; y < py1; ++y) {
        float v = float(std::clamp((y + 0.5 - Y1) / H, 0.0, 1.0));
        RGBAf l{c[0].r + (c[3].r - c[0].r) * v, c[0].g + (c[3].g - c[0].g) * v,
                c[0].b + (c[3].b - c[0].b) * v, c[0].a + (c[3].a - c[0].a) * v};
        RGBAf rr{c[1].r + (c[2].r - c[1].r) * v, c[1].g + (c[2].g - c[1].g) * v,
                 c[1].b + (c[2].b - c[1].b) * v, c[1].a + (c[2].a - c[1].a) * v};
        uint32_t* row = t.img->row(y);
        for (int x = px0; x < px1; ++x) {
            float u = float(std::clamp((x + 0.5 - X1) / W, 0.0, 1.0));
            blend_px(row[x], ch(l.r + (rr.r - l.r) * u), ch(l.g + (rr.g - l.g) * u),
                     ch(l.b + (rr.b - l.b) * u), ch(l.a + (rr.a - l.a) * u), m);
        }
    }
}

void fill_convex(const Target& t, const double* xs, const double* ys, int n, const RGBAf* cols, BlendMode m) {
    if (!t.ok() || n < 3 || n > 8) return;
    double X[8], Y[8];
    double miny = 1e300, maxy = -1e300;
    for (int i = 0; i < n; ++i) {
        X[i] = t.px(xs[i]);
        Y[i] = t.py(ys[i]);
        miny = std::min(miny, Y[i]);
        maxy = std::max(maxy, Y[i]);
    }
    // Colour plane through the first three points that span an area.
    bool flat = true;
    for (int i = 1; i < n; ++i)
        if (cols[i].r != cols[0].r || cols[i].g != cols[0].g || cols[i].b != cols[0].b ||
            cols[i].a != cols[0].a)
            flat = false;
    double pl[4][3] = {};
    if (!flat) {
        int a = 0, b = 1, c = 2;
        double det = 0;
        for (c = 2; c < n; ++c) {
            det = (X[b] - X[a]) * (Y[c] - Y[a]) - (X[c] - X[a]) * (Y[b] - Y[a]);
            if (std::fabs(det) > 1e-9) break;
        }
        if (c >= n) {
            flat = true;
        } else {
            const float* ca = &cols[a].r;
            const float* cb = &cols[b].r;
            const float* cc = &cols[c].r;
            for (int k = 0; k < 4; ++k) {
                double d1 = cb[k] - ca[k], d2 = cc[k] - ca[k];
                double A = (d1 * (Y[c] - Y[a]) - d2 * (Y[b] - Y[a])) / det;
                double B = (d2 * (X[b] - X[a]) - d1 * (X[c] - X[a])) / det;
                pl[k][0] = A;
                pl[k][1] = B;
                pl[k][2] = ca[k] - A * X[a] - B * Y[a];
            }
        }
    }
    int py0 = std::max(0, first_px(miny)), py1 = std::min(t.img->h, end_px(maxy));
    int r0 = ch(cols[0].r), g0 = ch(cols[0].g), b0 = ch(cols[0].b), a0 = ch(cols[0].a);
    for (int py = py0; py < py1; ++py) {
        double yc = py + 0.5;
        double xl = 1e300, xr = -1e300;
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            double ya = Y[i], yb = Y[j];
            if (ya == yb) continue;
            double lo = std::min(ya, yb), hi = std::max(ya, yb);
            if (yc < lo || yc >= hi) continue;
            double x = X[i] + (yc - ya) * (X[j] - X[i]) / (yb - ya);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (xl >= xr) continue;
        int px0 = std::max(0, first_px(xl)), px1 = std::min(t.img->w, end_px(xr));
        if (px0 >= px1) continue;
        uint32_t* row = t.img->row(py);
        if (flat) {
            span(row, px0, px1, r0, g0, b0, a0, m);
        } else {
            for (int px = px0; px < px1; ++px) {
                double xc = px + 0.5;
                int v[4];
                for (int k = 0; k < 4; ++k) v[k] = ch(float(pl[k][0] * xc + pl[k][1] * yc + pl[k][2]));
                blend_px(row[px], v[0], v[1], v[2], v[3], m);
            }
        }
    }
}

void fill_ellipse(const Target& t, double cx, double cy, double rx, double ry, double thick, RGBAf cc,
                  RGBAf ce, BlendMode m) {
    if (!t.ok() || rx <= 0 || ry <= 0) return;
    double CX = t.px(cx), CY = t.py(cy), RX = rx * t.sx, RY = ry * t.sy;
    double TX = thick * t.sx, TY = thick * t.sy;
    int py0 = std::max(0, first_px(CY - RY)), py1 = std::min(t.img->h, end_px(CY + RY));
    bool grad = cc.r != ce.r || cc.g != ce.g || cc.b != ce.b || cc.a != ce.a;
    double irx = RX - TX, iry = RY - TY;
    bool ring = thick > 0 && irx > 0 && iry > 0;
    for (int py = py0; py < py1; ++py) {
        double dy = (py + 0.5 - CY) / RY;
        double q = 1 - dy * dy;
        if (q <= 0) continue;
        double half = RX * std::sqrt(q);
        int px0 = std::max(0, first_px(CX - half)), px1 = std::min(t.img->w, end_px(CX + half));
        uint32_t* row = t.img->row(py);
        double idy = ring ? (py + 0.5 - CY) / iry : 0;
        double iq = ring ? 1 - idy * idy : 0;
        double ihalf = iq > 0 ? irx * std::sqrt(iq) : -1;
        for (int px = px0; px < px1; ++px) {
            double xc = px + 0.5;
            if (ring && ihalf > 0 && xc > CX - ihalf && xc < CX + ihalf) continue;
            if (!grad) {
                blend_px(row[px], ch(cc.r), ch(cc.g), ch(cc.b), ch(cc.a), m);
            } else {
                double dx = (xc - CX) / RX;
                float f = float(std::min(1.0, std::sqrt(dx * dx + dy * dy)));
                blend_px(row[px], ch(cc.r + (ce.r - cc.r) * f), ch(cc.g + (ce.g - cc.g) * f),
                         ch(cc.b + (ce.b - cc.b) * f), ch(cc.a + (ce.a - cc.a) * f), m);
            }
        }
    }
}

void fill_roundrect(const Target& t, double x1, double y1, double x2, double y2, double rx, double ry,
                    double thick, RGBAf c, BlendMode m) {
    if (!t.ok()) return;
    double X1 = t.px(x1), X2 = t.px(x2), Y1 = t.py(y1), Y2 = t.py(y2);
    if (X1 > X2) std::swap(X1, X2);
    if (Y1 > Y2) std::swap(Y1, Y2);
    double RX = std::min(rx * t.sx, (X2 - X1) / 2), RY = std::min(ry * t.sy, (Y2 - Y1) / 2);
    double T = thick * std::min(t.sx, t.sy);
    int px0 = std::max(0, first_px(X1)), px1 = std::min(t.img->w, end_px(X2));
    int py0 = std::max(0, first_px(Y1)), py1 = std::min(t.img->h, end_px(Y2));
    int r = ch(c.r), g = ch(c.g), b = ch(c.b), a = ch(c.a);
    auto inside = [&](double x, double y, double inset) {
        double l = X1 + inset, rr = X2 - inset, tp = Y1 + inset, bt = Y2 - inset;
        if (x < l || x >= rr || y < tp || y >= bt) return false;
        double crx = RX - inset, cry = RY - inset;
        if (crx <= 0 || cry <= 0) return true;
        double qx = x < l + crx ? l + crx - x : x > rr - crx ? x - (rr - crx) : 0;
        double qy = y < tp + cry ? tp + cry - y : y > bt - cry ? y - (bt - cry) : 0;
        return (qx * qx) / (crx * crx) + (qy * qy) / (cry * cry) <= 1;
    };
    for (int py = py0; py < py1; ++py) {
        uint32_t* row = t.img->row(py);
        for (int px = px0; px < px1; ++px) {
            double xc = px + 0.5, yc = py + 0.5;
            if (!inside(xc, yc, 0)) continue;
            if (T > 0 && inside(xc, yc, T)) continue;
            blend_px(row[px], r, g, b, a, m);
        }
    }
}

void draw_quad(const Target& t, const Quad& q, BlendMode m) {
    if (!t.ok() || !q.src || q.src->px.empty() || q.sw <= 0 || q.sh <= 0 || q.xs == 0 || q.ys == 0) return;
    int aa = int(std::lround(std::clamp(q.alpha, 0.0, 1.0) * 256));
    if (aa <= 0) return;
    const Image& S = *q.src;
    const int tr = q.tint & 255, tg = (q.tint >> 8) & 255, tb = (q.tint >> 16) & 255;
    const bool white = (q.tint & 0xFFFFFF) == 0xFFFFFF;
    const int fr = q.flat_colour & 255, fg = (q.flat_colour >> 8) & 255, fb = (q.flat_colour >> 16) & 255;
    auto put = [&](uint32_t& d, uint32_t s) {
        int a = int(s >> 24);
        if (a == 0) return;
        a = (a * aa) >> 8;
        if (q.flat) {
            blend_px(d, fr, fg, fb, a, m);
        } else if (white) {
            blend_px(d, int(s & 255), int((s >> 8) & 255), int((s >> 16) & 255), a, m);
        } else {
            blend_px(d, int(s & 255) * tr / 255, int((s >> 8) & 255) * tg / 255,
                     int((s >> 16) & 255) * tb / 255, a, m);
        }
    };
    // Drawing-space map: P = (x, y) + (u - xo) * xs * ex + (v - yo) * ys * ey
    double rad = q.angle * 3.14159265358979323846 / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    if (std::fabs(sn) < 1e-12) sn = 0, cs = cs > 0 ? 1 : -1;
    // Corners in pixels.
    double cx[4], cy[4];
    const double us[4] = {0, double(q.sw), double(q.sw), 0}, vs[4] = {0, 0, double(q.sh), double(q.sh)};
    for (int k = 0; k < 4; ++k) {
        double lx = (us[k] - q.xo) * q.xs, ly = (vs[k] - q.yo) * q.ys;
        double wx = q.x + lx * cs + ly * sn, wy = q.y - lx * sn + ly * cs;
        cx[k] = t.px(wx);
        cy[k] = t.py(wy);
    }
    double minx = std::min({cx[0], cx[1], cx[2], cx[3]}), maxx = std::max({cx[0], cx[1], cx[2], cx[3]});
    double miny = std::min({cy[0], cy[1], cy[2], cy[3]}), maxy = std::max({cy[0], cy[1], cy[2], cy[3]});
    int px0 = std::max(0, first_px(minx)), px1 = std::min(t.img->w, end_px(maxx));
    int py0 = std::max(0, first_px(miny)), py1 = std::min(t.img->h, end_px(maxy));
    if (px0 >= px1 || py0 >= py1) return;

    if (sn == 0) {
        // Axis-aligned: texel column depends on the pixel column only, texel row on the pixel row only.
        double kx = cs * q.xs * t.sx, ky = cs * q.ys * t.sy;  // pixels per texel
        double X0 = t.px(q.x), Y0 = t.py(q.y);
        static thread_local std::vector<int> ucol;
        ucol.resize(size_t(px1 - px0));
        int ufirst = -1, ulast = -1;
        const double ikx = 1.0 / kx;
        for (int px = px0; px < px1; ++px) {
            double u = (px + 0.5 - X0) * ikx + q.xo;
            int ui = int(std::floor(u));
            if (ui < 0 || ui >= q.sw) ui = -1;
            ucol[size_t(px - px0)] = ui;
            if (ui >= 0) {
                if (ufirst < 0) ufirst = px;
                ulast = px;
            }
        }
        if (ufirst < 0) return;
        const bool opaque_copy = m == BlendMode::Normal && !q.flat && white && aa >= 256;
        for (int py = py0; py < py1; ++py) {
            double v = (py + 0.5 - Y0) / ky + q.yo;
            int vi = int(std::floor(v));
            if (vi < 0 || vi >= q.sh) continue;
            const uint32_t* srow = S.row(q.sy + vi) + q.sx;
            uint32_t* drow = t.img->row(py);
            const int* uc = ucol.data() - px0;
            if (opaque_copy) {
                for (int px = ufirst; px <= ulast; ++px) {
                    int ui = uc[px];
                    if (ui < 0) continue;
                    uint32_t sp = srow[ui];
                    uint32_t a = sp >> 24;
                    if (a == 255) {
                        drow[px] = sp;
                    } else if (a != 0) {
                        blend_px(drow[px], int(sp & 255), int((sp >> 8) & 255), int((sp >> 16) & 255), int(a),
                                 m);
                    }
                }
            } else {
                for (int px = ufirst; px <= ulast; ++px) {
                    int ui = uc[px];
                    if (ui >= 0) put(drow[px], srow[ui]);
                }
            }
        }
        return;
    }
    // Rotated: invert the map per pixel.
    // Texel coordinates are affine in the pixel position: step them along each row.
    const double ixs = 1.0 / q.xs, iys = 1.0 / q.ys, isx = 1.0 / t.sx;
    const double du = cs * isx * ixs, dv = sn * isx * iys;
    for (int py = py0; py < py1; ++py) {
        uint32_t* drow = t.img->row(py);
        double wy = (py + 0.5) / t.sy + t.oy - q.y;
        double wx = (px0 + 0.5) * isx + t.ox - q.x;
        double u = (wx * cs - wy * sn) * ixs + q.xo, v = (wx * sn + wy * cs) * iys + q.yo;
        for (int px = px0; px < px1; ++px, u += du, v += dv) {
            if (u < 0 || v < 0 || u >= q.sw || v >= q.sh) continue;
            put(drow[px], S.row(q.sy + int(v))[q.sx + int(u)]);
        }
    }
}

}  // namespace eng::raster
