#include "engine/gfx/raster.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::raster {

namespace {

// floor and ceiling as ints without a call into the maths library (the same values for |v| < 2^31; a
// picture's coordinates stay far inside that).
inline int floor_i(double v) {
    const int i = int(v);
    return i - (v < double(i));
}
inline int ceil_i(double v) {
    const int i = int(v);
    return i + (v > double(i));
}

// A coordinate on the grid of 2^-20 within +-2^20: sums and differences of a few of them and of pixel
// centres are exact in a double.
inline bool on_grid(double v) {
    if (!(v > -1048576.0 && v < 1048576.0)) return false;
    const double s = v * 1048576.0;
    return s == double(static_cast<long long>(s));
}

inline int first_px(double edge) {
    return ceil_i(edge - 0.5);
}  // first pixel whose centre >= edge
inline int end_px(double edge) {
    return ceil_i(edge - 0.5);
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

namespace {

// ---- what is kept of still sources ----

// A run of texels in one source row: [u0, u1), all opaque or all partly clear (clear texels are in none).
struct Run {
    uint16_t u0, u1;
    bool opaque;
};
struct Spans {
    uint64_t keep = 0;
    std::vector<uint32_t> first;  // per row, the index of its first run; one more at the end
    std::vector<Run> runs;
};
// A source with a tint and an alpha applied, and its runs.
struct Prepared {
    uint64_t keep = 0;
    int tint = 0, aa = 0, flat_colour = 0;
    bool flat = false;
    int uses = 0;
    uint64_t last = 0;
    Image img;
    Spans spans;
};
struct SourceKey {
    const Image* src;
    int sx, sy, sw, sh;
    bool operator==(const SourceKey&) const = default;
};
struct SourceKeyHash {
    size_t operator()(const SourceKey& k) const {
        uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(k.src)) * 0x9E3779B97F4A7C15ull;
        h ^= (uint64_t(uint32_t(k.sx)) << 32 | uint32_t(k.sy)) * 0xC2B2AE3D27D4EB4Full;
        h ^= (uint64_t(uint32_t(k.sw)) << 32 | uint32_t(k.sh)) * 0x165667B19E3779F9ull;
        return size_t(h ^ (h >> 29));
    }
};

// Prepared layers are made for sources of at least this many texels (the view-sized light layers), and
// only the last few are kept.
constexpr int kPreparedMinTexels = 4096;
constexpr size_t kPreparedKept = 8;

void find_runs(const Image& S, int sx, int sy, int sw, int sh, uint64_t keep, Spans& out) {
    out.keep = keep;
    out.first.assign(size_t(sh) + 1, 0);
    out.runs.clear();
    for (int v = 0; v < sh; ++v) {
        out.first[size_t(v)] = uint32_t(out.runs.size());
        const uint32_t* row = S.row(sy + v) + sx;
        int u = 0;
        while (u < sw) {
            const uint32_t a = row[u] >> 24;
            if (a == 0) {
                ++u;
                continue;
            }
            const bool opaque = a == 255;
            int e = u + 1;
            while (e < sw) {
                const uint32_t b = row[e] >> 24;
                if (b == 0 || (b == 255) != opaque) break;
                ++e;
            }
            out.runs.push_back({uint16_t(u), uint16_t(e), opaque});
            u = e;
        }
    }
    out.first[size_t(sh)] = uint32_t(out.runs.size());
}

const Spans& spans_of(const Image& S, const Quad& q) {
    static thread_local std::unordered_map<SourceKey, Spans, SourceKeyHash> kept;
    Spans& sp = kept[SourceKey{&S, q.sx, q.sy, q.sw, q.sh}];
    if (sp.keep != q.keep) find_runs(S, q.sx, q.sy, q.sw, q.sh, q.keep, sp);
    return sp;
}

// The prepared layer of a large still source drawn with a tint or an alpha, made on its second use in a
// row with the same tint and alpha (a source whose alpha changes every frame is drawn as it is).
const Prepared* prepared_of(const Image& S, const Quad& q, int aa, bool white) {
    static thread_local std::unordered_map<SourceKey, Prepared, SourceKeyHash> kept;
    static thread_local uint64_t clock = 0;
    const SourceKey key{&S, q.sx, q.sy, q.sw, q.sh};
    auto it = kept.find(key);
    if (it == kept.end()) {
        if (kept.size() >= kPreparedKept) {
            auto oldest = kept.begin();
            for (auto j = kept.begin(); j != kept.end(); ++j)
                if (j->second.last < oldest->second.last) oldest = j;
            kept.erase(oldest);
        }
        it = kept.emplace(key, Prepared{}).first;
    }
    Prepared& p = it->second;
    p.last = ++clock;
    const int tint = q.tint & 0xFFFFFF, fc = q.flat_colour & 0xFFFFFF;
    if (p.keep != q.keep || p.tint != tint || p.aa != aa || p.flat != q.flat ||
        (q.flat && p.flat_colour != fc)) {
        p.keep = q.keep;
        p.tint = tint;
        p.aa = aa;
        p.flat = q.flat;
        p.flat_colour = fc;
        p.uses = 0;
        p.img = Image();
    }
    if (++p.uses < 2) return nullptr;
    if (p.img.empty()) {
        // Each texel as draw_quad's plain path would blend it: alpha scaled, colour tinted or flat.
        const unsigned tr = unsigned(tint & 255), tg = unsigned((tint >> 8) & 255),
                       tb = unsigned((tint >> 16) & 255);
        const uint32_t flat_rgb = uint32_t(fc);
        p.img.resize(q.sw, q.sh, 0);
        for (int v = 0; v < q.sh; ++v) {
            const uint32_t* srow = S.row(q.sy + v) + q.sx;
            uint32_t* prow = p.img.row(v);
            for (int u = 0; u < q.sw; ++u) {
                const uint32_t s = srow[u];
                const uint32_t a = ((s >> 24) * unsigned(aa)) >> 8;
                if (a == 0) continue;
                uint32_t rgb;
                if (q.flat)
                    rgb = flat_rgb;
                else if (white)
                    rgb = s & 0xFFFFFFu;
                else
                    rgb = ((s & 255) * tr / 255) | ((((s >> 8) & 255) * tg / 255) << 8) |
                          ((((s >> 16) & 255) * tb / 255) << 16);
                prow[u] = rgb | (a << 24);
            }
        }
        find_runs(p.img, 0, 0, q.sw, q.sh, q.keep, p.spans);
    }
    return &p;
}

// Blends n source pixels (straight alpha, any alpha) over n destination pixels the Normal way.
inline void blend_run(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
#if defined(__SSE2__)
    // Four at a time where all four destination pixels are opaque: (s * a + d * (255 - a)) / 255 per
    // channel in 16-bit lanes, rounded down exactly as blend_px does.
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i sa = _mm_and_si128(sv, opaque);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) continue;  // all four clear
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, opaque)) == 0xFFFF) {        // all four opaque
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
            continue;
        }
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(dv, opaque), opaque)) != 0xFFFF) {
            for (int k = 0; k < 4; ++k) {
                const uint32_t p = s[i + k];
                blend_px(d[i + k], int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255), int(p >> 24),
                         BlendMode::Normal);
            }
            continue;
        }
        auto half = [&](__m128i s16, __m128i d16) {
            // alpha of each pixel into all four of its lanes
            __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
            a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i x =
                _mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(c255, a)));
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        };
        const __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t p = s[i];
        blend_px(d[i], int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255), int(p >> 24),
                 BlendMode::Normal);
    }
}

}  // namespace

