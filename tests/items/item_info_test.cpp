// The item tooltip: one panel at a time, closed by the first left press after its 30 frames wherever it
// lands, never by the press that opened it; its layout around the panel's position.
#include <gtest/gtest.h>

#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "item_fixture.hpp"
#include "items/item_catalogue.hpp"
#include "items/objItemInfo.hpp"

using namespace game;

namespace {

// A pedestal that shows its item's tooltip when pressed, as the shops and chests do.
struct TestPedestal : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 9000;
    static constexpr const char* kName = "TestPedestal";
    double ID = 12;
    void leftPressed() override {
        if (ID != -1) show_item_info(ID);
    }
};

// A white wall behind everything, so that the panel's shading shows.
struct TestBackdrop : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 9001;
    static constexpr const char* kName = "TestBackdrop";
    void draw() override {
        eng::draw_set_alpha(1);
        eng::draw_set_colour(eng::c_white);
        eng::draw_rectangle(0, 0, 640, 360, false);
    }
};

class ItemInfo : public itemtest::ItemWorld {
protected:
    void SetUp() override {
        reg.add<TestPedestal>();
        reg.add<TestBackdrop>();
        ItemWorld::SetUp();
    }
    void TearDown() override {
        eng::gfx::set_raster(false);
        ItemWorld::TearDown();
    }
    // One frame with the left button going down at a point of the interface layer (room = half of it).
    void press(double room_x, double room_y) {
        eng::RawInput down;
        down.pointer[0].gui_x = room_x * 2;
        down.pointer[0].gui_y = room_y * 2;
        down.pointer[0].down[0] = true;
        frame(down);
        eng::RawInput up;
        up.pointer[0].gui_x = room_x * 2;
        up.pointer[0].gui_y = room_y * 2;
        frame(up);
    }
    objItemInfo* panel() { return eng::instance_find<objItemInfo>(0); }
};

TEST_F(ItemInfo, OpensWithTheItemsTextsAndClosesAfterItsTime) {
    auto* ped = w->create<TestPedestal>(40, 40);
    ped->sprite_index = eng::sprites().find("spr_Item_1");
    press(45, 45);  // on the pedestal: opens, and the same press does not close it
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->x, 310);
    EXPECT_EQ(panel()->y, 168);
    EXPECT_EQ(panel()->icon, get_item(12, ITEM_ICON).num());
    EXPECT_EQ(panel()->name, get_item(12, ITEM_NAME).str());
    EXPECT_EQ(panel()->description, get_item(12, ITEM_DESC_LONG).str());
    objItemInfo* first = panel();

    for (int k = 0; k < 8; ++k) frame();
    press(200, 20);  // 10 frames after opening, elsewhere: stays
    EXPECT_EQ(panel(), first);
    for (int k = 0; k < 19; ++k) frame();
    press(200, 20);  // 31 frames after opening: closes, wherever it lands
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(ItemInfo, ASecondPedestalReplacesThePanelAtOnce) {
    show_item_info(3);
    frame();
    auto* ped = w->create<TestPedestal>(100, 100);
    ped->sprite_index = eng::sprites().find("spr_Item_1");
    ped->ID = 44;
    press(105, 105);
    ASSERT_EQ(eng::instance_number<objItemInfo>(), 1);
    EXPECT_EQ(panel()->icon, get_item(44, ITEM_ICON).num());
    EXPECT_EQ(panel()->alarm[0], 29);  // a fresh panel, counting down its own 30 frames
}

TEST_F(ItemInfo, AnIdWithoutIconShowsOnlyThePanel) {
    show_item_info(-1);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->icon, -1);
}

// The panel drawn in room coordinates: a darkened box, the icon, the name in red; without an icon only
// the box.
TEST_F(ItemInfo, DrawsItsPanelOverTheRoom) {
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    w->view.x = 160;
    w->view.y = 90;
    w->create<TestBackdrop>(0, 0)->depth = 1000;
    show_item_info(12);
    frame();
    const eng::Image& pic = eng::gfx::world_picture();
    ItemInfoLayout l = item_info_layout(310, 168);
    auto at = [&](double rx, double ry) { return pic.get(int(rx - 160), int(ry - 90)); };
    uint32_t inside = at(l.box_left + 2, l.box_top + 2), outside = at(l.box_left - 3, l.box_top + 2);
    EXPECT_EQ(eng::px_colour(outside), eng::c_white);
    EXPECT_NEAR(eng::px_r(inside), 102, 3);  // white under black at 0.6
    EXPECT_NEAR(eng::px_g(inside), 102, 3);
    auto red_in_name_row = [&] {
        for (double ry = l.name_y; ry < l.name_y + 8; ++ry)
            for (double rx = l.box_left; rx < l.box_right; ++rx) {
                uint32_t p = at(rx, ry);
                if (eng::px_r(p) > 200 && eng::px_g(p) < 40 && eng::px_b(p) < 40) return true;
            }
        return false;
    };
    EXPECT_TRUE(red_in_name_row());
    EXPECT_NE(eng::px_colour(at(l.icon_x, l.icon_y)), eng::px_colour(inside));  // the icon's middle

    show_item_info(-1);
    frame();
    EXPECT_FALSE(red_in_name_row());
    EXPECT_EQ(eng::px_colour(at(l.icon_x, l.icon_y)), eng::px_colour(inside));
}

TEST(ItemInfoLayout, AroundThePanelPosition) {
    ItemInfoLayout l = item_info_layout(310, 168);
    EXPECT_EQ(l.box_left, 235);
    EXPECT_EQ(l.box_top, 109);
    EXPECT_EQ(l.box_right, 385);
    EXPECT_EQ(l.box_bottom, 214);
    EXPECT_EQ(l.icon_x, 310);
    EXPECT_EQ(l.icon_y, 128);
    EXPECT_EQ(l.name_y, 144);
    EXPECT_EQ(l.desc_y, 154);
    EXPECT_EQ(l.desc_wrap, 120);
}

}  // namespace
