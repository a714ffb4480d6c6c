// The catalogue's answers: text ids, icons, every field's value and default by id group, the fields that
// answer nothing, the item count, and item 65's variant bound to the cell.
#include "items/item_catalogue.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/random/random.hpp"
#include "item_fixture.hpp"
#include "texts/lang.hpp"
#include "texts/text_ids.hpp"

using namespace game;
using itemtest::TestPlayer;

namespace {

// The tests of pure id arithmetic use plain TEST; those that reach sprites, texts, globals, rooms
// or the generator through get_item use this fixture.
class ItemCatalogueWorld : public itemtest::ItemWorld {};

// Each hundred ids owns a block of 300 texts: the name is 100 + 300 * (id / 100) + id % 100, with
// whole division, the description lies 100 later and the long one 200 later. Id 250 gives 100 +
// 600 + 50 = 750, then 850 and 950. Ids 998 and 999 leave this rule: it would put 998 at 2898, but
// its name is 1498.
TEST(ItemCatalogue, TextIdsFollowTheRule) {
    struct {
        double id;
        int name, desc, desc_long;
    } cases[] = {
        {0, 100, 200, 300},      {99, 199, 299, 399},     {100, 400, 500, 600},    {250, 750, 850, 950},
        {300, 1000, 1100, 1200}, {350, 1050, 1150, 1250}, {500, 1600, 1700, 1800}, {504, 1604, 1704, 1804},
        {505, 1605, 1705, 1805}, {800, 2500, 2600, 2700}, {899, 2599, 2699, 2799}, {998, 1498, 1598, 1698},
        {999, 1499, 1599, 1699},
    };
    for (auto& c : cases) {
        auto t = item_text_ids(c.id);
        EXPECT_EQ(t[0], c.name) << c.id;
        EXPECT_EQ(t[1], c.desc) << c.id;
        EXPECT_EQ(t[2], c.desc_long) << c.id;
    }
}

// The number is id + 1 for ids 0 to 350, except that 251 answers 253 and 252 answers 252. Outside
// that range it is -1, even for ids such as 500 that have an icon under a name without a number.
TEST(ItemCatalogue, IconNumbersSwapItems251And252) {
    EXPECT_EQ(item_icon_number(0), 1);
    EXPECT_EQ(item_icon_number(250), 251);
    EXPECT_EQ(item_icon_number(251), 253);
    EXPECT_EQ(item_icon_number(252), 252);
    EXPECT_EQ(item_icon_number(253), 254);
    EXPECT_EQ(item_icon_number(350), 351);
    for (double id : {-1.0, 351.0, 500.0, 805.0}) EXPECT_EQ(item_icon_number(id), -1) << id;
    // Every icon is its own sprite: no two ids share one.
    std::set<std::string> names;
    int with_icon = 0;
    // The scan starts and ends one past the used ids, so an icon given to -1 or 1000 would upset
    // the total.
    for (int id = -1; id <= 1000; ++id) {
        std::string n = item_icon_name(id);
        if (n.empty()) continue;
        ++with_icon;
        EXPECT_TRUE(names.insert(n).second) << id << " shares " << n;
    }
    // 351 run items, six ids from 500 to 505, and nine banner ids, which fits 800 to 806 with 998
    // and 999. Adding an icon in any group means changing its term here.
    EXPECT_EQ(with_icon, 351 + 6 + 9);
}

TEST_F(ItemCatalogueWorld, IconFieldAnswersTheSpriteOrMinusOne) {
    EXPECT_EQ(get_item(0, ITEM_ICON).num(), eng::sprites().find("spr_Item_1"));
    EXPECT_EQ(get_item(251, ITEM_ICON).num(), eng::sprites().find("spr_Item_253"));
    EXPECT_EQ(get_item(252, ITEM_ICON).num(), eng::sprites().find("spr_Item_252"));
    EXPECT_EQ(get_item(505, ITEM_ICON).num(), eng::sprites().find("spr_Item_Character_Active"));
    EXPECT_EQ(get_item(998, ITEM_ICON).num(), eng::sprites().find("spr_Banner_Crown"));
    for (double id : {-1.0, 351.0, 499.0, 506.0, 807.0, 997.0, 1000.0})
        EXPECT_EQ(get_item(id, ITEM_ICON).num(), -1);
}

TEST_F(ItemCatalogueWorld, FieldsAnswerTheirValuesAndDefaultsByIdGroup) {
    struct Case {
        double id;
        int field;
        double want;
    } cases[] = {
        // a passive run item
        {12, ITEM_PRICE, 10},
        {12, ITEM_USABLE, 0},
        {12, ITEM_CHARGES, -1},
        {12, ITEM_BOSS_TYPE, 0},
        {12, ITEM_REUSABLE, 0},
        {12, ITEM_LEVEL_COST, 2},
        {12, ITEM_ONE_USE, 0},
        {12, ITEM_FILLED, 1},
        {12, ITEM_ARCADE_BANNED, 0},
        {12, ITEM_SHOP_TYPE, 0},
        // active items and their flags
        {22, ITEM_USABLE, 1},
        {22, ITEM_CHARGES, 10},
        {105, ITEM_REUSABLE, 1},
        {230, ITEM_ONE_USE, 1},
        {273, ITEM_FILLED, 0},
        {273, ITEM_CHARGES, 200},
        {324, ITEM_CHARGES, 99},
        {324, ITEM_ARCADE_BANNED, 1},
        // pool flags
        {203, ITEM_BOSS_TYPE, 1},
        {203, ITEM_SHOP_TYPE, 0},
        {19, ITEM_SHOP_TYPE, 1},
        {65, ITEM_SHOP_TYPE, 1},
        // god-shop weapons and the character's item
        {500, ITEM_USABLE, 0},
        {500, ITEM_LEVEL_COST, 4},
        {500, ITEM_PRICE, 10},
        {502, ITEM_USABLE, 1},
        {502, ITEM_CHARGES, 25},
        {502, ITEM_FILLED, 0},
        {504, ITEM_LEVEL_COST, 3},
        {505, ITEM_USABLE, 1},
        {505, ITEM_CHARGES, 1},
        {505, ITEM_REUSABLE, 1},
        {505, ITEM_LEVEL_COST, 10},
        // banner-only ids and ids without an entry: the defaults
        {800, ITEM_PRICE, 10},
        {800, ITEM_USABLE, 0},
        {800, ITEM_CHARGES, -1},
        {999, ITEM_LEVEL_COST, 2},
        {-1, ITEM_PRICE, 10},
        {-1, ITEM_USABLE, 0},
        {-1, ITEM_FILLED, 1},
        {-1, ITEM_LEVEL_COST, 2},
        {351, ITEM_CHARGES, -1},
    };
    for (const Case& c : cases) {
        eng::Value a = get_item(c.id, c.field);
        // The kind is checked apart from the value, so a default must be a real number and not an
        // empty answer that happens to convert to one.
        EXPECT_TRUE(a.is_number()) << c.id << " field " << c.field;
        EXPECT_EQ(a.num(), c.want) << c.id << " field " << c.field;
    }
}

TEST_F(ItemCatalogueWorld, ActingAndMeaninglessFieldsAnswerNothing) {
    // ITEM_APPLY carries out the item's effect on the player, so one is made before the loop asks
    // for it.
    make_player();
    for (double id : {-1.0, 0.0, 12.0, 65.0, 350.0, 500.0, 505.0, 800.0, 999.0})
        for (int field : {ITEM_APPLY, 1, ITEM_REMOVE, 17, -3, 100}) {
            eng::Value a = get_item(id, field);
            EXPECT_TRUE(a.is_nothing()) << id << " field " << field;
            // An empty answer must also read as empty text, for callers that print a field without
            // testing its kind.
            EXPECT_EQ(a.str(), "");
        }
    for (int field : {ITEM_NAME, ITEM_DESC, ITEM_DESC_LONG}) EXPECT_TRUE(get_item(12, field).is_text());
}

TEST_F(ItemCatalogueWorld, TextsComeFromTheLookupByTheRule) {
    for (double id : {0.0, 12.0, 100.0, 250.0, 350.0, 504.0, 505.0, 800.0, 999.0, -1.0}) {
        auto t = item_text_ids(id);
        EXPECT_EQ(get_item(id, ITEM_NAME).str(), lang(t[0])) << id;
        EXPECT_EQ(get_item(id, ITEM_DESC).str(), lang(t[1])) << id;
        EXPECT_EQ(get_item(id, ITEM_DESC_LONG).str(), lang(t[2])) << id;
    }
    // Item 65's short description is the text of its variant.
    go(kTreasure);
    for (double cell : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        set_cell_seed(cell);
        // The variant is drawn once inside get_item and again for the expected text. The two agree
        // only because a treasure room ties the draw to the cell.
        EXPECT_EQ(get_item(65, ITEM_DESC).str(), lang(LANG_RANDOM_PERK.first + random_perk_variant()));
    }
}

TEST_F(ItemCatalogueWorld, CountItemsUsesItsCacheUntilToldToCount) {
    EXPECT_EQ(count_items(), 351);
    global.Numero_De_Items = 7;  // a stale cache is answered as it stands
    EXPECT_EQ(count_items(), 7);
    // -1 marks the count as not yet taken, so the next call has to count.
    global.Numero_De_Items = -1;
    EXPECT_EQ(count_items(), 351);  // counted from the icon sprites, and cached again
    EXPECT_EQ(global.Numero_De_Items, 351);
}

// In a room bound to the cell, every lookup of item 65 draws the same variant, without touching the game's
// generator; the description asked before the pick-up names the stat the pick-up gives.
TEST_F(ItemCatalogueWorld, RandomPerkFollowsTheCellAndLeavesTheGameGeneratorAlone) {
    TestPlayer* p = make_player();
    hold({0});
    global.UNIQUE_MAP_SEED = 4242;
    for (Room r : {kTreasure, kShop, kNormal}) {
        go(r);
        for (double cell = 1; cell <= 12; ++cell) {
            set_cell_seed(cell * 7919);
            // The snapshot comes before the first draw, so the comparison covers both direct draws
            // and the two lookups between them.
            auto before = eng::rng().state();
            int v = random_perk_variant();
            get_item(65, ITEM_ICON);
            get_item(65, ITEM_NAME);
            EXPECT_EQ(random_perk_variant(), v);
            auto after = eng::rng().state();
            EXPECT_EQ(before.s, after.s) << "the game's generator moved";

            // The bonuses are measured from 6, 2 and 1.35, so what the last cell's perk gave must
            // be cleared first. A leftover health bonus would make every later round read as
            // variant 0.
            itemtest::reset_item_fields(*p);
            get_item(65, ITEM_APPLY);
            double hp = p->HP_Max - 6, dmg = p->Fuerza - 2, spd = p->Velocidad_H_Max - 1.35;
            // The raised stat tells the variant: health 0, damage 1, speed 2. With only speed
            // raised, hp and dmg are 0 and the result is 2; with nothing raised it is -1, which
            // matches no variant.
            int applied = hp > 0 ? 0 : dmg > 0 ? 1 : spd > 0 ? 2 : -1;
            EXPECT_EQ(applied, v);
        }
    }
    // Over many cells every variant turns up.
    go(kTreasure);
    std::set<int> seen;
    for (double cell = 0; cell < 60; ++cell) {
        set_cell_seed(cell);
        seen.insert(random_perk_variant());
    }
    // Map seed and cells are fixed, so the outcome repeats on each run. Comparing whole sets also
    // rejects a variant outside 0 to 2.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(ItemCatalogueWorld, RandomPerkElsewhereDrawsFromTheGameGenerator) {
    auto before = eng::rng().state();
    // The price does not depend on the variant, yet asking for it still draws one: any lookup of
    // item 65 outside a bound room can move the generator.
    get_item(65, ITEM_PRICE);
    EXPECT_NE(before.s, eng::rng().state().s);
    // Other items draw nothing.
    before = eng::rng().state();
    // Item 65 is left out since its own draw would change the state; the snapshot was taken again
    // above for the same reason.
    for (int id = 0; id < 351; ++id)
        if (id != 65) get_item(id, ITEM_DESC);
    EXPECT_EQ(before.s, eng::rng().state().s);
}

}  // namespace
