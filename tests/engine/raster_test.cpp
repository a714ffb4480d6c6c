// The rasteriser's fast paths against its plain ones: the blend without division over opaque pixels, and a
// still source's kept runs and prepared layers, which must leave the same pixels as drawing the source
// afresh (no stamp) for every tint, alpha, scale, mirror and clipping.
#include "engine/gfx/raster.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace eng;

TEST(Raster, DivisionFreeBlendEqualsTheGeneralRuleOverOpaquePixels) {
    for (unsigned x = 0; x <= 255 * 255; ++x) ASSERT_EQ(div255(x), x / 255) << x;
    // The general "over" rule, written out with its divisions, for an opaque destination.
    for (int a = 1; a < 255; a += 3)
        for (int s = 0; s < 256; s += 5)
            for (int d = 0; d < 256; d += 7) {
                uint32_t px = rgba(d, 255 - d, d / 2);
                blend_px(px, s, 255 - s, s / 3, a, BlendMode::Normal);
                const int oa = a * 255 + 255 * (255 - a), wd = 255 * (255 - a);
                const uint32_t want =
                    rgba((s * a * 255 + d * wd) / oa, ((255 - s) * a * 255 + (255 - d) * wd) / oa,
                         (s / 3 * a * 255 + d / 2 * wd) / oa, (oa + 127) / 255);
                ASSERT_EQ(px, want) << "a " << a << " s " << s << " d " << d;
            }
}

// A source atlas with clear, opaque and partly clear texels in runs of every length.
Image make_atlas() {
    Image img(96, 80, 0);
    uint32_t seed = 7;
    for (uint32_t& p : img.px) {
        seed = seed * 1103515245u + 12345u;
        const int k = int((seed >> 16) % 10);
        const int a = k < 3 ? 0 : k < 7 ? 255 : int((seed >> 8) % 254) + 1;
        p = rgba(int(seed >> 24), int((seed >> 10) & 255), int((seed >> 3) & 255), a);
    }
    return img;
}

TEST(Raster, KeptRunsAndPreparedLayersDrawTheSamePixelsAsTheSourceAfresh) {
    const Image atlas = make_atlas();
    struct Case {
        int sx, sy, sw, sh;
        double x, y, xs, ys, angle, alpha;
        int tint;
        bool flat;
        BlendMode mode;
        bool clear_dest;  // a destination with clear and partly clear pixels (a surface)
    } cases[] = {
        {3, 5, 32, 32, 10, 12, 1, 1, 0, 1, 0xFFFFFF, false, BlendMode::Normal, false},  // copy and blend
        {3, 5, 32, 32, -9, -7, 1, 1, 0, 1, 0xFFFFFF, false, BlendMode::Normal, false},  // clipped top left
        {3, 5, 32, 32, 50, 40, 1, 1, 0, 1, 0xFFFFFF, false, BlendMode::Normal,
         false},  // clipped bottom right
        {0, 0, 80, 64, 0, 0, 1, 1, 0, 0.6, 0xFFFFFF, false, BlendMode::Normal, false},     // a light layer
        {0, 0, 80, 64, 2, 1, 1, 1, 0, 1, 0xDCDCDC, false, BlendMode::Normal, false},       // a tinted overlay
        {0, 0, 80, 64, 2, 1, 1, 1, 0, 0.5, 0x40A0FF, true, BlendMode::Normal, false},      // flat (fog)
        {0, 0, 80, 64, 4, 3, 1, 1, 0, 0.7, 0x8080FF, false, BlendMode::Add, false},        // added light
        {0, 0, 80, 64, 4, 3, 1, 1, 0, 1, 0xDCDCDC, false, BlendMode::Subtract, false},     // taken away
        {0, 0, 80, 64, 0, 0, 1, 1, 0, 0.6, 0xFFFFFF, false, BlendMode::Normal, true},      // onto a surface
        {8, 9, 24, 20, 30, 20, -1, 1, 0, 1, 0xFFFFFF, false, BlendMode::Normal, false},    // mirrored
        {8, 9, 24, 20, 30, 20, 2, 2, 0, 1, 0xFFFFFF, false, BlendMode::Normal, false},     // scaled
        {8, 9, 24, 20, 30, 20, 1, 1, 90, 0.8, 0xFFFFFF, false, BlendMode::Normal, false},  // turned
        {8, 9, 24, 20, 30.25, 20.75, 1, 1, 0, 1, 0xFFFFFF, false, BlendMode::Normal,
         false},                                                                             // between pixels
        {8, 9, 24, 20, 30.1, 20.3, 1, 1, 0, 1, 0xFFFFFF, false, BlendMode::Normal, false},   // off the grid
        {0, 0, 80, 64, -0.7, 0.1, 1, 1, 0, 0.6, 0xFFFFFF, false, BlendMode::Normal, false},  // a layer off it
    };
    for (const Case& c : cases) {
        Image fresh(64, 48), kept(64, 48);
        for (int i = 0; i < 64 * 48; ++i) {
            const int a = !c.clear_dest ? 255 : i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : 90;
            fresh.px[size_t(i)] = kept.px[size_t(i)] = rgba(i & 255, (i * 7) & 255, (i * 13) & 255, a);
        }
        raster::Quad q;
        q.src = &atlas;
        q.sx = c.sx, q.sy = c.sy, q.sw = c.sw, q.sh = c.sh;
        q.x = c.x, q.y = c.y, q.xs = c.xs, q.ys = c.ys, q.angle = c.angle, q.alpha = c.alpha;
        q.tint = c.tint;
        q.flat = c.flat;
        q.flat_colour = c.tint;
        Target tf, tk;
        tf.img = &fresh;
        tk.img = &kept;
        // Three draws each: the prepared layer is made on the second draw with the same tint and alpha.
        for (int k = 0; k < 3; ++k) {
            raster::draw_quad(tf, q, c.mode);
            raster::Quad qk = q;
            qk.keep = 1;
            raster::draw_quad(tk, qk, c.mode);
            ASSERT_EQ(fresh.px, kept.px) << "case at " << c.x << "," << c.y << " draw " << k;
        }
    }
}

TEST(Raster, KeptRunsAreFoundAgainWhenTheStampChanges) {
    Image atlas(16, 16, rgba(10, 20, 30));
    Image a(16, 16, rgba(0, 0, 0)), b(16, 16, rgba(0, 0, 0));
    raster::Quad q;
    q.src = &atlas;
    q.sw = q.sh = 16;
    q.keep = 41;
    Target ta;
    ta.img = &a;
    raster::draw_quad(ta, q, BlendMode::Normal);
    EXPECT_EQ(a.get(3, 3), rgba(10, 20, 30));
    // The same rectangle painted again (clear in its left half) under a new stamp.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) atlas.set(x, y, 0);
    q.keep = 42;
    Target tb;
    tb.img = &b;
    raster::draw_quad(tb, q, BlendMode::Normal);
    EXPECT_EQ(b.get(3, 3), rgba(0, 0, 0));
    EXPECT_EQ(b.get(12, 3), rgba(10, 20, 30));
}

}  // namespace
