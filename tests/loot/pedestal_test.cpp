// The item pedestals and the consumables stand: the shop's prices (item 78, Free, a price of 0) and the swap
// back for nothing, its restock with item 264; the health shop's heart container; the god shop's own
// hand-over; the consumables' goods and their one sale per pose; the boss reward's lock and solidity; the
// treasure room's empty offer; the choice chest's outcomes; the arena rewards; the take distances and the
// wait for the room transition.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fx_Letras_Mapa.hpp"
#include "core/fx_Sprite.hpp"
#include "frontend/progression.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_effects.hpp"
#include "loot/obj_Cofre_Eleccion.hpp"
#include "loot/obj_Cofre_Pickup.hpp"
#include "loot/reward_pedestals.hpp"
#include "loot/shop_pedestals.hpp"
#include "loot_fixture.hpp"
#include "player/inventory.hpp"

namespace {

using namespace game;
using loottest::LootWorld;
using loottest::Player;

// Fixture shared by the pedestal tests. The player starts out of reach, a test fills the dungeon's
// slots and the player's purse, creates a pedestal at the fixed spot, moves the player onto it and
// runs a few frames. Results are then read back from the pedestal's ID, the dungeon slot behind it
// and the player. An ID of -1 means that nothing is on offer.
class Pedestals : public LootWorld {
protected:
    // The base set-up has to run first, because the dungeon and the player are fetched from the
    // world it builds. An empty purse and no held active item are the baseline: a test that needs
    // coins or an item to give up sets them itself.
    void SetUp() override {
        LootWorld::SetUp();
        hold({});
        d = dungeon();
        p = make_player(kAway, kY);
        global.Jugador_Monedas = 0;
        global.Jugador_Item_Usable = -1;
    }
    // The away position is 120 px to the right of the pedestal, far beyond the widest take
    // distance tested here (9 px), so a player who has stepped off cannot trigger a hand-over.
    static constexpr double kX = 300, kY = 150, kAway = 420;

    // Sets the slot number and the item after creation, so they replace whatever the creation code
    // put there. For the shops `my_id` has to be the index of the dungeon slot the test filled, as
    // the sale is written back to that slot.
    template <class T>
    T* pedestal(double id, double my_id = 0) {
        T* t = make<T>(kX, kY);
        t->My_ID = my_id;
        t->ID = id;
        return t;
    }
    void step_on() { place_player(kX, kY); }
    void step_off() { place_player(kAway, kY); }
    // The previous position is set along with the current one, so the jump leaves no trace of a
    // movement from the old spot.
    void place_player(double x, double y) {
        p->x = p->xprevious = x;
        p->y = p->yprevious = y;
    }
    // Puts the alarm straight to its idle value instead of running the frames down, so a test can
    // go on to the next hand-over at once.
    void pose_over() { p->alarm[obj_Jugador::kAlarmPose] = -1; }
    // The first active, or passive without a pick-up effect, catalogue item past `after`.
    static double item(bool active, double after = 1) {
        // The search begins one past `after`, which gives two calls different items when the first
        // result is passed to the second. Passive items with an apply effect are passed over,
        // because such an effect could alter the coins or health a test compares.
        for (double id = after + 1; id < 351; ++id)
            if (eng::truthy(get_item(id, ITEM_USABLE).num()) == active &&
                (active || !item_has_apply_effect(int(id))))
                return id;
        // The same value as an empty pedestal.
        return -1;
    }
    // Adds two strings for one banner, title then subtitle, so a single banner on screen gives a
    // size of 2 and no banner gives an empty list.
    static std::vector<std::string> banner() {
        std::vector<std::string> out;
        eng::with<fx_Letras_Mapa>([&](fx_Letras_Mapa& b) {
            out.push_back(b.Texto);
            out.push_back(b.Sub_Texto);
        });
        return out;
    }
    // Counts the recorded messages by header alone; their contents are not looked at.
    int sends(const std::string& header) const {
        return int(std::count_if(sent.begin(), sent.end(), [&](const auto& m) { return m.first == header; }));
    }

