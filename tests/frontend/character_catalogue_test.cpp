// The character catalogue: the query words, and the set-up form by character and by performer (the player,
// a companion, the ghost rival, a screen without a player), with the rules on the player and the floor.
#include "frontend/character_catalogue.hpp"

#include "core/pools.hpp"
#include "frontend/frontend_art.hpp"
#include "frontend_fixture.hpp"
#include "items/item_pools.hpp"
#include "texts/lang.hpp"

using namespace game;
using fetest::TestCompanion;
using fetest::TestFloor;
using fetest::TestGhost;
using fetest::TestPlayer;

namespace {

class CharacterCatalogue : public fetest::FrontendWorld {
protected:
    // The base set-up runs first, then the frontend sprites are registered, because portrait() and
    // the set-up form's checks look sprites up by name.
    void SetUp() override {
        FrontendWorld::SetUp();
        register_frontend_sprite_geometry();
    }
    // Looks up the character's sprite number 1, the one the set-up form puts in spr_Parado_Abajo.
    // Number 16 goes to spr_Get_Item.
    double portrait(int c) { return eng::sprites().find(character_sprite_name(c, 1)); }
};

TEST_F(CharacterCatalogue, QueryWords) {
    // Each character has three texts in a row from 6000, in the order name, description, unlock:
    // for id 11 the unlock text is 6000 + 3 * 11 + 2 = 6035. An id that is past the end, negative
    // or fractional gives empty text. An unknown word gives the number -1 even when the id is
    // unknown too, as the last row shows.
    struct {
        double id;
        const char* word;
        eng::Value expect;
    } cases[] = {
        {0, "name", lang(6000)},
        {3, "name", lang(6009)},
        {13, "description", lang(6040)},
        {11, "unlock", lang(6035)},
        {99, "name", std::string()},
        {-1, "unlock", std::string()},
        {2.5, "description", std::string()},
        {3, "colour", -1.0},
        {99, "colour", -1.0},
    };
    for (auto& c : cases) {
        eng::Value a = get_character(c.id, c.word);
        // The kind is compared as well as the text, so a number can't pass for a string that
        // spells it.
        EXPECT_EQ(a.is_text(), c.expect.is_text()) << c.id << " " << c.word;
        EXPECT_EQ(a.str(), c.expect.str()) << c.id << " " << c.word;
    }
    EXPECT_EQ(lang(6009), "Igneous");
    EXPECT_EQ(get_character(5, "sprite").num(), portrait(5));
    // An unknown id falls back to character 0's sprite, unlike the text words, which go empty. The
    // last check makes sure the two sprites differ; without it a lookup giving one value for every
    // name would pass.
    EXPECT_EQ(get_character(99, "sprite").num(), portrait(0));
    EXPECT_NE(portrait(5), portrait(0));
}

TEST_F(CharacterCatalogue, SetUpByCharacterWithAndWithoutAPlayer) {
    // Items with the player present; items when the set-up runs on a screen with no player.
    struct {
        // Character 7 has no row because its items are drawn at random; it has a test of its own
        // below. Character 1 is the one row whose bombs differ from 1.
        int id;
        double bombs;
        std::vector<double> in_run, on_screen;
    } cases[] = {
        {0, 1, {}, {}},
        {1, 50, {277}, {277}},
        {2, 1, {501}, {501}},
        {3, 1, {89}, {89}},
        {4, 1, {500}, {500}},
        {5, 1, {}, {}},
        {6, 1, {}, {}},
        {8, 1, {149}, {149}},
        {9, 1, {505}, {505}},
        {10, 1, {256}, {256}},
        {11, 1, {19, 26, 6}, {19, 26, 6}},
        {12, 1, {115}, {115}},
        {13, 1, {}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The screen performs first, while no player exists, and the player is created after that.
        // Both are destroyed at the end of the pass so that the next character again starts
        // without a player.
        auto* screen = w->create<TestCompanion>(0, 0);  // no player exists yet
        CharacterStart s = get_character(c.id, *screen);
        EXPECT_EQ(s.items, c.on_screen);
        EXPECT_EQ(s.has_items(), !c.on_screen.empty());
        auto* p = w->create<TestPlayer>(0, 0);
        s = get_character(c.id, *p);
        EXPECT_EQ(s.items, c.in_run);
        // value() is -1 whether or not there are items; the ghost's set-up gives 1.
        EXPECT_EQ(s.value(), -1);
        EXPECT_EQ(p->keys, 1);
        EXPECT_EQ(p->bombs, c.bombs);
        EXPECT_EQ(p->spr_Parado_Abajo, portrait(c.id));
        EXPECT_EQ(p->spr_Get_Item, eng::sprites().find(character_sprite_name(c.id, 16)));
        eng::instance_destroy(p);
        eng::instance_destroy(screen);
    }
}

TEST_F(CharacterCatalogue, HairryStartsWithTheRuneOnlyOnceEverythingIsCompleted) {
    auto* p = w->create<TestPlayer>(0, 0);
    EXPECT_EQ(get_character(0, *p).kind, CharacterStart::Kind::None);
    // The same character and player give nothing before the flag is set and item 268 after it, so
    // the flag alone makes the difference.
    global.GAME_COMPLETED = 1;
    EXPECT_EQ(get_character(0, *p).items, std::vector<double>{268});
}

TEST_F(CharacterCatalogue, MindDrawsThreeDifferentPassiveItemsOutOfEveryPool) {
    // Every id has a comma on both sides, the first and last included, so a search for ",40,"
    // finds a whole id at any place in the list.
    const std::string pool = ",40,41,42,43,44,45,";
    global.Items_Passive = global.Items_All = global.Items_Treasure = pool;
    auto* screen = w->create<TestCompanion>(0, 0);
    EXPECT_EQ(get_character(7, *screen).kind, CharacterStart::Kind::None);
    EXPECT_EQ(global.Items_Passive, pool);  // no player: no draw
    auto* p = w->create<TestPlayer>(0, 0);
    std::vector<double> items = get_character(7, *p).items;
    ASSERT_EQ(items.size(), 3u);
    // A set drops duplicates, so three entries left mean three different ids.
    std::set<double> distinct(items.begin(), items.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (double id : items) {
        EXPECT_GE(id, 40);
        EXPECT_LE(id, 45);
        std::string enclosed = "," + eng::string(id) + ",";
        EXPECT_EQ(global.Items_Passive.find(enclosed), std::string::npos);
        EXPECT_EQ(global.Items_All.find(enclosed), std::string::npos);
    }
    // Six ids less the three drawn leave three, so nothing beyond the drawn items was taken out.
    EXPECT_EQ(pool_size(global.Items_Passive), 3);
}

TEST_F(CharacterCatalogue, PlayerRulesActOnThePlayerWhoeverPerforms) {
    auto* p = w->create<TestPlayer>(0, 0);
    auto* mate = w->create<TestCompanion>(0, 0);
    // The performer and the player are separate instances here, which shows where each rule lands:
    // the shot and strength values change on p, while the companion keeps its strength of 2.
    get_character(5, *mate);  // Maiyan, performed by the companion
    EXPECT_EQ(p->Penetracion_Disparo, 5);
    EXPECT_EQ(p->Bullet_Size, 4);
    EXPECT_EQ(p->Velocidad_Disparo, 2);
    EXPECT_EQ(p->Caida_Disparo, 600);
    EXPECT_EQ(p->Cadencia_Disparo, 0.5);
    EXPECT_EQ(p->Fuerza, 11);
    EXPECT_EQ(mate->Fuerza, 2);
    get_character(5, *p);
    // The strength bonus adds up: 2 becomes 11 and then 20, nine more for each call. Running the
    // set-up twice on one player is therefore not harmless.
    EXPECT_EQ(p->Fuerza, 20);  // raised again
    get_character(11, *mate);  // Slimer
    EXPECT_EQ(p->HP_Max, 32);
    EXPECT_EQ(p->HP, 32);
    EXPECT_EQ(mate->HP_Max, 6);
    // The companion took the look and the keys; the player kept its own.
    EXPECT_EQ(mate->spr_Parado_Abajo, portrait(11));
    EXPECT_EQ(p->spr_Parado_Abajo, portrait(5));
    EXPECT_EQ(mate->keys, 1);
}

TEST_F(CharacterCatalogue, MidasTurnsHealthIntoSixteenGoldHearts) {
    auto* p = w->create<TestPlayer>(0, 0);
    get_character(6, *p);
    EXPECT_EQ(p->HP_Max, 0);
    EXPECT_EQ(p->HP, 0);
    // HP_Extra_S is the index of the top heart, not the count: 16 hearts give 15. HP_Extra holds
    // each heart's kind and HP_Extra_Q its fill, where 2 is full.
    EXPECT_EQ(p->HP_Extra_S, 15);
    EXPECT_EQ(p->HP_Extra, std::vector<double>(16, 213));
    EXPECT_EQ(p->HP_Extra_Q, std::vector<double>(16, 2));
    // On a stack whose top holds one half, every step tops it up and starts a half-filled heart.
    auto* q = w->create<TestPlayer>(0, 0);
    // One heart holding a single half. Each of the 16 steps fills the top to 2 and pushes a new
    // heart with 1, so the stack ends with 17 entries, the last of them half full, and a top index
    // of 16.
    q->HP_Extra = {210};
    q->HP_Extra_Q = {1};
    get_character(6, *w->create<TestCompanion>(0, 0));  // acts on the oldest player, p
    EXPECT_EQ(p->HP_Extra_S, 31);
    // With p gone, q is the player that the rules find.
    eng::instance_destroy(p);
    get_character(6, *q);
    EXPECT_EQ(q->HP_Extra_S, 16);
    EXPECT_EQ(q->HP_Extra.front(), 210);
    EXPECT_EQ(q->HP_Extra_Q, (std::vector<double>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}));
}

TEST_F(CharacterCatalogue, FloorRulesOnlyWhileTheFloorControllerExists) {
    auto* p = w->create<TestPlayer>(0, 0);
    // Without a floor controller, Igneous's attack and recharge rules are skipped altogether, on
    // the player as well as on the floor.
    get_character(3, *p);  // Igneous without a floor
    EXPECT_EQ(p->can_attack, 1);
    EXPECT_EQ(p->use_item_on_attack, 0);
    auto* floor = w->create<TestFloor>(0, 0);
    get_character(3, *p);
    EXPECT_EQ(floor->player_chan_shoot, 0);
    EXPECT_EQ(floor->player_recharge, 1);
    EXPECT_EQ(p->can_attack, 0);
    EXPECT_EQ(p->can_recharge, 1);
    EXPECT_EQ(p->use_item_on_attack, 1);
    // The floor is put back by hand so that the next character's effect shows. Flesh turns
    // shooting off again but leaves recharging at 0, where Igneous had set it to 1.
    floor->player_chan_shoot = 1;
    floor->player_recharge = 0;
    auto* mate = w->create<TestCompanion>(0, 0);
    get_character(10, *mate);  // Flesh: the performer loses its shot
    EXPECT_EQ(floor->player_chan_shoot, 0);
    EXPECT_EQ(floor->player_recharge, 0);
    EXPECT_EQ(mate->can_attack, 0);
    get_character(8, *mate);  // "...": the performer's invulnerability window
    EXPECT_EQ(mate->Delay_Invencibilidad, 1);
    // The player's window stays at 90 because this rule follows the performer, unlike the strength
    // and health rules.
    EXPECT_EQ(p->Delay_Invencibilidad, 90);
}

TEST_F(CharacterCatalogue, TheGhostRivalTakesTheLookOnly) {
    auto* p = w->create<TestPlayer>(0, 0);
    auto* ghost = w->create<TestGhost>(0, 0);
    // These four would otherwise give bombs, change strength, turn health to gold and draw items.
    // One ghost and one player go through all of them, so the checks after the loop would catch a
    // change made by any one.
    for (int c : {1, 5, 6, 7}) {
        CharacterStart s = get_character(c, *ghost);
        EXPECT_EQ(s.kind, CharacterStart::Kind::Ghost);
        EXPECT_EQ(s.value(), 1);
        EXPECT_EQ(ghost->spr_Parado_Abajo, portrait(c));
    }
    EXPECT_EQ(ghost->keys, 4);
    EXPECT_EQ(ghost->bombs, 12);
    EXPECT_EQ(p->Fuerza, 2);
    EXPECT_EQ(p->HP_Max, 6);
}

TEST_F(CharacterCatalogue, AnUnknownIdChangesNothing) {
    auto* p = w->create<TestPlayer>(0, 0);
    // One past the last id, one below the first, and a fraction, which must not be rounded to a
    // neighbouring character.
    for (double id : {14.0, -1.0, 0.5}) {
        CharacterStart s = get_character(id, *p);
        EXPECT_EQ(s.kind, CharacterStart::Kind::None);
    }
    EXPECT_EQ(p->keys, 4);
    EXPECT_EQ(p->spr_Parado_Abajo, -1);
}

}  // namespace
