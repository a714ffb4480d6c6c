// The challenge catalogue: query words, the apply form's floor changes on every floor and its goods on the
// first, and the clearing of the starting items by every call.
#include "frontend/challenge_catalogue.hpp"

#include "frontend_fixture.hpp"
#include "texts/lang.hpp"

using namespace game;
using fetest::TestFloor;

namespace {

class ChallengeCatalogue : public fetest::FrontendWorld {};

TEST_F(ChallengeCatalogue, QueryWords) {
    const int basement[20] = {0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1};
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(get_challenge(k, "basement").num(), basement[k]) << k;
        EXPECT_EQ(get_challenge(k, "name").str(), lang(6700 + 2 * k)) << k;
        EXPECT_EQ(get_challenge(k, "description").str(), lang(6701 + 2 * k)) << k;
        EXPECT_FALSE(get_challenge(k, "name").str().empty()) << k;
    }
    EXPECT_EQ(get_challenge(0, "name").str(), "WE ARE#THE CHAMPIONS");
    // Past the last id the name is empty, which is where the carousel stops counting.
    int cards = 0;
    for (int id = 0; id <= 998; ++id)
        if (!get_challenge(id, "name").str().empty()) ++cards;
    EXPECT_EQ(cards, 20);
    EXPECT_TRUE(get_challenge(20, "name").is_text());
    EXPECT_EQ(get_challenge(20, "basement").num(), 0);
    EXPECT_EQ(get_challenge(4, "icon").num(), -1);
}

TEST_F(ChallengeCatalogue, ApplyFormOnTheFirstFloor) {
    struct {
        int id;
        double rooms, treasure, shoot;
        const char* items;
    } cases[] = {
        {0, 13, 1, 1, ""},
        {2, 13, 0, 1, ""},
        {3, 52, 1, 1, ""},
        {4, 13, 0, 1, "126|127|128|129|184|"},
        {9, 13, 0, 1, "10|10|11|11|11|11|11|11|119|"},
        {10, 13, 1, 0, "280|281|282|283|284|"},
        {11, 13, 1, 0, "245|246|"},
        {12, 13, 0, 1, "260|20|20|20|"},
        {15, 13, 0, 1, "0|1|2|3|4|5|6|7|8|9|"},
        {16, 13, 1, 1, ""},
        {19, 13, 0, 1, "132|"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* floor = w->create<TestFloor>(0, 0);
        floor->treasure_room_appear = c.id == 10 || c.id == 11 ? 0 : 1;  // 10 and 11 set it back to 1
        global.Mapa_Tipo = 1;
        global.Mapa_Nivel = 1;
        global.Challenge_Items = "stale|";
        EXPECT_EQ(get_challenge(c.id, -1, 1), -1);
        EXPECT_EQ(global.Modo_Challenge, c.id);
        EXPECT_EQ(floor->rooms, c.rooms);
        EXPECT_EQ(floor->treasure_room_appear, c.treasure);
        EXPECT_EQ(floor->player_chan_shoot, c.shoot);
        EXPECT_EQ(global.Challenge_Items, c.items);
        eng::instance_destroy(floor);
    }
}

TEST_F(ChallengeCatalogue, GoodsOnlyOnTheFirstFloorFloorChangesOnEvery) {
    auto* floor = w->create<TestFloor>(0, 0);
    floor->rooms = 12 + 3;
    global.Mapa_Tipo = 3;
    global.Mapa_Nivel = 3;
    get_challenge(3, -1, 1);
    EXPECT_EQ(floor->rooms, 60);
    get_challenge(4, -1, 1);
    EXPECT_EQ(global.Challenge_Items, "");
    EXPECT_EQ(floor->treasure_room_appear, 0);
    get_challenge(13, -1, 1);
    EXPECT_EQ(global.Jugador_Monedas, 0);
    global.Mapa_Tipo = 1;
    global.Mapa_Nivel = 1;
    get_challenge(13, -1, 1);
    EXPECT_EQ(global.Jugador_Monedas, 99);
    floor->rooms = 13;
    get_challenge(17, -1, 1);  // OMEGA: the first floor keeps its room count and becomes floor type 6
    EXPECT_EQ(global.Mapa_Tipo, 6);
    EXPECT_EQ(global.Mapa_Nivel, 1);
    EXPECT_EQ(floor->rooms, 13);
}

TEST_F(ChallengeCatalogue, EveryCallEmptiesTheStartingItems) {
    global.Mapa_Tipo = 1;
    global.Mapa_Nivel = 1;
    get_challenge(5, -1, 1);  // no floor controller: the goods are still recorded
    EXPECT_EQ(global.Challenge_Items, "42|111|");
    get_challenge(5, "basement");
    EXPECT_EQ(global.Challenge_Items, "");
    get_challenge(5, -1, 1);
    get_challenge(5, -1, 0);  // a third value other than 1 only clears
    EXPECT_EQ(global.Challenge_Items, "");
    EXPECT_EQ(global.Modo_Challenge, 5);
}

}  // namespace
