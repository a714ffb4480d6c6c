/*
 * Checks the pools from which items and bosses are drawn, which are kept as text with ids
 * separated by commas. The Pools fixture fills the master pools and then the run pools in the
 * shared globals, and its tests compare one with the other and with the item flags. The PoolText
 * tests work on plain strings instead, covering removal, the ids a boss pool offers and the draw
 * itself. Draws use the global random generator, so a test that depends on the result seeds it
 * first.
 */
#include "core/pools.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/globals.hpp"
#include "engine/random/random.hpp"
#include "items/item_flags.hpp"

namespace {

using game::ItemPool;

struct Pools : ::testing::Test {
    void SetUp() override {
        game::global = game::Globals{};
        // The masters are filled before the run pools are reset, because a fresh run pool is
        // expected to equal its master.
        game::set_master_pools();
        game::reset_run_pools();
    }
    void TearDown() override { game::global = game::Globals{}; }
};

TEST_F(Pools, MastersHoldTheCatalogueMemberships) {
    struct Case {
        ItemPool pool;
        size_t count;
        // Tells whether an id from 0 to 350 belongs in the pool; the expected list is built from
        // its answers.
        bool (*member)(int id);
    };
    const Case cases[] = {
        {ItemPool::All, 351, [](int) { return true; }},
        {ItemPool::Treasure, 282,
         [](int id) { return !game::item_flags(id).boss_type && !game::item_flags(id).shop_type; }},
        {ItemPool::Bosses, 29, [](int id) { return game::item_flags(id).boss_type; }},
        // The arcade master keeps three ids the catalogue bans from the arcade.
        {ItemPool::Arcade, 328,
         [](int id) { return !game::item_flags(id).arcade_banned || id == 133 || id == 288 || id == 324; }},
        {ItemPool::Passive, 253, [](int id) { return !game::item_flags(id).usable; }},
        {ItemPool::Shop, 40, [](int id) { return game::item_flags(id).shop_type; }},
    };
    for (const Case& c : cases) {
        const std::string& text = game::master_item_pool(c.pool);
        ASSERT_EQ(text.front(), ',');
        ASSERT_EQ(text.back(), ',');
        std::vector<double> ids = game::item_pool_ids(text);
        EXPECT_EQ(ids.size(), c.count) << text;
        // Every id has a comma on both sides and neighbours share one, so ",1,2," holds two ids
        // and three commas.
        EXPECT_EQ(size_t(game::pool_comma_count(text)), c.count + 1);
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        std::vector<double> want;
        for (int id = 0; id < 351; ++id)
            if (c.member(id)) want.push_back(id);
        // The expected ids are collected in ascending order, so this compares membership and order
        // together.
        EXPECT_EQ(ids, want) << text;
        EXPECT_EQ(game::run_item_pool(c.pool), text);
    }
    EXPECT_EQ(game::global.BOSS_ALL.size(), 39u);
    EXPECT_EQ(game::global.BOSS_RUSH.size(), 16u);
}

TEST_F(Pools, DrawnItemLeavesEveryRunPool) {
    game::take_item_out_of_run_pools(5);
    for (ItemPool p : {ItemPool::All, ItemPool::Treasure, ItemPool::Arcade, ItemPool::Passive}) {
        auto ids = game::item_pool_ids(game::run_item_pool(p));
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 5.0), 0);
    }
    EXPECT_EQ(game::item_pool_ids(game::global.Items_All).size(), 350u);
    // Item 5 is not in the boss pool, so taking it out must leave that text exactly equal to its
    // master.
    EXPECT_EQ(game::global.Items_Bosses, game::global.ITEMS_BOSSES);
    EXPECT_NE(game::global.ITEMS_ALL.find(",5,"), std::string::npos);  // the masters stay whole
}

TEST(PoolText, TakeOut) {
    struct Case {
        const char* pool;
        double id;
        const char* want;
    };
    const Case cases[] = {
        {",1,2,1,", 1, ",2,1,"},         // only the first copy goes
        {",1,2,", 7, ",1,2,"},           // absent: unchanged
        {",", 1, ","},                   // empty pool
        {"16,15,14,", 16, "16,15,14,"},  // a first boss entry has no comma before it
        {"-1,3,4", 4, "-1,3,4"},         // nor has a last one after it
        {"-1,3,4,", 4, "-1,3,"},
        {",12,2,", 2, ",12,"},  // 2 is not taken out of 12
    };
    for (const Case& c : cases) {
        std::string s = c.pool;
        // An id is matched together with the commas on both sides, and one comma stays behind:
        // taking 1 out of ",1,2,1," leaves ",2,1,".
        game::pool_take_out(s, c.id);
        EXPECT_EQ(s, c.want) << c.pool << " without " << c.id;
    }
}

