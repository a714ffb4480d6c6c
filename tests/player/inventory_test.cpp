// The inventory scripts: gaining passive and active items, the charges, losing a given and a random item,
// the co-op echoes, and placing bombs.
#include <algorithm>

#include "loot/objBomb.hpp"
#include "player_fixture.hpp"

namespace playertest {
namespace {

using game::obj_Jugador;

// Runs the inventory scripts and checks the state they leave behind: the held list, the active
// slot, the charges, the pose alarm and the messages recorded for the network. Each test starts a
// run, calls the scripts directly or presses their keys, then reads that state back. The held list
// begins with a 0 and a lost item is overwritten with 0, so zeros count as empty places and the
// length does not shrink.
class PlayerInventory : public PlayerWorld {
protected:
    // A drop can only create an objBomb once the registry knows the type.
    void register_more(eng::Registry& r) override { r.add<game::objBomb>(); }
    const SentMessages& sent() { return net.sent; }
    // Going online here is just the two globals; no peer answers, and what the scripts send piles
    // up in net.sent.
    void go_online(bool host) {
        game::global.NETWORKING = 1;
        game::global.NETWORK_HOST = host ? 1 : 0;
    }
};

TEST_F(PlayerInventory, ActiveItemsTakeTheSlotAndTheirCharge) {
    start_run();
    // 22 and 31 need 10 charges, 25 needs 20, 273 arrives empty.
    EXPECT_EQ(game::player_get_item(22), 0) << "no active item held before";
    EXPECT_EQ(game::global.Jugador_Item_Usable, 22);
    EXPECT_EQ(p->Cargas, 10) << "the first active item arrives full";
    EXPECT_EQ(p->Cargas_Max, 10);
    // A part charge below both needs shows the carry-over: 7 stays 7 when the need rises from 10
    // to 20.
    p->Cargas = 7;
    EXPECT_EQ(game::player_get_item(25), 22);
    EXPECT_EQ(p->Cargas, 7) << "the charge carries over up to the new need";
    EXPECT_EQ(p->Cargas_Max, 20);
    EXPECT_TRUE(game::player_has_item(22)) << "a replaced active item stays in the list";
    EXPECT_EQ(game::player_get_item(25), 25) << "gaining the held item again answers itself";
    // The opposite case: 20 charges meet item 31's need of 10 and are cut to 10.
    p->Cargas = 20;
    game::player_get_item(31);
    EXPECT_EQ(p->Cargas, 10);
    game::player_get_item(273);
    EXPECT_EQ(p->Cargas, 0);
    // Item 25 was gained twice but is listed once.
    EXPECT_EQ(held(), (std::vector<double>{0, 22, 25, 31, 273}));
    EXPECT_NEAR(p->alarm[obj_Jugador::kAlarmPose], 120, 1e-9);
    EXPECT_EQ(p->Show_Item_ID, 273);
    EXPECT_EQ(p->ShowItemID, -1);
}

TEST_F(PlayerInventory, PassiveItemsApplyOnceAndItemZeroIsNeverListed) {
    start_run();
    double hp_max = p->HP_Max;
    game::player_get_item(0);  // "Health Up"
    EXPECT_GT(p->HP_Max, hp_max) << "applied";
    EXPECT_EQ(held(), std::vector<double>{0});
    game::player_get_item(5);
    // The second gain must not add another entry.
    game::player_get_item(5);
    EXPECT_EQ(held(), (std::vector<double>{0, 5}));
}

TEST_F(PlayerInventory, TheBannerFlagRemovesAndShowsTheTitle) {
    start_run();
    game::player_get_item(5, 1);
    EXPECT_EQ(eng::instance_number(game::obj::fx_Letras_Mapa), 1);
    game::player_get_item(6, 0);
    EXPECT_EQ(eng::instance_number(game::obj::fx_Letras_Mapa), 0) << "passing the flag at all removes it";
    // This banner has to survive the next call, which passes no flag; an explicit 0 would remove
    // it.
    game::player_get_item(7, 1);
    game::player_get_item(8);
    EXPECT_EQ(eng::instance_number(game::obj::fx_Letras_Mapa), 1) << "no flag: the banner stays";
}

TEST_F(PlayerInventory, LosingAGivenItemClearsItsFirstSlotOnly) {
    start_run({0, 22, 5, 5});
    game::global.Jugador_Item_Usable = 22;
    EXPECT_TRUE(game::player_lose_item(5));
    EXPECT_EQ(held(), (std::vector<double>{0, 22, 0, 5}));
    EXPECT_TRUE(game::player_has_item(5)) << "the second copy still counts";
    EXPECT_NEAR(p->alarm[obj_Jugador::kAlarmPose], 60, 1e-9);
    EXPECT_TRUE(game::player_lose_item(22));
    // The slot is emptied because the lost item is the one it holds; -1 means no active item.
    EXPECT_EQ(game::global.Jugador_Item_Usable, -1);
    EXPECT_FALSE(game::player_lose_item(77));
    EXPECT_EQ(held(), (std::vector<double>{0, 0, 0, 5}));
}

TEST_F(PlayerInventory, ARandomLossKeepsTheListLengthAndDropsEveryCopy) {
    start_run({0, 5, 6, 5, 7, 22});
    // Item 31 is not in the list, so the slot changes only if the draw hits 22, the one active
    // item listed.
    game::global.Jugador_Item_Usable = 31;  // the slot holds another active item
    eng::random_set_seed(3);
    ASSERT_TRUE(game::player_lose_item_random());
    double lost = p->Show_Item_ID;
    EXPECT_EQ(held().size(), 6u);
    EXPECT_EQ(held()[0], 0);
    // What is left is the old list without every copy of the lost item.
    std::vector<double> left, expect;
    for (double h : held())
        if (h != 0) left.push_back(h);
    for (double h : {5.0, 6.0, 5.0, 7.0, 22.0})
        if (h != lost) expect.push_back(h);
    // Both sides are sorted because the loss may reorder the list; only the remaining items and
    // their number of copies matter.
    std::sort(left.begin(), left.end());
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(left, expect);
    EXPECT_EQ(game::global.Jugador_Item_Usable, lost == 22 ? -1 : 31);
    // The same list and seed lose the same item.
    held() = {0, 5, 6, 5, 7, 22};
    ASSERT_TRUE(game::player_lose_item_random(3.0));
    double again = p->Show_Item_ID;
    held() = {0, 5, 6, 5, 7, 22};
    ASSERT_TRUE(game::player_lose_item_random(3.0));
    EXPECT_EQ(p->Show_Item_ID, again);
    // With nothing but zeros there is no item to draw, so the call reports failure.
    held() = {0, 0};
    EXPECT_FALSE(game::player_lose_item_random());
}

TEST_F(PlayerInventory, AnActiveItemDrawnByTheLossEmptiesTheSlotWhateverItHolds) {
    // Item 22 is the only non-zero entry, so it is drawn whatever the seed.
    start_run({0, 22});
    game::global.Jugador_Item_Usable = 31;
    ASSERT_TRUE(game::player_lose_item_random());
    EXPECT_EQ(p->Show_Item_ID, 22);
    EXPECT_EQ(game::global.Jugador_Item_Usable, -1);
}

TEST_F(PlayerInventory, OnlineTheLossSendsTheSeedItShuffledWith) {
    start_run({0, 5, 6, 7, 8, 9, 10});
    go_online(true);
    ASSERT_TRUE(game::player_lose_item_random());
    double lost = p->Show_Item_ID;
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].first, "loseItem");
    // The seed travels as text and is turned back into a number, as a receiver has to do.
    double seed = eng::real(sent()[0].second[0].second);
    // The peer holds the same list and runs the loss with the seed it received: the same item goes.
    held() = {0, 5, 6, 7, 8, 9, 10};
    // Reseeding the shared generator differently shows that the seed passed in, not the
    // generator's current state, decides the draw. The 0 in the call below suppresses the echo.
    eng::random_set_seed(999);
    ASSERT_TRUE(game::player_lose_item_random(seed, 0));
    EXPECT_EQ(p->Show_Item_ID, lost);
    EXPECT_EQ(sent().size(), 1u) << "the echo is not sent back";
}