void blend_over(uint32_t* d, const uint32_t* s, int n) {
    blend_run(d, s, n);
}

void draw_quad(const Target& t, const Quad& q, BlendMode m) {
    if (!t.ok() || !q.src || q.src->px.empty() || q.sw <= 0 || q.sh <= 0 || q.xs == 0 || q.ys == 0) return;
    int aa = q.alpha >= 1 ? 256 : int(std::lround(std::clamp(q.alpha, 0.0, 1.0) * 256));
    if (aa <= 0) return;
    const Image* src = q.src;
    int qsx = q.sx, qsy = q.sy;
    const int tr = q.tint & 255, tg = (q.tint >> 8) & 255, tb = (q.tint >> 16) & 255;
    bool white = (q.tint & 0xFFFFFF) == 0xFFFFFF;
    bool flat = q.flat;
    const Spans* spans = nullptr;
    if (q.keep != 0 && q.sw <= 65535) {
        if ((flat || !white || aa < 256) && q.sw * q.sh >= kPreparedMinTexels) {
            if (const Prepared* p = prepared_of(*q.src, q, aa, white)) {
                // The prepared layer stands for the source: drawn untinted at full alpha.
                src = &p->img;
                qsx = qsy = 0;
                aa = 256;
                white = true;
                flat = false;
                spans = &p->spans;
            }
        }
        if (!spans) spans = &spans_of(*q.src, q);
    }
    const Image& S = *src;
    const int fr = q.flat_colour & 255, fg = (q.flat_colour >> 8) & 255, fb = (q.flat_colour >> 16) & 255;
    auto put = [&](uint32_t& d, uint32_t s) {
        unsigned a = s >> 24;
        if (a == 0) return;
        a = (a * unsigned(aa)) >> 8;
        if (flat) {
            blend_px(d, fr, fg, fb, int(a), m);
        } else if (white) {
            blend_px(d, int(s & 255), int((s >> 8) & 255), int((s >> 16) & 255), int(a), m);
        } else {
            blend_px(d, int((s & 255) * unsigned(tr) / 255u), int(((s >> 8) & 255) * unsigned(tg) / 255u),
                     int(((s >> 16) & 255) * unsigned(tb) / 255u), int(a), m);
        }
    };
    // Drawing-space map: P = (x, y) + (u - xo) * xs * ex + (v - yo) * ys * ey
    double cs = 1, sn = 0;  // cos and sin of 0, exactly
    if (q.angle != 0) {
        double rad = q.angle * 3.14159265358979323846 / 180.0;
        cs = std::cos(rad), sn = std::sin(rad);
        if (std::fabs(sn) < 1e-12) sn = 0, cs = cs > 0 ? 1 : -1;
    }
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
        const bool plain = m == BlendMode::Normal && !flat && white && aa >= 256;
        // One texel per pixel along a row: the row's kept runs between texel columns u0 and u1, the texel of
        // column u landing on pixel u + off; clear texels are skipped, opaque runs at full alpha copied.
        auto walk_runs = [&](uint32_t* drow, int off, const uint32_t* srow, int vi, int u0, int u1) {
            const Run* r = spans->runs.data() + spans->first[size_t(vi)];
            const Run* re = spans->runs.data() + spans->first[size_t(vi) + 1];
            for (; r != re; ++r) {
                const int a = std::max(int(r->u0), u0), b = std::min(int(r->u1), u1);
                if (a >= b) continue;
                if (plain) {
                    if (r->opaque)
                        std::copy(srow + a, srow + b, drow + (a + off));
                    else
                        blend_run(drow + (a + off), srow + a, b - a);
                } else {
                    for (int u = a; u < b; ++u) put(drow[u + off], srow[u]);
                }
            }
        };
        if (spans && kx == 1 && ky == 1 && on_grid(X0) && on_grid(Y0) && on_grid(q.xo) && on_grid(q.yo)) {
            // Unscaled at a place whose arithmetic below is exact: the texel of pixel (px, py) is
            // (px + cu, py + cv), which is what the general mapping finds for each of them.
            const int cu = floor_i(0.5 - X0 + q.xo), cv = floor_i(0.5 - Y0 + q.yo);
            const int x0 = std::max(px0, -cu), x1 = std::min(px1, q.sw - cu);
            const int y0 = std::max(py0, -cv), y1 = std::min(py1, q.sh - cv);
            if (x0 >= x1 || y0 >= y1) return;
            const int u0 = x0 + cu, u1 = x1 + cu;
            for (int py = y0; py < y1; ++py) {
                const int vi = py + cv;
                const uint32_t* srow = S.row(qsy + vi) + qsx;
                walk_runs(t.img->row(py), -cu, srow, vi, u0, u1);
            }
            return;
        }
        static thread_local std::vector<int> ucol;
        ucol.resize(size_t(px1 - px0));
        const double ikx = 1.0 / kx;
        const int ncol = px1 - px0;
        int* ucw = ucol.data();
        for (int i = 0; i < ncol; ++i) ucw[i] = floor_i((px0 + i + 0.5 - X0) * ikx + q.xo);
        // The texel column grows or shrinks steadily along the row, so the columns inside the source are
        // one stretch; the rest are marked -1.
        int ufirst = -1, ulast = -1;
        for (int i = 0; i < ncol; ++i) {
            if (ucw[i] < 0 || ucw[i] >= q.sw) {
                ucw[i] = -1;
            } else {
                if (ufirst < 0) ufirst = px0 + i;
                ulast = px0 + i;
            }
        }
        // The texel columns of ufirst..ulast are consecutive, left to right (one texel per pixel).
        bool stepped = ufirst >= 0;
        if (stepped) {
            int breaks = 0;
            for (int i = ufirst - px0; i < ulast - px0; ++i) breaks += ucw[i + 1] != ucw[i] + 1;
            stepped = breaks == 0;
        }
        if (ufirst < 0) return;
        const int* uc = ucol.data() - px0;
        static thread_local std::vector<uint32_t> texels;
        if (plain && !stepped) texels.resize(size_t(ulast - ufirst + 1));
        if (spans && stepped) {
            // One texel per pixel along the row: walk the row's runs, skipping the clear texels; opaque
            // runs at full alpha are copied.
            const int u0 = uc[ufirst], u1 = uc[ulast] + 1, shift = ufirst - u0;
            const bool unscaled = ky == 1;  // then (y / ky) is y, exactly
            for (int py = py0; py < py1; ++py) {
                double v = (unscaled ? py + 0.5 - Y0 : (py + 0.5 - Y0) / ky) + q.yo;
                int vi = floor_i(v);
                if (vi < 0 || vi >= q.sh) continue;
                const uint32_t* srow = S.row(qsy + vi) + qsx;
                walk_runs(t.img->row(py), shift, srow, vi, u0, u1);
            }
            return;
        }
        for (int py = py0; py < py1; ++py) {
            double v = (py + 0.5 - Y0) / ky + q.yo;
            int vi = floor_i(v);
            if (vi < 0 || vi >= q.sh) continue;
            const uint32_t* srow = S.row(qsy + vi) + qsx;
            uint32_t* drow = t.img->row(py);
            if (plain && stepped) {
                // One texel per pixel (a surface drawn as it is): the row blended in one pass.
                blend_run(drow + ufirst, srow + uc[ufirst], ulast - ufirst + 1);
            } else if (plain) {
                // Scaled: the row's texels gathered (clear where no texel falls), then blended in one pass.
                uint32_t* g = texels.data();
                for (int px = ufirst; px <= ulast; ++px) {
                    const int ui = uc[px];
                    *g++ = ui < 0 ? 0u : srow[ui];
                }
                blend_run(drow + ufirst, texels.data(), ulast - ufirst + 1);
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
            put(drow[px], S.row(qsy + int(v))[qsx + int(u)]);
        }
    }
}

}  // namespace eng::raster
