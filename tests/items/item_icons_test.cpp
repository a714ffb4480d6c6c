// The item icons: every id with an icon has its own picture, readable at 16 x 16, and the sprite bank holds
// them under the names the catalogue answers.
#include "items/item_icons.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "assets.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "item_fixture.hpp"
#include "items/item_catalogue.hpp"

namespace {

int opaque(const eng::Image& img) {
    int n = 0;
    for (uint32_t p : img.px) n += (p >> 24) != 0;
    return n;
}

int differing(const eng::Image& a, const eng::Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
    return n;
}

TEST(ItemIcons, EveryIdHasItsOwnPicture) {
    const std::vector<int>& ids = game::item_icon_ids();
    ASSERT_EQ(ids.size(), 351u + 6 + 9);
    std::vector<eng::Image> pics;
    for (int id : ids) {
        EXPECT_FALSE(game::item_icon_name(id).empty()) << id;
        eng::Image img = game::paint_item_icon(id);
        ASSERT_EQ(img.w, 16);
        ASSERT_EQ(img.h, 16);
        EXPECT_GE(opaque(img), 40) << id << " is too small to read";
        pics.push_back(std::move(img));
    }
    // Similar items share a motif, never a picture: any two differ in a visible number of pixels.
    for (size_t i = 0; i < pics.size(); ++i)
        for (size_t j = i + 1; j < pics.size(); ++j)
            EXPECT_GE(differing(pics[i], pics[j]), 6) << ids[i] << " and " << ids[j] << " look alike";
}

TEST(ItemIcons, RegisteredUnderTheCatalogueNames) {
    game::register_item_icons();
    game::register_item_icons();  // a second call paints nothing again
    EXPECT_EQ(game::get_item(0, game::ITEM_ICON).num(), game::spr::spr_Item_1);
    EXPECT_EQ(game::get_item(251, game::ITEM_ICON).num(), game::spr::spr_Item_253);
    EXPECT_EQ(game::get_item(500, game::ITEM_ICON).num(), game::spr::spr_Item_God_Finger);
    EXPECT_EQ(game::get_item(999, game::ITEM_ICON).num(), game::spr::spr_Banner_Moustache);
    for (int id : game::item_icon_ids()) {
        const eng::SpriteInfo* s = eng::sprites().get(int(game::get_item(id, game::ITEM_ICON).num()));
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->width, 16);
        EXPECT_EQ(s->xorig, 8);
        EXPECT_EQ(s->art.size(), 1u) << id;
    }
}

// Every icon on the interface layer through the sprite bank, 35 to a row, as one headless screenshot.
struct IconSheet : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 9002;
    static constexpr const char* kName = "IconSheet";
    static constexpr int kColumns = 35, kCell = 18;
    void drawGui() override {
        eng::draw_set_colour(0x342830);
        eng::draw_rectangle(0, 0, 640, 360, false);
        const std::vector<int>& ids = game::item_icon_ids();
        for (size_t i = 0; i < ids.size(); ++i) {
            int spr = int(game::get_item(ids[i], game::ITEM_ICON).num());
            eng::draw_sprite(spr, 0, origin_x(i) + 8, origin_y(i) + 8);
        }
    }
    static int origin_x(size_t i) { return 5 + int(i % kColumns) * kCell; }
    static int origin_y(size_t i) { return 5 + int(i / kColumns) * kCell; }
};

class ItemIconScreenshot : public itemtest::ItemWorld {
protected:
    void SetUp() override {
        reg.add<IconSheet>();
        ItemWorld::SetUp();
    }
    void TearDown() override {
        eng::gfx::set_raster(false);
        ItemWorld::TearDown();
    }
};

TEST_F(ItemIconScreenshot, ContactSheetOfEveryIcon) {
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    w->create<IconSheet>(0, 0);
    frame();
    const std::string path =
        (std::filesystem::temp_directory_path() / "tower_item_icons_screenshot.png").string();
    ASSERT_TRUE(eng::gfx::save_screenshot(path));
    eng::Image shot;
    ASSERT_TRUE(eng::read_png(path, shot));
    // The screenshot shows each icon's own pixels where it was drawn.
    const std::vector<int>& ids = game::item_icon_ids();
    for (size_t i = 0; i < ids.size(); ++i) {
        eng::Image icon = game::paint_item_icon(ids[i]);
        int same = 0, painted = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                uint32_t p = icon.get(x, y);
                if ((p >> 24) != 255) continue;  // half-see-through pixels blend with the backdrop
                ++painted;
                same += eng::px_colour(shot.get(IconSheet::origin_x(i) + x, IconSheet::origin_y(i) + y)) ==
                        eng::px_colour(p);
            }
        EXPECT_EQ(same, painted) << "icon of " << ids[i];
    }
}

}  // namespace
