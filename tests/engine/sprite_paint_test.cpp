// Sprites painted on first use: a frame's place in the atlas is kept from the start, its painter runs the
// first time the frame is drawn or its page is read, once, and a replaced sprite's painters never run.
#include <gtest/gtest.h>

#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace {

using namespace eng;

// A 3 x 2 sprite of two frames, each one flat colour, whose painters count their runs.
struct Counted {
    int index;
    int runs[2] = {0, 0};
    explicit Counted(int i) : index(i) {
        SpriteInfo info;
        info.index = i;
        info.name = "test_counted_" + std::to_string(i);
        info.width = 3;
        info.height = 2;
        info.frames = 2;
        sprites().add(info);
        for (int f = 0; f < 2; ++f)
            sprites().set_frame_painter(i, f, [this, f](Image& out) {
                ++runs[f];
                out.resize(3, 2, f == 0 ? rgba(255, 0, 0) : rgba(0, 0, 255));
            });
    }
    const SpriteFrame& frame(int f) const { return sprites().get(index)->art[size_t(f)]; }
};

TEST(SpritePainting, AFrameIsPaintedOnceOnFirstUseInThePlaceKeptForIt) {
    gfx::set_raster(true);
    const size_t before = sprites().pending_frames();
    Counted c(8710);
    EXPECT_EQ(sprites().pending_frames(), before + 2);
    // The place is there before any painting: the sprite counts as painted for the game.
    ASSERT_EQ(sprites().get(c.index)->art.size(), 2u);
    EXPECT_GE(c.frame(1).page, 0);
    EXPECT_EQ(c.runs[0] + c.runs[1], 0);

    int s = surface_create(8, 8);
    ASSERT_TRUE(surface_set_target(s));
    draw_clear(c_black);
    draw_sprite(c.index, 1, 2, 2);
    draw_sprite(c.index, 1, 4, 4);
    surface_reset_target();
    EXPECT_EQ(surface_getpixel(s, 2, 2), c_blue);
    EXPECT_EQ(c.runs[1], 1);
    EXPECT_EQ(c.runs[0], 0);  // the frame not drawn is still waiting
    surface_free(s);

    // Reading a whole page paints what lies on it.
    const Image* page = sprites().page(c.frame(0).page);
    EXPECT_EQ(c.runs[0], 1);
    EXPECT_EQ(page->get(c.frame(0).x + 2, c.frame(0).y + 1), rgba(255, 0, 0));
    EXPECT_EQ(sprites().pending_frames(), before);
    gfx::set_raster(false);
}

TEST(SpritePainting, AReplacedSpriteIsNeverPaintedAndAnOversizedPictureKeepsToItsPlace) {
    const size_t before = sprites().pending_frames();
    Counted old(8711);
    SpriteInfo fresh;
    fresh.index = old.index;
    fresh.name = "test_counted_fresh";
    sprites().add(fresh);
    EXPECT_EQ(sprites().pending_frames(), before);

    // A painter that paints more than the sprite's size: its neighbour in the atlas keeps its pixels.
    SpriteInfo big;
    big.index = 8712;
    big.name = "test_oversized";
    big.width = big.height = 2;
    sprites().add(big);
    sprites().set_frame_painter(8712, 0, [](Image& out) { out.resize(6, 6, rgba(0, 255, 0)); });
    SpriteInfo next = big;
    next.index = 8713;
    next.name = "test_after_oversized";
    sprites().add(next);
    sprites().set_frame_pixels(8713, 0, Image(2, 2, rgba(255, 255, 0)));
    sprites().paint_all(2);
    EXPECT_EQ(old.runs[0] + old.runs[1], 0);
    const SpriteFrame& a = sprites().get(8712)->art[0];
    const SpriteFrame& b = sprites().get(8713)->art[0];
    const Image* page = sprites().page(a.page);
    EXPECT_EQ(page->get(a.x + 1, a.y + 1), rgba(0, 255, 0));
    EXPECT_EQ(page->get(a.x + 2, a.y), 0u);  // the gutter stays clear
    ASSERT_EQ(b.page, a.page);
    EXPECT_EQ(page->get(b.x, b.y), rgba(255, 255, 0));
}

TEST(SpritePainting, SpareTimePaintsWaitingFramesInIndexOrderUntilItRunsOut) {
    sprites().paint_all();
    Counted a(8714), b(8715);
    int budget = 3;
    EXPECT_TRUE(sprites().paint_some([&] { return budget-- > 0; }));
    EXPECT_EQ(a.runs[0] + a.runs[1], 2);
    EXPECT_EQ(b.runs[0] + b.runs[1], 1);
    EXPECT_FALSE(sprites().paint_some([] { return true; }));
    EXPECT_EQ(b.runs[1], 1);
    EXPECT_EQ(sprites().pending_frames(), 0u);
}

}  // namespace
