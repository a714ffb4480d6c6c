// The draw API against the software renderer: coverage rules of shapes, blend modes, sprite transforms,
// silhouettes, text layout, and surfaces.
#include <gtest/gtest.h>

#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace {

using namespace eng;

// Draws into a fresh 32 x 32 surface cleared to black.
class GfxDraw : public ::testing::Test {
protected:
    int s = -1;
    void SetUp() override {
        gfx::set_raster(true);
        s = surface_create(32, 32);
        ASSERT_TRUE(surface_set_target(s));
        draw_clear(c_black);
        draw_set_colour(c_white);
        draw_set_alpha(1);
        gpu_set_blendmode(bm_normal);
        gpu_set_fog(false, 0);
        draw_set_halign(fa_left);
        draw_set_valign(fa_top);
        draw_set_font(fnt_default);
    }
    void TearDown() override {
        surface_reset_target();
        surface_free(s);
        gfx::set_raster(false);
    }
    int px(int x, int y) { return surface_getpixel(s, x, y); }
    int lit(int x0, int y0, int x1, int y1) {  // pixels not black in a box
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += px(x, y) != 0;
        return n;
    }
};

TEST_F(GfxDraw, ShapesCoverTheirPixelsExactly) {
    draw_rectangle(2, 3, 5, 4, false);  // inclusive corners: 4 x 2 pixels
    EXPECT_EQ(lit(0, 0, 31, 31), 8);
    EXPECT_EQ(px(2, 3), c_white);
    EXPECT_EQ(px(5, 4), c_white);
    EXPECT_EQ(px(6, 4), 0);
    draw_clear(c_black);
    draw_rectangle(10, 10, 14, 14, true);  // outline: the 16 border pixels of a 5 x 5 box
    EXPECT_EQ(lit(0, 0, 31, 31), 16);
    EXPECT_EQ(px(12, 12), 0);
    draw_clear(c_black);
    draw_line(1, 1, 8, 1);  // both end pixels
    EXPECT_EQ(lit(0, 0, 31, 31), 8);
    draw_clear(c_black);
    draw_circle(16, 16, 4, false);  // a disc symmetric about the point (16, 16)
    EXPECT_EQ(px(15, 15), c_white);
    EXPECT_EQ(px(16, 16), c_white);
    EXPECT_EQ(px(12, 16), c_white);
    EXPECT_EQ(px(11, 16), 0);
    EXPECT_EQ(px(20, 16), 0);
    int n = lit(0, 0, 31, 31);
    EXPECT_NEAR(n, 3.14159 * 16, 6);
    draw_clear(c_black);
    draw_line_width(0, 20, 32, 20, 4);  // rows 18..21
    EXPECT_EQ(lit(0, 0, 31, 31), 4 * 32);
    EXPECT_EQ(px(5, 18), c_white);
    EXPECT_EQ(px(5, 22), 0);
}

TEST_F(GfxDraw, BlendModesAndAlpha) {
    struct Case {
        int mode;
        int dst, src;
        double alpha;
        int r, g, b;
    } cases[] = {
        {bm_normal, make_colour_rgb(200, 100, 0), make_colour_rgb(0, 0, 200), 0.5, 100, 50, 100},
        {bm_add, make_colour_rgb(200, 100, 0), make_colour_rgb(100, 100, 100), 1, 255, 200, 100},
        // destination x (1 - source): red 200 x (1 - 0) stays, green 100 x (1 - 128/255) halves
        {bm_subtract, make_colour_rgb(200, 100, 60), make_colour_rgb(0, 128, 255), 1, 200, 50, 0},
    };
    for (const Case& c : cases) {
        draw_clear(c.dst);
        gpu_set_blendmode(c.mode);
        draw_set_alpha(c.alpha);
        draw_set_colour(c.src);
        draw_rectangle(0, 0, 3, 3, false);
        gpu_set_blendmode(bm_normal);
        draw_set_alpha(1);
        int p = px(1, 1);
        EXPECT_NEAR(colour_get_red(p), c.r, 2) << "mode " << c.mode;
        EXPECT_NEAR(colour_get_green(p), c.g, 2) << "mode " << c.mode;
        EXPECT_NEAR(colour_get_blue(p), c.b, 2) << "mode " << c.mode;
    }
}

TEST_F(GfxDraw, SpritesFollowOriginScaleMirrorRotationAndFlatFill) {
    // A 4 x 2 sprite: left column red, the rest green; origin (1, 1).
    SpriteInfo info;
    info.index = 8800;
    info.name = "test_arrow";
    info.width = 4;
    info.height = 2;
    info.xorig = 1;
    info.yorig = 1;
    sprites().add(info);
    Image img(4, 2, rgba(0, 255, 0));
    img.set(0, 0, rgba(255, 0, 0));
    img.set(0, 1, rgba(255, 0, 0));
    sprites().set_frame_pixels(8800, 0, img);

    draw_sprite(8800, 0, 10, 10);  // covers x 9..12, y 9..10
    EXPECT_EQ(px(9, 9), c_red);
    EXPECT_EQ(px(12, 10), c_lime);
    EXPECT_EQ(px(13, 10), 0);
    draw_clear(c_black);
    draw_sprite_ext(8800, 0, 10, 10, -1, 1, 0, c_white, 1);  // mirrored about the origin: x 8..11, red at 10
    EXPECT_EQ(px(10, 9), c_red);
    EXPECT_EQ(px(8, 9), c_lime);
    draw_clear(c_black);
    draw_sprite_ext(8800, 0, 10, 10, 2, 2, 90, c_white, 1);  // turned a quarter counter-clockwise: points up
    EXPECT_EQ(lit(0, 0, 31, 31), 32);
    EXPECT_EQ(px(9, 11), c_red);  // the red column lies below the origin
    EXPECT_EQ(px(9, 4), c_lime);  // the tip is 6 pixels above it
    draw_clear(c_black);
    draw_sprite_ext(8800, 0, 10, 10, 1, 1, 0, make_colour_rgb(255, 0, 0), 1);  // blend colour multiplies
    EXPECT_EQ(px(12, 10), 0);
    EXPECT_EQ(px(9, 9), c_red);
    draw_clear(c_black);
    draw_sprite_flat(8800, 0, 10, 10, 1, 1, 0, c_aqua, 1);  // silhouette
    EXPECT_EQ(px(9, 9), c_aqua);
    EXPECT_EQ(px(12, 10), c_aqua);
    draw_clear(c_black);
    draw_sprite_part(8800, 0, 1, 0, 2, 1, 20, 20);  // the part's top-left at (20, 20)
    EXPECT_EQ(lit(0, 0, 31, 31), 2);
    EXPECT_EQ(px(20, 20), c_lime);
}