    control_Dungeon* d = nullptr;
    Player* p = nullptr;
};

TEST_F(Pedestals, ShopSellsAtItsPriceHalvedWithItem78AndForNothingWhenFree) {
    struct Case {
        const char* name;
        double coins, slot_price;
        bool item78;
        double free;
        bool sold;
        double coins_after;
    };
    // With item 78 the price is halved and kept as a fraction: 15 becomes 7.5, so 7 coins are
    // refused, where rounding down would have let the sale through. Free overrides a slot price of
    // 10 even with an empty purse.
    const Case cases[] = {
        {"ten coins at ten", 10, 10, false, 0, true, 0},
        {"nine coins at ten", 9, 10, false, 0, false, 9},
        {"item 78: five at ten", 5, 10, true, 0, true, 0},
        {"item 78 does not round: seven at fifteen", 7, 15, true, 0, false, 7},
        {"free sale", 0, 10, false, 1, true, 0},
        {"a price of 0 needs no coins", 0, 0, false, 0, true, 0},
    };
    // Searching from 79 on keeps the wares from being item 78 itself, which would spoil both the
    // discount and the ownership check.
    const double wares = item(false, 78);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        hold(c.item78 ? std::vector<double>{78} : std::vector<double>{});
        // The pedestal has My_ID 1, so the middle slot is the one under test; its neighbours are
        // empty.
        d->Dungeon_Shop = {-1, wares, -1};
        d->Dungeon_Shop_Price = {10, c.slot_price, 10};
        global.Jugador_Monedas = c.coins;
        auto* shop = pedestal<obj_Cofre_Tienda>(wares, 1);
        shop->Free = c.free;
        step_on();
        frame(2);
        EXPECT_EQ(eng::eq(shop->ID, -1), c.sold);
        EXPECT_EQ(global.Jugador_Monedas, c.coins_after);
        EXPECT_EQ(player_has_item(wares), c.sold);
        // After a refusal there is no emptied slot to check; the purse, the pedestal and the item
        // list have already been compared.
        if (!c.sold) continue;
        // A sale has to clear the dungeon's slot as well as the pedestal, and it uses up Free. The
        // price drops to 0 together with the item.
        EXPECT_EQ(d->Dungeon_Shop[1], -1);
        EXPECT_EQ(d->Dungeon_Shop_Price[1], 0);
        EXPECT_EQ(shop->Free, 0);
        EXPECT_EQ(shop->image_index, ItemPedestal::kFrameEmpty);
    }
}

TEST_F(Pedestals, ShopKeepsTheActiveItemGivenUpAndSwapsItBackForNothing) {
    // The second search starts after the first result, so the held item and the wares are two
    // different active items and a swap can be told from no change.
    const double held = item(true), wares = item(true, held);
    global.Jugador_Item_Usable = held;
    hold({held});
    d->Dungeon_Shop = {wares, -1, -1};
    d->Dungeon_Shop_Price = {10, 10, 10};
    global.Jugador_Monedas = 10;
    auto* shop = pedestal<obj_Cofre_Tienda>(wares, 0);
    step_on();
    frame(2);
    // The purchase exchanges the two items: the old one lies on the pedestal and in the dungeon
    // slot at price 0, while the 10 coins are gone.
    EXPECT_EQ(global.Jugador_Item_Usable, wares);
    EXPECT_EQ(shop->ID, held);
    EXPECT_EQ(d->Dungeon_Shop[0], held);
    EXPECT_EQ(d->Dungeon_Shop_Price[0], 0);
    EXPECT_EQ(global.Jugador_Monedas, 0);
    frame(60);  // the pose still runs: nothing is handed over
    EXPECT_EQ(global.Jugador_Item_Usable, wares);
    // The player has not moved, so the running pose is what held the next exchange back. Once it
    // ends, a single frame swaps the items again, and the empty purse shows that price 0 was
    // charged.
    pose_over();
    frame();
    EXPECT_EQ(global.Jugador_Item_Usable, held);
    EXPECT_EQ(shop->ID, wares);
    EXPECT_EQ(d->Dungeon_Shop[0], wares);
    EXPECT_EQ(global.Jugador_Monedas, 0);
}

TEST_F(Pedestals, EmptyShopPedestalRestocksWithItem264AtTenCoins) {
    hold({264});
    d->Dungeon_Shop = {-1, -1, -1};
    d->Dungeon_Shop_Price = {0, 0, 0};
    // The player stays at the away position, so the new item cannot be bought in the frame that
    // puts it there.
    auto* shop = pedestal<obj_Cofre_Tienda>(-1, 2);
    shop->image_index = ItemPedestal::kFrameEmpty;
    frame();
    // Which item arrives is left open; what counts is that pedestal and slot agree on it and that
    // the slot's price of 0 has become 10. The picture is still the empty one at the end of this
    // frame.
    EXPECT_NE(shop->ID, -1);
    EXPECT_EQ(d->Dungeon_Shop[2], shop->ID);
    EXPECT_EQ(d->Dungeon_Shop_Price[2], 10);
    EXPECT_EQ(shop->image_index, ItemPedestal::kFrameEmpty);
}

