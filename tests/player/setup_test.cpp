// The player's set-up at the start of a run: difficulty and challenge, the character, the pet, the
// starting items in their order, and the lag of the item-flag cache.
#include "player_fixture.hpp"

namespace playertest {
namespace {

using game::obj_Jugador;

// Checks what a new player is given when it is created, by setting the globals that describe the
// run and then reading the player's fields. The table tests call start_run() once for the
// controllers and then renew() per case, which replaces the player and the held items in the same
// world. The globals must be set before the player is made, because the set-up reads them at that
// moment. The item list belongs to the floor controller, not the player, so held() shows what the
// set-up added.
class PlayerSetup : public PlayerWorld {};

// Challenge 8 keeps the proportions between difficulties on a much smaller scale: 45 / 90 gives
// 0.5 for Hard and 18 / 90 gives 0.2 for Insane. It also raises the health from 6 to 32.
TEST_F(PlayerSetup, InvulnerabilityByDifficultyChallengeAndCharacter) {
    struct Case {
        const char* difficulty;
        double challenge, character;
        double delay, hp;
    } cases[] = {
        {"Normal", -1, 0, 90, 6}, {"Hard", -1, 0, 45, 6},  {"Insane", -1, 0, 18, 6},
        {"Insane", -1, 8, 1, 6},  {"Hard", 8, 0, 0.5, 32}, {"Insane", 8, 0, 0.2, 32},
        {"Bogus", -1, 0, 90, 6},  // an unknown difficulty counts as Normal
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " " + std::to_string(c.challenge) + " " +
                     std::to_string(c.character));
        game::global.Modo_Dificultad = c.difficulty;
        game::global.Modo_Challenge = c.challenge;
        // A challenge number of -1 stands for none, so the active flag follows the sign and 0
        // would count as a challenge.
        game::global.Modo_Challenge_Activo = c.challenge >= 0 ? 1 : 0;
        game::global.characterSelected = c.character;
        renew();
        EXPECT_DOUBLE_EQ(p->Delay_Invencibilidad, c.delay);
        EXPECT_EQ(p->HP, c.hp);
        EXPECT_EQ(p->HP_Max, c.hp);
    }
}

TEST_F(PlayerSetup, CharacterGivesSpritesKeysBombsAndRules) {
    struct Case {
        double character;
        double keys, bombs, hp_max, special_top;
    } cases[] = {
        {0, 1, 1, 6, 0},
        {1, 1, 50, 6, 0},
        {6, 1, 1, 0, 15},  // sixteen gold hearts on the stack
        {11, 1, 1, 32, 0},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        game::global.characterSelected = c.character;
        renew();
        EXPECT_EQ(p->keys, c.keys);
        EXPECT_EQ(p->bombs, c.bombs);
        EXPECT_EQ(p->HP_Max, c.hp_max);
        // For character 6 this is the position of the top heart counted from 0, hence 15 for
        // sixteen hearts.
        EXPECT_EQ(p->HP_Extra_S, c.special_top);
        EXPECT_GE(p->spr_Parado_Abajo, 0);
        EXPECT_EQ(p->sprite_index, int(p->spr_Parado_Abajo));
        EXPECT_TRUE(p->persistent);
        // Character 6 has an HP_Max of 0, so a death check that looked at ordinary health alone
        // would end its run at once.
        EXPECT_FALSE(p->dead()) << "character 6 lives on its special hearts";
    }
}

// A pet that does not act leaves myPet at -1 and the defaults in place: cap 1.35, one key, no
// added item. At level 5 the caps become 1.35 * 1.5 = 2.025 or 2.7, the keys 1 + 5 = 6, or item
// 349 joins the list. Text that is no number, a level of 77 and a missing entry all count as no
// pet.
TEST_F(PlayerSetup, ThePetActsFromLevelFiveOnly) {
    struct Case {
        const char* what;
        int pet;
        std::string levels;
        double my_pet, cap, keys;
        std::vector<double> items;
    } cases[] = {
        {"speed pet at 4", 0, pet_levels(0, 4), -1, 1.35, 1, {0}},
        {"speed pet at 5", 0, pet_levels(0, 5), 0, 1.35 * 1.5, 1, {0}},
        {"fast pet at 5", 25, pet_levels(25, 5), 25, 2.7, 1, {0}},
        {"key pet at 5", 46, pet_levels(46, 5), 46, 1.35, 6, {0}},
        {"item pet at 4", 80, pet_levels(80, 4), -1, 1.35, 1, {0}},
        {"item pet at 5", 80, pet_levels(80, 5), 80, 1.35, 1, {0, 349}},
        {"damaged level", 1, "0|x|", -1, 1.35, 1, {0}},
        {"level out of range", 0, pet_levels(0, 77), -1, 1.35, 1, {0}},
        {"no level entry", 90, "5|5|", -1, 1.35, 1, {0}},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::global.Jugador_Pet = c.pet;
        game::global.Pets_Desbloqueados = c.levels;
        renew();
        EXPECT_EQ(p->myPet, c.my_pet);
        EXPECT_DOUBLE_EQ(p->Velocidad_H_Max, c.cap);
        EXPECT_DOUBLE_EQ(p->Velocidad_V_Max, c.cap);
        EXPECT_EQ(p->keys, c.keys);
        EXPECT_EQ(held(), c.items);
        // Pet 0 is a real pet, so the comparison has to be with 0 and not a test for non-zero.
        EXPECT_EQ(game::player_has_pet(c.pet), c.my_pet >= 0);
    }
}

// The list grows from the 0 in slot 0: daily 5 and 6, challenge 7 with the unreadable entry
// dropped, the character's 277, then the pet's 8. Being last, item 8 is also the one shown in the
// pose.
TEST_F(PlayerSetup, StartingItemsComeDailyThenChallengeThenCharacterThenPet) {
    game::global.Modo_Sub_Juego = "Daily";
    game::global.Daily_Items = "5|6|";
    game::global.Modo_Challenge = 3;
    game::global.Modo_Challenge_Activo = 1;
    game::global.Challenge_Items = "7|junk|";
    game::global.characterSelected = 1;  // starts with item 277
    game::global.Jugador_Pet = 94;       // item 8 at level 5
    game::global.Pets_Desbloqueados = pet_levels(94, 5);
    start_run();
    EXPECT_EQ(held(), (std::vector<double>{0, 5, 6, 7, 277, 8}));
    EXPECT_NEAR(p->alarm[obj_Jugador::kAlarmPose], 120, 1e-9) << "a run with gifts begins in the item pose";
    EXPECT_EQ(p->Show_Item_ID, 8);
}

TEST_F(PlayerSetup, TheItemFlagCacheCatchesUpWithinNinetyOneFrames) {
    start_run();
    // Given after the player exists, so the set-up cannot have put it in the cache already.
    game::player_get_item(7);
    int seen = -1;
    for (int f = 1; f <= 100 && seen < 0; ++f) {
        frame();
        if (p->cached(7)) seen = f;
    }
    EXPECT_EQ(seen, 91) << "the cache is asked again on every 91st unpaused frame";
    EXPECT_TRUE(game::player_has_item(7));
}

}  // namespace
}  // namespace playertest
