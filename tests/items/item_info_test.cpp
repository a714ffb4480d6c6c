// The item tooltip: one panel at a time, closed by the first left press after its 30 frames wherever it
// lands, never by the press that opened it; its layout around the panel's position.
#include <gtest/gtest.h>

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

class ItemInfo : public itemtest::ItemWorld {
protected:
    void SetUp() override {
        reg.add<TestPedestal>();
        ItemWorld::SetUp();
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
