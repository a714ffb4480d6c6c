// Item pools: the uniform draw with its fall-back to item 1, removal from all six pools by the
// comma-wrapped form, the key fall-back, and the boss-item and passive-item lists.
#include "items/item_pools.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/random/random.hpp"
#include "item_fixture.hpp"
#include "items/item_catalogue.hpp"

using namespace game;

namespace {

// Checks the pool strings and the draws made on them. A fixture rebuilds six comma-wrapped id
// lists from the catalogue flags before each case; a case may overwrite some of them, then draws
// and reads the lists back. The lists live in global, so a draw changes what the next one can
// return, and loops over many seeds write their list anew each time. The boss-item list is a
// separate vector that stays unfilled until its count function is called.
constexpr ItemPool kPools[] = {ItemPool::All,    ItemPool::Treasure, ItemPool::Bosses,
                               ItemPool::Arcade, ItemPool::Passive,  ItemPool::Shop};

class ItemPools : public itemtest::ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        // Pools as the run's start writes them, from the catalogue flags.
        for (ItemPool k : kPools) run_item_pool(k) = ",";
        // Ids 0 to 350 are appended to the opening comma, so after two ids Items_All reads
        // ",0,1,". One id can go to several lists: an item that is neither boss nor shop stands in
        // both Items_All and Items_Treasure.
        for (int id = 0; id < 351; ++id) {
            const ItemFlags& f = item_flags(id);
            std::string s = std::to_string(id) + ",";
            global.Items_All += s;
            if (!f.boss_type && !f.shop_type) global.Items_Treasure += s;
            if (f.boss_type) global.Items_Bosses += s;
            if (!f.arcade_banned) global.Items_Arcade += s;
            if (!f.usable) global.Items_Passive += s;
            if (f.shop_type) global.Items_Shop += s;
        }
    }
    // Searching with both commas keeps an id from matching inside a longer one: ",12," is not
    // found in ",112,120,".
    static bool holds(const std::string& pool, int id) {
        return pool.find("," + std::to_string(id) + ",") != std::string::npos;
    }
};

TEST_F(ItemPools, TwoIdsDrawEvenlyThenTheLastOneStays) {
    std::map<double, int> seen;
    for (int seed = 0; seed < 400; ++seed) {
        eng::random_set_seed(seed);
        // Written anew for each seed because a draw removes the id it returns. Two equally likely
        // ids give about 200 draws each out of 400, so the floor of 150 leaves room for chance.
        global.Items_Shop = ",5,9,";
        seen[get_random_item_from_pool("shop")]++;
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[5], 150);
    EXPECT_GT(seen[9], 150);

    global.Items_Shop = ",5,9,";
    while (global.Items_Shop == ",5,9,") get_random_item_from_pool("shop");
    std::string left = global.Items_Shop;
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(get_random_item_from_pool("shop"), 1);
        EXPECT_EQ(global.Items_Shop, left);  // the one id left is never drawn
    }
    global.Items_Shop = ",";
    EXPECT_EQ(get_random_item_from_pool("shop"), 1);
    EXPECT_EQ(global.Items_Shop, ",");
}

TEST_F(ItemPools, EveryIdOfAPoolCanComeOutTheLastIncluded) {
    std::map<double, int> seen;
    for (int seed = 0; seed < 600; ++seed) {
        eng::random_set_seed(seed);
        global.Items_Bosses = ",203,204,205,301,";
        seen[get_random_item_from_pool("boss")]++;
    }
    // A draw whose upper bound is one too low would lose 301 and leave three keys here.
    EXPECT_EQ(seen.size(), 4u);
    for (auto& [id, n] : seen) EXPECT_GT(n, 100) << id;
}

