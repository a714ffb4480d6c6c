/*
 * Checks the outlined and shadowed text routines by the pixels they leave. A routine draws on a
 * small transparent surface, the pixels are sorted into text and outline, and only the bounding
 * box of each is kept, so most checks compare edges rather than whole images. The fixture turns
 * the raster on for each test, since the pixels are read back from the surface. The colour and
 * alpha a routine leaves behind are recorded too, because later drawing would inherit them.
 */
#include "core/text_draw.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/gfx_state.hpp"

namespace {

// Where the white text and the black outline landed on a transparent surface.
struct Ink {
    // The empty box is inverted, with left and top huge and right and bottom -1, so the first
    // pixel added sets all four edges. A right edge still at -1 means nothing was added.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool any() const { return right >= 0; }
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};
struct Picture {
    Ink white, black;
    int colour_after = 0;
    double alpha_after = 0;
};

class TextDraw : public ::testing::Test {
protected:
    void SetUp() override { eng::gfx::set_raster(true); }
    void TearDown() override { eng::gfx::set_raster(false); }

    // Sets alignment and alpha before the routine runs, so that (x, y) is the top-left corner of
    // the text and nothing carries over from an earlier draw. The drawing colour is left as it
    // was.
    Picture draw(const std::function<void()>& routine, double caller_alpha = 1) {
        const int s = eng::surface_create(96, 64);
        eng::surface_set_target(s);
        eng::draw_clear_alpha(eng::c_black, 0);
        eng::draw_set_halign(eng::fa_left);
        eng::draw_set_valign(eng::fa_top);
        eng::draw_set_alpha(caller_alpha);
        routine();
        Picture p;
        // Colour and alpha are read before the alpha is put back to 1 below; later they would no
        // longer show what the routine left.
        p.colour_after = eng::draw_get_colour();
        p.alpha_after = eng::draw_get_alpha();
        eng::surface_reset_target();
        eng::draw_set_alpha(1);
        const eng::Image& img = eng::gfx::state().surfaces[s].img;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                uint32_t px = img.get(x, y);
                // The cleared background is itself black with alpha 0, so transparent pixels must
                // be skipped before the colour test or they would all count as outline.
                if (eng::px_a(px) == 0) continue;
                // Whatever is not pure black counts as text, so coloured text lands in the white
                // box as well.
                if (eng::px_colour(px) == eng::c_black)
                    p.black.add(x, y);
                else
                    p.white.add(x, y);
            }
        eng::surface_free(s);
        return p;
    }
};

// How far the visible outline reaches beyond the text, per side.
struct Reach {
    // A side is negative when the black starts inside the text's edge. A shadow moved 3 right and
    // down gives -3 on the left and top and 3 on the right and bottom.
    int left, right, up, down;
};
Reach reach(const Picture& p) {
    // With no black pixel the box still holds its starting values, and subtracting them would give
    // nonsense, so the reach is zero.
    if (!p.black.any()) return {0, 0, 0, 0};
    return {p.white.left - p.black.left, p.black.right - p.white.right, p.white.top - p.black.top,
            p.black.bottom - p.white.bottom};
}

TEST_F(TextDraw, OutlinesReachAsFarAsTheirWidthSays) {
    using game::TextArg;
    struct Case {
        const char* what;
        std::function<void()> routine;
        Reach want;
        int white_top;  // where the text itself stands (drawn at y = 20)
    };
    // A width of n reaches n - 1 pixels, so widths 0 and 1 show no outline. The sombra case draws
    // its text one pixel higher, at 19, and reaches 3 down, so its lower edge ends where a reach
    // of 2 would end under text at 20.
    const Case cases[] = {
        {"outline", [] { game::draw_text_outline(40, 20, "H"); }, {2, 2, 2, 2}, 20},
        {"outline width 0", [] { game::draw_text_outline_width(40, 20, "H", 0); }, {0, 0, 0, 0}, 20},
        {"outline width 1", [] { game::draw_text_outline_width(40, 20, "H", 1); }, {0, 0, 0, 0}, 20},
        {"outline width 2", [] { game::draw_text_outline_width(40, 20, "H", 2); }, {1, 1, 1, 1}, 20},
        {"sombra width 3", [] { game::draw_text_outline_width_sombra(40, 20, "H", 3); }, {2, 2, 2, 3}, 19},
        {"soft", [] { game::draw_text_outline_soft(40, 20, "H"); }, {2, 2, 2, 2}, 20},
        {"soft ext 1",
         [] { game::draw_text_outline_soft_ext(40, 20, "H", 1, eng::c_white); },
         {1, 1, 1, 1},
         20},
        {"shadow 3", [] { game::draw_text_shadow(40, 20, "H", 3); }, {-3, 3, -3, 3}, 20},
        {"transformed, default passes",
         [] { game::draw_text_transformed_outline(40, 20, "H", 1, 1, 0, eng::c_black, eng::c_white); },
         {2, 2, 2, 2},
         20},
        {"transformed, 2 passes",
         [] { game::draw_text_transformed_outline(40, 20, "H", 1, 1, 0, eng::c_black, eng::c_white, 2); },
         {1, 1, 1, 1},
         20},
        {"transformed, doubled, 2 passes: offsets not scaled",
         [] { game::draw_text_transformed_outline(40, 20, "H", 2, 2, 0, eng::c_black, eng::c_white, 2); },
         {1, 1, 1, 1},
         20},
    };
    for (const Case& c : cases) {
        Picture p = draw(c.routine);
        // Without any text pixel the differences below would be taken from an empty box, so the
        // case stops here.
        ASSERT_TRUE(p.white.any()) << c.what;
        Reach r = reach(p);
        EXPECT_EQ(r.left, c.want.left) << c.what;
        EXPECT_EQ(r.right, c.want.right) << c.what;
        EXPECT_EQ(r.up, c.want.up) << c.what;
        EXPECT_EQ(r.down, c.want.down) << c.what;
        EXPECT_EQ(p.white.top, c.white_top) << c.what;
    }
}