TEST_F(Pedestals, HealthShopTakesOneHeartContainerWhileItsPriceFlagStands) {
    struct Case {
        double hp_max, hp, flag;
        bool sold;
        double hp_max_after, hp_after;
    };
    // One container is worth 2 points of HP_Max, and HP is then limited to what remains: 6/6
    // becomes 4/4, but 6/3 becomes 4/3. A maximum of 1 cannot pay, whereas exactly 2 can and ends
    // at 0.
    const Case cases[] = {
        {6, 6, 1, true, 4, 4},                          // health cut to the new maximum
        {6, 3, 1, true, 4, 3},  {2, 2, 1, true, 0, 0},  // the last container goes too
        {1, 1, 1, false, 1, 1}, {1, 1, 0, true, 1, 1},  // a slot already sold costs nothing
    };
    const double wares = item(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "HP_Max " << c.hp_max << " HP " << c.hp << " flag " << c.flag);
        fresh();
        p->HP_Max = c.hp_max;
        p->HP = c.hp;
        d->Dungeon_HealthShop = {-1, -1, wares};
        // This slot holds a flag and no amount: 1 asks for a container, 0 asks for nothing.
        d->Dungeon_HealthShop_Price = {1, 1, c.flag};
        auto* stand = pedestal<obj_Cofre_Health>(wares, 2);
        step_on();
        frame(2);
        EXPECT_EQ(eng::eq(stand->ID, -1), c.sold);
        EXPECT_EQ(p->HP_Max, c.hp_max_after);
        EXPECT_EQ(p->HP, c.hp_after);
        // The flag is cleared with the item, so whatever lies in this slot later costs no further
        // container.
        if (c.sold) {
            EXPECT_EQ(d->Dungeon_HealthShop[2], -1);
            EXPECT_EQ(d->Dungeon_HealthShop_Price[2], 0);
        }
    }
}

TEST_F(Pedestals, GodShopHandsOverForLevelsListsTwiceSwapsAndSendsNothing) {
    // Networking is on with this machine as host, so the missing messages at the end are a
    // property of this pedestal and not the result of playing offline.
    global.NETWORKING = 1;
    global.NETWORK_HOST = 1;
    const double passive = item(false, 5), active = item(true), held = item(true, active);
    // A passive item already listed: listed twice, the levels paid, the banner, character 10.
    hold({passive});
    p->Level = 5;
    d->God_Shop = {passive, active, -1};
    d->God_Shop_Price = {3, 3, 0};
    auto* god = pedestal<obj_Cofre_Level>(passive, 0);
    // The amount to be paid is read from the catalogue, and the level check below uses it in place
    // of the 3 stored in God_Shop_Price.
    const double cost = get_item(passive, ITEM_LEVEL_COST).num();
    step_on();
    frame(2);
    EXPECT_EQ(god->ID, -1);
    EXPECT_EQ(d->God_Shop[0], -1);
    EXPECT_EQ(d->God_Shop_Price[0], 0);
    EXPECT_EQ(p->Level, 5 - cost);
    // One entry comes from the set-up and one from the hand-over; owning the item already neither
    // blocks it nor merges the two.
    EXPECT_EQ(std::count(d->Jugador_Items.begin(), d->Jugador_Items.end(), passive), 2);
    EXPECT_EQ(p->Show_Item_ID, passive);
    // One below the full length, because the pose has counted down once since the hand-over within
    // these two frames.
    EXPECT_EQ(p->alarm[obj_Jugador::kAlarmPose], obj_Cofre_Level::kGodShopPose - 1);
    ASSERT_EQ(banner().size(), 2u);
    EXPECT_EQ(check_character_unlocked(10, 0), 1);
    EXPECT_EQ(sends("pickedUpItem"), 0);
    EXPECT_TRUE(sent.empty());

    // An active item swaps with the held one, which stays on the pedestal; 10 px is near enough.
    god->ID = -1;
    eng::instance_destroy(god);
    global.Jugador_Item_Usable = held;
    auto* second = pedestal<obj_Cofre_Level>(active, 1);
    place_player(kX + 16 + 9, kY);  // boxes 9 px apart
    // The pose of the first hand-over is still running at this point and is ended before the
    // second pedestal is tried.
    pose_over();
    frame(2);
    EXPECT_EQ(global.Jugador_Item_Usable, active);
    EXPECT_EQ(second->ID, held);
    EXPECT_EQ(d->God_Shop[1], held);
    // An active item is entered in the item list too, besides becoming the held one.
    EXPECT_EQ(d->Jugador_Items.back(), active);
}