TEST_F(ItemPools, ADrawLeavesEveryPoolByItsWrappedForm) {
    std::string boss = global.Items_Bosses, shop = global.Items_Shop;
    EXPECT_EQ(get_item_from_pool(12), 12);
    for (ItemPool k : {ItemPool::All, ItemPool::Treasure, ItemPool::Arcade, ItemPool::Passive})
        EXPECT_FALSE(holds(run_item_pool(k), 12)) << int(k);
    for (int near : {112, 120, 212}) EXPECT_TRUE(holds(global.Items_All, near)) << near;
    EXPECT_EQ(global.Items_Bosses, boss);
    EXPECT_EQ(global.Items_Shop, shop);
    EXPECT_EQ(get_item_from_pool(12), 1);  // held nowhere any more

    // A real draw from "treasure" leaves the same way.
    int before_all = pool_size(global.Items_All), before_treasure = pool_size(global.Items_Treasure);
    double id = get_random_item_from_pool("treasure");
    EXPECT_EQ(pool_size(global.Items_Treasure), before_treasure - 1);
    EXPECT_EQ(pool_size(global.Items_All), before_all - 1);
    EXPECT_FALSE(holds(global.Items_All, int(id)));
    EXPECT_FALSE(holds(global.Items_Treasure, int(id)));
}

TEST_F(ItemPools, KeysAndSizes) {
    EXPECT_EQ(pool_size(global.Items_All), 351);
    // 351 ids less 29 boss items and 40 shop items leave 282, so no item carries both flags.
    EXPECT_EQ(pool_size(global.Items_Treasure), 282);
    EXPECT_EQ(pool_size(global.Items_Bosses), 29);
    EXPECT_EQ(pool_size(global.Items_Passive), 253);
    EXPECT_EQ(pool_size(global.Items_Shop), 40);
    EXPECT_EQ(pool_size(","), 0);
    EXPECT_EQ(pool_size(""), 0);
    // A misspelt key draws from "all".
    global.Items_All = ",7,8,";
    // With this list empty, a key taken for "treasure" would give the fall-back 1; a result of 7
    // or 8 shows that Items_All was used.
    global.Items_Treasure = ",";
    double id = get_random_item_from_pool("tresure");
    EXPECT_TRUE(id == 7 || id == 8);
    EXPECT_EQ(pool_size(global.Items_All), 1);
}

TEST_F(ItemPools, DrawsFollowTheSeed) {
    std::string saved[6];
    for (int k = 0; k < 6; ++k) saved[k] = run_item_pool(kPools[k]);
    // Draws shorten the lists, so lists and seed are both put back before a run. The second shop
    // draw also depends on what the first removed.
    auto draws = [&] {
        for (int k = 0; k < 6; ++k) run_item_pool(kPools[k]) = saved[k];
        eng::random_set_seed(777);
        std::vector<double> out;
        for (const char* key : {"treasure", "boss", "shop", "shop", "all"})
            out.push_back(get_random_item_from_pool(key));
        return out;
    };
    EXPECT_EQ(draws(), draws());
}

TEST_F(ItemPools, BossAndPassiveListsFillOnce) {
    EXPECT_EQ(random_boss_item(), std::optional<double>(-1));  // never filled: only the marker
    // The return value is not the list's size: the call that fills the list gives 0, a later one
    // gives 1 and leaves the 29 entries alone.
    EXPECT_EQ(count_boss_items(), 0);
    EXPECT_EQ(global.BOSS_ITEMS.size(), 29u);
    EXPECT_EQ(global.BOSS_ITEMS.front(), 203);
    EXPECT_EQ(global.BOSS_ITEMS.back(), 301);
    EXPECT_EQ(count_boss_items(), 1);
    EXPECT_EQ(global.BOSS_ITEMS.size(), 29u);

    EXPECT_EQ(count_passive_items(), 0);
    EXPECT_EQ(global.PASSIVE_ITEMS.size(), 253u);
    EXPECT_EQ(global.PASSIVE_ITEMS.front(), 0);
    EXPECT_EQ(count_passive_items(), 1);
}

TEST_F(ItemPools, RandomBossItemSkipsHeldItems) {
    // Filled first, as otherwise the list would hold the marker alone.
    count_boss_items();
    std::vector<double> held = {0};
    for (double b : global.BOSS_ITEMS)
        if (b != 217) held.push_back(b);
    hold(held);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(random_boss_item(), std::optional<double>(217));
    held.push_back(217);
    hold(held);
    // With no boss item free the answer is an empty optional, unlike the -1 of an unfilled list.
    EXPECT_EQ(random_boss_item(), std::nullopt);
    // Without a floor controller nothing is held.
    eng::instance_destroy(floor());
    EXPECT_TRUE(random_boss_item().has_value());
}

}  // namespace
