// The flag columns of the item catalogue: list sizes, the charge table against the active items, and the
// pool memberships that follow from the flags.
#include "items/item_flags.hpp"

#include <gtest/gtest.h>

#include <set>

using game::item_flags;

TEST(ItemFlags, ListSizes) {
    struct Case {
        const char* what;
        game::IdList list;
        size_t size;
    } cases[] = {
        {"usable", game::item_usable_ids(), 100},
        {"reusable", game::item_reusable_ids(), 16},
        {"one use", game::item_one_use_ids(), 8},
        {"unfilled", game::item_unfilled_ids(), 5},
        {"boss", game::item_boss_ids(), 29},
        {"shop", game::item_shop_ids(), 40},
        {"arcade banned", game::item_arcade_banned_ids(), 26},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.list.size, c.size) << c.what;
        std::set<int> distinct(c.list.begin(), c.list.end());
        EXPECT_EQ(distinct.size(), c.size) << c.what << " lists an id twice";
    }
}

TEST(ItemFlags, ChargesMatchTheActiveItems) {
    for (int id = -1; id <= 1000; ++id) {
        const game::ItemFlags& f = item_flags(id);
        if (f.usable) {
            EXPECT_GE(f.charges, 1) << id;
        } else {
            EXPECT_EQ(f.charges, -1) << id;
            // Only active items are reusable, spent on use or delivered empty.
            EXPECT_TRUE(!f.reusable && !f.one_use && f.filled) << id;
        }
        EXPECT_FALSE(f.boss_type && f.shop_type) << id;
        EXPECT_EQ(f.price, 10) << id;
    }
    EXPECT_EQ(item_flags(502).charges, 25);
    EXPECT_FALSE(item_flags(502).filled);
    EXPECT_EQ(item_flags(300).charges, 999);
    EXPECT_EQ(item_flags(47).charges, 2);
    for (int id : {500, 501, 503, 504}) EXPECT_FALSE(item_flags(id).usable) << id;
}

TEST(ItemFlags, LevelCostsAndDefaults) {
    struct {
        double id;
        int cost;
    } cases[] = {{500, 4},  {501, 3}, {502, 2}, {503, 2}, {504, 3},
                 {505, 10}, {0, 2},   {350, 2}, {-1, 2},  {806, 2}};
    for (auto& c : cases) EXPECT_EQ(item_flags(c.id).level_cost, c.cost) << c.id;
    // Ids without an entry, including fractions and numbers far out of range, answer the defaults.
    for (double id : {-1.0, 351.0, 499.0, 506.0, 999.0, 1e12, 65.5}) {
        const game::ItemFlags& f = item_flags(id);
        EXPECT_TRUE(!f.usable && f.charges == -1 && f.filled && !f.boss_type && !f.shop_type) << id;
    }
    EXPECT_TRUE(item_flags(65.0000001).shop_type);
}

// The pool counts that a derivation from the flags gives over the run's items.
TEST(ItemFlags, DerivedPoolCounts) {
    int treasure = 0, boss = 0, arcade = 0, passive = 0, shop = 0;
    for (int id = 0; id < game::kRunItemCount; ++id) {
        const game::ItemFlags& f = item_flags(id);
        treasure += !f.boss_type && !f.shop_type;
        boss += f.boss_type;
        arcade += !f.arcade_banned;
        passive += !f.usable;
        shop += f.shop_type;
    }
    EXPECT_EQ(treasure, 282);
    EXPECT_EQ(boss, 29);
    EXPECT_EQ(arcade, 325);
    EXPECT_EQ(passive, 253);
    EXPECT_EQ(shop, 40);
}
