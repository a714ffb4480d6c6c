// The item utility scripts: charging, rockets, absorbing, the build swap and finding an item's mini.
#include "items/item_scripts.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/random/random.hpp"
#include "item_fixture.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_pools.hpp"
#include "items/obj_Jugador_Rocket.hpp"
#include "items/obj_LittleMe.hpp"

using namespace game;
using itemtest::TestPlayer;

namespace {

// Runs the item scripts on a small world and reads their effect from the player, the floor's item
// slots and the global state. Most cases make a player, set its fields by hand, call a script and
// compare. The build swap also works on the pools: it takes its replacements from Items_All, so
// that string is set before the call.
class ItemScripts : public itemtest::ItemWorld {};

TEST_F(ItemScripts, ChargeNeverPassesTheNeed) {
    TestPlayer* p = make_player();
    struct {
        double cargas, max, amount, want;
    } cases[] = {
        {0, 20, 9999, 20}, {19.98, 20, 0.05, 20}, {3, 10, 1, 4}, {0, 1, 0.05, 0.05}, {999, 999, 2, 999}};
    // The sum is cut at the need: 19.98 + 0.05 would be 20.03 and becomes 20. The call answers
    // true even when nothing can be added, as with 999 of 999; false comes when there is no
    // player.
    for (auto& c : cases) {
        p->Cargas = c.cargas;
        p->Cargas_Max = c.max;
        EXPECT_TRUE(charge_item(c.amount));
        EXPECT_DOUBLE_EQ(p->Cargas, c.want) << c.cargas << " + " << c.amount;
    }
    eng::instance_destroy(p);
    EXPECT_FALSE(charge_item(1));
}

TEST_F(ItemScripts, RocketsStopAtSeven) {
    TestPlayer* p = make_player(40, 50);
    for (int k = 0; k < 6; ++k) w->create<obj_Jugador_Rocket>(0, 0);
    p->Rockets = 6;
    // Six owned plus three asked would be nine, so one rocket is made. Index 6 below is that
    // seventh one, which starts at the player's position.
    EXPECT_EQ(spawn_rocket(3), 0);
    EXPECT_EQ(p->Rockets, 7);
    EXPECT_EQ(eng::instance_number<obj_Jugador_Rocket>(), 7);
    auto* last = eng::instance_find<obj_Jugador_Rocket>(6);
    EXPECT_EQ(last->x, 40);
    EXPECT_EQ(last->y, 50);

    // Owned rockets are capped even when the room holds fewer.
    eng::with<obj_Jugador_Rocket>([](obj_Jugador_Rocket& r) { eng::instance_destroy(r); });
    // Written after the rockets are destroyed, so the count starts from 0 whatever their end did
    // to it.
    p->Rockets = 0;
    spawn_rocket(10);
    EXPECT_EQ(p->Rockets, 7);
    EXPECT_EQ(eng::instance_number<obj_Jugador_Rocket>(), 7);

    // A co-op guest leaves the rockets to the host.
    eng::with<obj_Jugador_Rocket>([](obj_Jugador_Rocket& r) { eng::instance_destroy(r); });
    p->Rockets = 0;
    global.NETWORKING = 1;
    global.NETWORK_HOST = 0;
    spawn_rocket(1);
    EXPECT_EQ(p->Rockets, 0);
    EXPECT_EQ(eng::instance_number<obj_Jugador_Rocket>(), 0);
    global.NETWORK_HOST = 1;
    spawn_rocket(1);
    EXPECT_EQ(p->Rockets, 1);
}

TEST_F(ItemScripts, AbsorbFillsTheMarkerFirstAndSkipsTheRune) {
    TestPlayer* p = make_player();
    absorb_item(268);
    EXPECT_EQ(p->AbsorbedItems, (std::vector<double>{-1}));
    absorb_item(22);
    EXPECT_EQ(p->AbsorbedItems, (std::vector<double>{22}));
    absorb_item(22);
    absorb_item(268);
    absorb_item(31);
    // The first 22 replaced the -1 marker, later items are appended, and duplicates are kept.
    EXPECT_EQ(p->AbsorbedItems, (std::vector<double>{22, 22, 31}));
}

TEST_F(ItemScripts, ChangeBuildSwapsEveryHeldItem) {
    TestPlayer* p = make_player();
    // None of the held ids 3, 36 and 22 is in this list, so a draw cannot bring one back. Three
    // draws from four ids leave one.
    global.Items_All = ",1,2,4,9,";
    // Three held items among slot 0 and two emptied slots.
    hold({0, 3, 0, 36, 0, 22});
    get_item(3, ITEM_APPLY);
    get_item(36, ITEM_APPLY);
    global.Jugador_Item_Usable = 22;
    p->Cargas_Max = p->Cargas = 10;
    change_build();
    // The three old ones are gone with their effects; three draws were given (the pool keeps its last id).
    auto& held = floor()->Jugador_Items;
    for (double old : {3.0, 36.0, 22.0}) EXPECT_EQ(std::count(held.begin(), held.end(), old), 0) << old;
    EXPECT_EQ(p->HP_Max, 6);
    // Item 4 may be among the three draws and adds 0.25, so the expected speed is 1.35 without it
    // and 1.60 with it.
    EXPECT_DOUBLE_EQ(p->Velocidad_H_Max, 1.35 + 0.25 * std::count(held.begin(), held.end(), 4.0));
    EXPECT_EQ(pool_size(global.Items_All), 1);
    int given = int(std::count_if(held.begin(), held.end(), [](double h) { return h > 0; }));
    EXPECT_EQ(given, 3);
    EXPECT_EQ(global.Jugador_Item_Usable, -1);  // the active item went with the build
}

TEST_F(ItemScripts, ChangeBuildWithNothingHeldGivesNothing) {
    make_player();
    global.Items_All = ",1,2,4,9,";
    hold({0, 0});
    change_build();
    EXPECT_EQ(floor()->Jugador_Items, (std::vector<double>{0, 0}));
    // The untouched string shows that an empty slot costs no draw.
    EXPECT_EQ(global.Items_All, ",1,2,4,9,");
}

TEST_F(ItemScripts, FindLittleOneMatchesTheItem) {
    EXPECT_EQ(find_little_one(280), nullptr);
    eng::Instance* m = make_little_one(280, 0, 0);
    EXPECT_EQ(find_little_one(280), m);
    // The mini of 280 is present here, but its item differs, so the search finds nothing.
    EXPECT_EQ(find_little_one(281), nullptr);
    eng::Instance* g = make_little_one(281, 0, 0);
    EXPECT_EQ(find_little_one(281), g);
    EXPECT_EQ(make_little_one(12, 0, 0), nullptr);  // not a mini's item
}

}  // namespace