TEST_F(PlayerInventory, OnlineGainsAreEchoedUnlessToldNot) {
    start_run();
    go_online(true);
    game::player_get_item(5, 1);
    game::player_get_item(6);
    game::player_get_item(7, 0, 0);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].first, "pickedUpItem");
    EXPECT_EQ(sent()[0].second,
              (std::vector<std::pair<std::string, std::string>>{{"itemid", "5"}, {"maptext", "1"}}));
    // The empty text keeps "no flag" distinct from a flag of 0, which would remove the banner.
    EXPECT_EQ(sent()[1].second[1].second, "") << "no flag passed: an empty maptext";
}

TEST_F(PlayerInventory, BombsComeFromTheStockAndAGuestAsksTheHost) {
    start_run();
    p->bombs = 1;
    EXPECT_EQ(game::player_drop_bomb(), 1);
    EXPECT_EQ(p->bombs, 0);
    EXPECT_EQ(game::player_drop_bomb(10, 20), 1) << "an empty stock still answers 1";
    // The second call made no bomb: the single one stands at 312, 168, not at the 10, 20 passed to
    // it.
    ASSERT_EQ(eng::instance_number(game::obj::objBomb), 1);
    const eng::Instance* bomb = eng::instance_find(game::obj::objBomb, 0);
    EXPECT_EQ(bomb->x, 312);
    EXPECT_EQ(bomb->y, 168);
    go_online(false);
    p->bombs = 3;
    // A guest gets 0, keeps its stock of 3 and only sends the request.
    EXPECT_EQ(game::player_drop_bomb(), 0);
    EXPECT_EQ(p->bombs, 3);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].first, "throwBomb");
}

TEST_F(PlayerInventory, TheKeysUseTheItemAndDropABomb) {
    start_run();
    frames(121);
    game::player_get_item(22);
    // Gaining the item set the pose alarm to 120, so 121 frames let it run out and the 30 read
    // below can only come from the cast.
    frames(121);
    hold(eng::vk::space);
    frame();
    release_all();
    EXPECT_EQ(p->Show_Item_ID, 22);
    EXPECT_EQ(p->Cargas, 0);
    EXPECT_NEAR(p->alarm[obj_Jugador::kAlarmPose], 30, 1e-9) << "the cast time";
    // A frame with the key up makes the next hold a fresh press; with 0 charges it must not
    // restart the cast alarm.
    frame();
    hold(eng::vk::space);
    frame();
    release_all();
    EXPECT_LT(p->alarm[obj_Jugador::kAlarmPose], 30) << "not full: nothing";
    double bombs = p->bombs;
    hold('E');
    frame();
    EXPECT_EQ(p->bombs, bombs - 1);
}

}  // namespace
}  // namespace playertest