TEST_F(Pedestals, GodShopRefusesWhileTheLevelsFallShort) {
    double costly = -1;
    // Takes the first of items 500 to 504 that costs more than one level, so that a player one
    // level short still has at least some levels. The assertion after the loop stops the test if
    // there is none.
    for (double id = 500; id <= 504 && costly < 0; ++id)
        if (get_item(id, ITEM_LEVEL_COST).num() > 1) costly = id;
    ASSERT_GE(costly, 0);
    p->Level = get_item(costly, ITEM_LEVEL_COST).num() - 1;
    d->God_Shop = {costly, -1, -1};
    d->God_Shop_Price = {get_item(costly, ITEM_LEVEL_COST).num(), 0, 0};
    auto* god = pedestal<obj_Cofre_Level>(costly, 0);
    step_on();
    frame(3);
    EXPECT_EQ(god->ID, costly);
    EXPECT_FALSE(player_has_item(costly));
}

TEST_F(Pedestals, ConsumablesStandSellsItsGoodsAtTheFlooredPrice) {
    struct Case {
        const char* name;
        double type, price;
        bool item78;
        double coins;
        bool sold;
        double coins_after;
    };
    // Unlike the shop, this stand rounds the halved price down: 3 becomes 1, leaving 4 of 5 coins,
    // and 1 becomes 0, so an empty purse is enough. A type without goods takes no coins and starts
    // no pose.
    const Case cases[] = {
        {"key at 4", 0, 4, false, 4, true, 0},
        {"heart at 4, short", 1, 4, false, 3, false, 3},
        {"bomb at 4 with item 78", 2, 4, true, 2, true, 0},
        {"rocket at 1 with item 78 is free", 3, 1, true, 0, true, 0},
        {"price 3 with item 78 is 1", 0, 3, true, 5, true, 4},
        {"no goods of type 7", 7, 4, false, 9, false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        hold(c.item78 ? std::vector<double>{78} : std::vector<double>{});
        // Keys and bombs start at 99 so that a sale shows whether that number is a limit here, and
        // full health shows that a heart is sold even when it cannot heal.
        p->keys = 99;
        p->bombs = 99;
        p->HP_Max = 6;
        p->HP = 6;
        p->Rockets = 0;
        global.Jugador_Monedas = c.coins;
        auto* stand = make<obj_Cofre_Pickup>(kX, kY);
        stand->type = c.type;
        stand->price = c.price;
        step_on();
        frame(2);
        EXPECT_EQ(global.Jugador_Monedas, c.coins_after);
        EXPECT_EQ(p->alarm[obj_Jugador::kAlarmPose] > 0, c.sold);
        if (!c.sold) continue;
        // The four goods are shown as items 803 to 806 in the order of their type, so a bomb (type
        // 2) shows 805.
        EXPECT_EQ(p->Show_Item_ID, 803 + c.type);
        EXPECT_EQ(p->keys, eng::eq(c.type, 0) ? 100 : 99);  // not held to 99
        EXPECT_EQ(p->bombs, eng::eq(c.type, 2) ? 100 : 99);
        EXPECT_EQ(p->HP, 6);  // a heart at full health adds nothing
        EXPECT_EQ(p->Rockets, eng::eq(c.type, 3) ? 1 : 0);
        EXPECT_EQ(stand->image_index, ItemPedestal::kFrameEmpty);
    }
}

TEST_F(Pedestals, ConsumablesStandSellsOncePerSixtyFramePose) {
    global.Jugador_Monedas = 20;
    // Room for three whole hearts of 2 points, 1 to 7, so that the maximum of 8 cuts none of them
    // and the health counts the sales.
    p->HP_Max = 8;
    p->HP = 1;
    auto* stand = make<obj_Cofre_Pickup>(kX, kY);
    stand->type = 1;
    step_on();
    frame(130);  // sales in frames 1, 61 and 121
    // Three sales at 4 coins take 12 of the 20. A fourth could be paid for but would not come
    // before frame 181.
    EXPECT_EQ(global.Jugador_Monedas, 8);
    EXPECT_EQ(p->HP, 7);
}

TEST_F(Pedestals, BossRewardWaitsOutItsLockThenTurnsSolidOnceLeft) {
    const double reward = item(false);
    d->Dungeon_Boss_Chest = reward;
    // The player is already there when the chest appears, so the lock has to hold off a player who
    // never leaves, and the chest must not turn solid around him.
    step_on();
    auto* chest = make<obj_Boss_Chest>(kX, kY);
    EXPECT_EQ(count(obj::fx_Sprite), 1);  // the burst
    EXPECT_EQ(chest->ID, reward);
    frame(118);
    EXPECT_EQ(chest->ID, reward);  // standing on it all along
    EXPECT_FALSE(chest->solid);
    // This brings the total to 121 frames, so the lock has to open after frame 118 and no later
    // than this.
    frame(3);
    EXPECT_EQ(chest->ID, -1);
    EXPECT_EQ(d->Dungeon_Boss_Chest, -1);
    EXPECT_TRUE(player_has_item(reward));
    // Solidity waits for the player to leave and then stays. Placing him back on the chest sets
    // his position directly, and the chest does not open up again for it.
    step_off();
    frame();
    EXPECT_TRUE(chest->solid);
    step_on();
    frame();
    EXPECT_TRUE(chest->solid);
}

TEST_F(Pedestals, TreasurePedestalOffersNothingInADailyRunAndOnTheLastFloorBeyondLevelOne) {
    struct Case {
        const char* mode;
        double floor_type, level;
        bool offers;
    };
    // The last two rows differ in the level alone: floor type 6 still offers its item on level 1
    // and withholds it on level 2.
    const Case cases[] = {{"", 1, 1, true}, {"Daily", 1, 1, false}, {"", 6, 1, true}, {"", 6, 2, false}};
    const double treasure = item(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " floor " << c.floor_type << " level " << c.level);
        fresh();
        global.Modo_Sub_Juego = c.mode;
        global.Mapa_Tipo = c.floor_type;
        global.Mapa_Nivel = c.level;
        d->Dungeon_Tesoro = treasure;
        step_on();
        auto* t = make<obj_Cofre_Tesoro>(kX, kY);
        EXPECT_EQ(t->image_index, ItemPedestal::kFrameFull);  // the look of an offer either way
        frame(2);
        EXPECT_EQ(player_has_item(treasure), c.offers);
        // A withheld treasure stays recorded in the dungeon; the slot is emptied only by a
        // hand-over.
        EXPECT_EQ(d->Dungeon_Tesoro, c.offers ? -1 : treasure);
    }
}

