// The painter: every family paints something recognisable within its box, the outline is the shared
// outline colour, and the contact sheet of the bank is written (in the temporary folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/art/art.hpp"
#include "engine/art/showcase.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace {

using namespace eng;

TEST(GfxArt, ShowcaseSpritesArePaintedWithOutlineAndWriteAContactSheet) {
    auto ids = art::add_showcase_sprites(9000);
    ASSERT_GT(ids.size(), 90u);
    for (int id : ids) {
        const SpriteInfo* s = sprites().get(id);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(int(s->art.size()), s->frames) << s->name;
        const Image* page = sprites().page(s->art[0].page);
        ASSERT_NE(page, nullptr);
        int ink = 0, outline = 0;
        for (const SpriteFrame& f : s->art)
            for (int y = 0; y < s->height; ++y)
                for (int x = 0; x < s->width; ++x) {
                    uint32_t p = sprites().page(f.page)->get(f.x + x, f.y + y);
                    if (px_a(p) > 0) ++ink;
                    if (p == art::kOutline) ++outline;
                }
        // Something is painted, and it does not fill the box like a coloured rectangle would (tiles do).
        EXPECT_GT(ink, s->width * s->height * s->frames / 40) << s->name;
        // Figures, items and props carry the dark outline that holds the look together.
        for (const char* kind :
             {"slime", "hero", "skeleton", "wolf", "bat", "chest", "item_", "pickup_heart", "rock"})
            if (s->name.find(kind) != std::string::npos) {
                EXPECT_GT(outline, 0) << s->name << " has no outline";
            }
    }
    EXPECT_TRUE(art::write_contact_sheet(
        (std::filesystem::temp_directory_path() / "gfx_contact_sheet.png").string()));
}

TEST(GfxArt, AnimatedFramesDifferAndPreciseMasksFollowThePaint) {
    art::SpriteDef d;
    d.name = "test_blob_anim";
    d.index = 8990;
    d.frames = 4;
    d.w = d.h = 16;
    d.precise = true;
    d.recipe.family = art::Family::Blob;
    int id = art::add_sprite(d);
    const SpriteInfo* s = sprites().get(id);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->masks.size(), 4u);
    auto frame_px = [&](int f, int x, int y) {
        return sprites().page(s->art[size_t(f)].page)->get(s->art[size_t(f)].x + x, s->art[size_t(f)].y + y);
    };
    int differ = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (frame_px(0, x, y) != frame_px(1, x, y)) ++differ;
            EXPECT_EQ(s->masks[0][size_t(y * 16 + x)] != 0, px_a(frame_px(0, x, y)) > 127);
        }
    EXPECT_GT(differ, 4);
    // Whole-sprite box when none is given.
    EXPECT_EQ(s->bbox_right, 15);
    EXPECT_EQ(s->bbox_bottom, 15);
}

}  // namespace