TEST_F(TextDraw, SoftOutlinesHaveNoDiagonalCopies) {
    // The corner pixel diagonally off the top-left of an "H" is ink only in the eight-direction outline.
    auto corner_inked = [&](const std::function<void()>& routine) {
        const int s = eng::surface_create(96, 64);
        eng::surface_set_target(s);
        eng::draw_clear_alpha(eng::c_black, 0);
        routine();
        eng::surface_reset_target();
        // Both routines reach 2 pixels along the axes, so (38, 18) is inked only if a copy was
        // also drawn up and to the left. A bounding box cannot show this, hence the single pixel.
        uint32_t px = eng::gfx::state().surfaces[s].img.get(40 - 2, 20 - 2);
        eng::surface_free(s);
        return eng::px_a(px) != 0;
    };
    EXPECT_FALSE(corner_inked([] { game::draw_text_outline_soft(40, 20, "H"); }));
    EXPECT_TRUE(corner_inked([] { game::draw_text_outline_width(40, 20, "H", 3); }));
}

TEST_F(TextDraw, EveryCopyBreaksLinesAtTheHash) {
    Picture one = draw([] { game::draw_text_outline(10, 4, "HI"); });
    Picture two = draw([] { game::draw_text_outline(10, 4, "H#I"); });
    // Two lines span one line step plus one glyph height, so passing twice the single-line span
    // shows that the second line starts below the first.
    EXPECT_GT(two.white.bottom - two.white.top, 2 * (one.white.bottom - one.white.top));
    Reach r = reach(two);
    // Copies that ignored the break would leave no black under the second line, and the reach down
    // would not be 2.
    EXPECT_EQ(r.down, 2) << "the outline follows the second line";
    // Here the break comes from the wrap width of 20, not from a hash, and the outline must wrap
    // at the same places as the text.
    Picture wrapped =
        draw([] { game::draw_text_outline_soft_ext_ext(10, 4, "HI HI HI", 1, eng::c_white, 20); });
    EXPECT_GT(wrapped.white.bottom - wrapped.white.top, 2 * (one.white.bottom - one.white.top));
    EXPECT_EQ(reach(wrapped).down, 1);
}

TEST_F(TextDraw, DrawingStateLeftBehind) {
    const int c = eng::make_colour_rgb(10, 200, 30);
    Picture col = draw([&] { game::draw_text_outline_color(10, 10, "H", c); }, 0.5);
    EXPECT_EQ(col.colour_after, c);
    EXPECT_DOUBLE_EQ(col.alpha_after, 0.5) << "the caller's alpha applies to every copy and stays";
    // In contrast to the coloured outline, the shadow does not keep the caller's 0.5: it leaves
    // alpha 1 and white.
    Picture shadow = draw([] { game::draw_text_shadow(10, 10, "H", 3); }, 0.5);
    EXPECT_DOUBLE_EQ(shadow.alpha_after, 1);
    EXPECT_EQ(shadow.colour_after, eng::c_white);
    // Both start at x = 10, so equal right edges mean equal widths; a form with decimals, such as
    // 42.00, would end further right.
    Picture number = draw([] { game::draw_text_outline_soft(10, 10, 42.0); });
    Picture text = draw([] { game::draw_text_outline_soft(10, 10, "42"); });
    EXPECT_EQ(number.white.right, text.white.right) << "a number is drawn as its decimal form";
}

}  // namespace