TEST_F(Pedestals, ChoiceChestAppliesItsOutcomeAndAllChoiceChestsGo) {
    struct Case {
        double index, coins, coins_after, shown;
        int title;
    };
    // Index 2 adds 5 coins, 97 to 102, past 99. The shown item is 800 plus the index for the three
    // known outcomes; index 7 leaves it at -1, yet still uses up the room and starts the pose.
    const Case cases[] = {
        {2, 97, 102, 802, 41},  // not held to 99
        {0, 50, 0, 800, 37},
        {1, 3, 0, 801, 39},
        {7, 20, 20, -1, -1},  // no outcome
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Index " << c.index);
        fresh();
        global.Jugador_Monedas = c.coins;
        p->alarm[obj_Jugador::kAlarmPose] = 50;  // the pose does not hold a choice back
        auto* chosen = make<obj_Cofre_Eleccion>(kX, kY);
        chosen->Index = c.index;
        // The two neighbours stand 60 px to either side, out of the player's reach, so they vanish
        // because of the choice and not through a touch of their own.
        make<obj_Cofre_Eleccion>(kX - 60, kY);
        make<obj_Cofre_Eleccion>(kX + 60, kY);
        step_on();
        frame();
        EXPECT_EQ(count(obj::obj_Cofre_Eleccion), 0);
        EXPECT_EQ(d->Especial_Usada, 1);
        EXPECT_EQ(global.Jugador_Monedas, c.coins_after);
        EXPECT_EQ(p->Show_Item_ID, c.shown);
        EXPECT_EQ(p->alarm[obj_Jugador::kAlarmPose], obj_Cofre_Eleccion::kChoicePose);
        EXPECT_GE(count(obj::fx_Sprite), 12);  // four puffs from each chest
        const std::vector<std::string> b = banner();
        // Titles are told apart only as present or absent; the number in the table is not compared
        // with the text.
        if (c.title < 0)
            EXPECT_TRUE(b.empty());
        else
            EXPECT_FALSE(b.empty());
    }
}