TEST_F(GfxDraw, TextLineBreaksWrappingAndAlignment) {
    const double h = string_height("A");
    EXPECT_GT(h, 0);
    EXPECT_EQ(string_height("AB#CD"), 2 * h);
    EXPECT_EQ(string_height("\\#02"), h);  // "\#" shows a "#", no break
    const double escaped = string_width("\\#02");
    draw_set_text_raw(true);
    EXPECT_EQ(escaped, string_width("#02"));
    EXPECT_EQ(string_height("one\ntwo"), 2 * h);  // a line feed always breaks
    EXPECT_EQ(string_height("AB#CD"), h);
    draw_set_text_raw(false);
    EXPECT_EQ(string_width("AB#CDEF"), string_width("CDEF"));  // as wide as the widest line
    EXPECT_EQ(string_height_ext("aaa bbb ccc", -1, string_width("aaa bbb")), 2 * h);
    EXPECT_EQ(string_height_ext("aaaaaaaaaa", -1, 5), h);  // a word is never split
    EXPECT_EQ(string_height_ext("a b c", 20, -1), 20);     // the separation sets the line height

    // Latin-1 letters and the euro sign have their own glyphs (a missing one draws a box and is logged).
    for (const char* t : {"ñ", "á", "é", "í", "ó", "ú", "ü", "Ä", "¦", "€"}) {
        draw_clear(c_black);
        draw_text(2, 8, t);
        EXPECT_GT(lit(0, 0, 31, 31), 3) << t;
    }
    EXPECT_NE(string_width("ñ"), 0);
    // Centred text is split about x; right-aligned text ends at x.
    draw_clear(c_black);
    draw_set_halign(fa_right);
    draw_text(16, 4, "II");
    EXPECT_EQ(lit(16, 0, 31, 31), 0);
    EXPECT_GT(lit(0, 0, 15, 31), 0);
    draw_set_halign(fa_left);
    // A named font at twice the size measures twice as wide.
    int big = font_add_generated("test_font_big", FontDesignId::Plain, 2);
    double w1 = string_width("Hello");
    draw_set_font(big);
    EXPECT_EQ(string_width("Hello"), 2 * w1);
    draw_set_font(fnt_default);
}

TEST_F(GfxDraw, SurfacesHaveFreshIdsNestAsTargetsAndCanBeLost) {
    int a = surface_create(8, 8), b = surface_create(8, 8);
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_FALSE(surface_exists(0));
    EXPECT_FALSE(surface_exists(-1));
    ASSERT_TRUE(surface_set_target(a));
    draw_clear_alpha(c_black, 0);
    draw_rectangle(0, 0, 1, 1, false);
    ASSERT_TRUE(surface_set_target(b));
    draw_clear(c_blue);
    surface_reset_target();  // back to a
    draw_surface_part(b, 0, 0, 1, 1, 4, 4);
    surface_reset_target();  // back to the fixture's surface
    EXPECT_EQ(surface_getpixel(a, 0, 0), c_white);
    EXPECT_EQ(surface_getpixel(a, 4, 4), c_blue);
    EXPECT_EQ(surface_getpixel_ext(a, 6, 6) >> 24, 0u);  // still transparent
    draw_surface(a, 20, 20);
    EXPECT_EQ(px(20, 20), c_white);
    EXPECT_EQ(px(26, 26), 0);  // transparent parts leave the picture below
    surface_free(a);
    EXPECT_FALSE(surface_exists(a));
    int c = surface_create(8, 8);
    EXPECT_GT(c, b);  // never reused
    surface_lose_all();
    EXPECT_FALSE(surface_exists(b));
    EXPECT_FALSE(surface_exists(c));
    EXPECT_TRUE(surface_exists(application_surface()));
    s = surface_create(32, 32);  // the fixture's own was lost too
    surface_set_target(s);
}

TEST(GfxColour, HsvAndMerge) {
    EXPECT_EQ(make_colour_rgb(255, 0, 0), 0x0000FF);
    EXPECT_EQ(make_colour_hsv(0, 255, 255), c_red);
    EXPECT_EQ(make_colour_hsv(85, 255, 255), c_lime);  // a third of the turn
    EXPECT_EQ(make_colour_hsv(170, 0, 128), make_colour_rgb(128, 128, 128));
    EXPECT_EQ(merge_colour(c_black, c_white, 0.5), make_colour_rgb(128, 128, 128));
    EXPECT_NEAR(colour_get_hue(c_lime), 85, 1);
}

}  // namespace