TEST(PoolText, BossPoolsOfferTheFieldsBeforeTheLastComma) {
    struct Case {
        const char* pool;
        size_t offered;
        double twice;   // an id offered twice, or -1
        double absent;  // an id written in the text but never offered, or -1
    };
    const Case cases[] = {
        {game::kBossesTowerStart, 26, 26, 31},
        {game::kBossesBasementStart, 15, 24, 31},
        {game::kMiniBossesTowerStart, 11, -1, -1},
        {game::kMiniBossesBasementStart, 12, -1, -1},
        {game::kMiniBossesAllStart, 21, 23, -1},
        {"-1,", 0, -1, -1},
        {"-1,5", 0, -1, 5},
        {"", 0, -1, -1},
    };
    for (const Case& c : cases) {
        // The text after the last comma is not offered, so "-1,5" yields nothing. The -1 that
        // opens some pools is never offered either.
        auto ids = game::boss_pool_offered(c.pool);
        EXPECT_EQ(ids.size(), c.offered) << c.pool;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), -1.0), 0) << c.pool;
        // A -1 in these columns means there is nothing to check for that pool.
        if (c.twice >= 0) {
            EXPECT_EQ(std::count(ids.begin(), ids.end(), c.twice), 2) << c.pool;
        }
        if (c.absent >= 0) {
            EXPECT_EQ(std::count(ids.begin(), ids.end(), c.absent), 0) << c.pool;
        }
    }
    auto all = game::boss_pool_offered(game::kMiniBossesAllStart);
    EXPECT_EQ(std::count(all.begin(), all.end(), 29.0), 1);  // the last 29 is never read
}

TEST(PoolText, BossDrawShufflesTheOfferedListAndTakesTheFirst) {
    std::string pool = game::kBossesTowerStart;
    std::vector<double> expect = game::boss_pool_offered(pool);
    // A second generator with the same seed foretells the draw, provided that boss_pool_draw
    // shuffles the offered list once and uses no random number before that.
    eng::Random ref(77);
    ref.shuffle(expect);
    eng::random_set_seed(77);
    double id = game::boss_pool_draw(pool, true);
    EXPECT_EQ(id, expect.front());
    EXPECT_EQ(game::boss_pool_offered(pool).size(), 25u);

    // Without taking out (the floor-type-12 rooms), the text stays.
    std::string all = game::kMiniBossesAllStart;
    game::boss_pool_draw(all, false);
    EXPECT_EQ(all, game::kMiniBossesAllStart);
}

TEST(PoolText, BossDrawQuirksAndEmptyPools) {
    // 16 leads the basement mini-boss pool and never leaves it.
    bool drew16 = false;
    // The loop tries seeds until one draws 16, so the test does not hang on a particular seed. If
    // 200 seeds never give it, the check after the loop fails.
    for (int seed = 0; seed < 200 && !drew16; ++seed) {
        std::string pool = game::kMiniBossesBasementStart;
        eng::random_set_seed(seed);
        if (game::boss_pool_draw(pool, true) == 16) {
            drew16 = true;
            // Removal was asked for, yet the text is unchanged: 16 is the first entry and has no
            // comma before it to match.
            EXPECT_EQ(pool, game::kMiniBossesBasementStart);
        }
    }
    EXPECT_TRUE(drew16);

    // A twice-listed id loses one copy per draw.
    std::string basement = "-1,24,24,";
    eng::random_set_seed(3);
    EXPECT_EQ(game::boss_pool_draw(basement, true), 24);
    EXPECT_EQ(basement, "-1,24,");
    EXPECT_EQ(game::boss_pool_draw(basement, true), 24);
    EXPECT_EQ(basement, "-1,");

    // Drawn empty: boss 1, nothing taken out, no number drawn.
    for (const char* empty : {"-1,", "", "-1,31"}) {
        std::string pool = empty;
        eng::random_set_seed(9);
        EXPECT_EQ(game::boss_pool_draw(pool, true), 1) << empty;
        EXPECT_EQ(pool, empty);
        eng::Random fresh(9);
        // Both generators start from seed 9, so their next numbers agree only if the empty draw
        // took none.
        EXPECT_EQ(eng::random(1), fresh.random(1));
    }
}

TEST_F(Pools, BossListDraw) {
    std::set<double> seen;
    eng::random_set_seed(11);
    // With 16 bosses, 300 draws make it very unlikely that one is missed, and the fixed seed makes
    // the result repeatable.
    for (int i = 0; i < 300; ++i) seen.insert(game::get_random_boss_from_pool("rush"));
    for (double banned : {3.0, 8.0, 10.0, 11.0, 25.0, 99.0}) EXPECT_EQ(seen.count(banned), 0u) << banned;
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(game::global.BOSS_RUSH.size(), 16u);  // nothing removed
    // An emptied list must yield boss 1. The change to the globals lasts only until TearDown
    // resets them.
    game::global.BOSS_ALL.clear();
    EXPECT_EQ(game::get_random_boss_from_pool("all"), 1);
}

}  // namespace