TEST_F(Pedestals, ChoiceChestWithTheItemGivesItAndClearsTheRoom) {
    const double prize = item(false);
    auto* chosen = make<obj_Cofre_Eleccion>(kX, kY);
    chosen->ID = prize;
    // Given an outcome that would add coins, this neighbour has to disappear along with the chosen
    // chest.
    make<obj_Cofre_Eleccion>(kX - 60, kY)->Index = 2;
    step_on();
    frame();
    EXPECT_TRUE(player_has_item(prize));
    EXPECT_EQ(count(obj::obj_Cofre_Eleccion), 0);
    EXPECT_EQ(d->Especial_Usada, 1);
}

TEST_F(Pedestals, ArenaRewardsLoseTheReplacedItemSendTheirPickAndIgnoreTheTransition) {
    for (eng::ObjIndex type : {obj::obj_Cofre_Arcade, obj::obj_Cofre_BossRush}) {
        SCOPED_TRACE(type);
        fresh();
        global.NETWORKING = 1;
        global.NETWORK_HOST = 1;
        const double held = item(true), reward = item(true, held);
        global.Jugador_Item_Usable = held;
        // A transition is running for the whole case. These stands are visible as soon as they are
        // created and hand over in the first frame all the same.
        make<loottest::Transition>(0, 0);
        auto* stand = static_cast<ItemPedestal*>(w->create(kX, kY, type));
        EXPECT_TRUE(stand->visible);
        EXPECT_EQ(stand->image_index, ItemPedestal::kFrameEmpty);
        // The reward is put on after creation, as the stand starts out looking empty.
        stand->ID = reward;
        step_on();
        frame();
        EXPECT_EQ(global.Jugador_Item_Usable, reward);
        EXPECT_EQ(stand->ID, -1);  // the held item is gone
        EXPECT_EQ(sends("arcadeChestPick"), 1);
    }
}

TEST_F(Pedestals, EachKindHandsOverOnlyWithinItsTakeDistance) {
    struct Case {
        eng::ObjIndex type;
        double gap;  // px between the boxes
        bool taken;
    };
    // For three kinds both sides of the limit are tried: 1 and 2 px, 2 and 3 px, 9 and 10 px. The
    // last two rows check one side each.
    const Case cases[] = {
        {obj::obj_Cofre_Tesoro, 1, true}, {obj::obj_Cofre_Tesoro, 2, false},
        {obj::obj_Cofre_Arcade, 2, true}, {obj::obj_Cofre_Arcade, 3, false},
        {obj::obj_Cofre_Level, 9, true},  {obj::obj_Cofre_Level, 10, false},
        {obj::obj_Ultimo_Yo, 1, true},    {obj::obj_Cofre_Tesoro_Random, 2, false},
    };
    const double wares = item(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " gap " << c.gap);
        fresh();
        p->Level = 99;
        // The various sources are all filled with the same item, so whichever one a kind draws on,
        // it has something to give, and 99 levels keep the price from being the reason for a
        // refusal.
        d->Dungeon_Tesoro = d->Dungeon_Tesoro_Unknown = d->Ultimo_Yo_Item = wares;
        d->God_Shop = {wares, -1, -1};
        auto* stand = static_cast<ItemPedestal*>(w->create(kX, kY, c.type));
        stand->ID = wares;
        // Slide the player right until its box stands `gap` px from the pedestal's.
        double px = kX;
        place_player(px, kY);
        while (stand->distance_to_instance(*p) < c.gap) place_player(px += 0.25, kY);
        frame(2);
        EXPECT_EQ(player_has_item(wares), c.taken);
    }
}

TEST_F(Pedestals, PedestalsWaitForTheRoomTransitionThenAppear) {
    const double treasure = item(false);
    d->Dungeon_Tesoro = treasure;
    auto* transition = make<loottest::Transition>(0, 0);
    step_on();
    auto* t = make<obj_Cofre_Tesoro>(kX, kY);
    // The player stands on the pedestal throughout, so the transition is what holds the item back;
    // one frame after it is gone the pedestal both shows itself and hands over.
    frame(5);
    EXPECT_FALSE(t->visible);
    EXPECT_FALSE(player_has_item(treasure));
    eng::instance_destroy(transition);
    frame();
    EXPECT_TRUE(t->visible);
    EXPECT_TRUE(player_has_item(treasure));
}

}  // namespace
