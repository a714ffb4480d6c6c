// The lookup: the language decision, the fallbacks, the special entries and the id formulas.
#include "texts/lang.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/services/system_info.hpp"
#include "texts/text_table.hpp"

namespace {

using game::Language;

// The language decision reads process-wide state: the globals and the engine's overrides. SetUp
// puts each test on an English Windows without a Steam language, and TearDown withdraws it all, so
// a test may change these freely without the next one inheriting them.
struct Lookup : ::testing::Test {
    void SetUp() override {
        game::global = game::Globals{};
        eng::set_os_type_override(eng::OsType::Windows);
        eng::set_os_language_override("en");
        eng::set_steam_language_override(std::nullopt);
    }
    void TearDown() override {
        game::global = game::Globals{};
        eng::set_os_type_override(std::nullopt);
        eng::set_os_language_override(std::nullopt);
        eng::set_steam_language_override(std::nullopt);
    }
    // Sets the inputs of one decision together. Without a `steam` value it both turns STEAM off
    // and withdraws the client's answer, so cases can run in a row without an earlier one showing
    // through.
    static void system(const char* os_code, std::optional<const char*> steam, bool debug = false) {
        eng::set_os_language_override(std::string(os_code));
        game::global.STEAM = steam ? 1 : 0;
        eng::set_steam_language_override(steam ? std::optional<std::string>(*steam) : std::nullopt);
        game::global.DEBUG_MODE = debug ? 1 : 0;
    }
};

TEST_F(Lookup, LanguageFollowsSystemThenSteamThenDeveloperMode) {
    struct Case {
        const char* os;
        std::optional<const char*> steam;  // the client's language while the Steam features are on
        bool debug;
        Language want;
    };
    // For {"es", "spanish", true} system() sets STEAM to 1, the client's answer to "spanish" and
    // DEBUG_MODE to 1: both languages ask for Spanish, yet developer mode has the last word and
    // English is expected.
    const Case cases[] = {
        {"en", std::nullopt, false, Language::English}, {"es", std::nullopt, false, Language::Spanish},
        {"fr", std::nullopt, false, Language::English}, {"", std::nullopt, false, Language::English},
        {"ES", std::nullopt, false, Language::English},  // the code must be exactly "es"
        {"es", "german", false, Language::Spanish},      // another Steam language keeps the system's
        {"en", "spanish", false, Language::Spanish},    {"en", "SpAnIsH", false, Language::Spanish},
        {"es", "english", false, Language::English},    {"fr", "spanish", false, Language::Spanish},
        {"es", "spanish", true, Language::English},     {"es", std::nullopt, true, Language::English},
    };
    for (const Case& c : cases) {
        system(c.os, c.steam, c.debug);
        SCOPED_TRACE(std::string(c.os) + " / " + (c.steam ? *c.steam : "no steam") +
                     (c.debug ? " / debug" : ""));
        EXPECT_EQ(game::decide_language(), c.want);
        const std::string& got = game::lang(5000);
        EXPECT_EQ(got, c.want == Language::English ? "TOWER" : "TORRE");
        // The decision is stored as a number, 1 for English and 0 for Spanish; it is read here
        // after lang() has run.
        EXPECT_EQ(game::global.Language, c.want == Language::English ? 1 : 0);
    }
}

TEST_F(Lookup, SteamLanguageCountsOnlyWhileSteamIsOn) {
    // This has to come first: with no Steam language given, system() would clear the override that
    // the next line sets.
    system("es", std::nullopt);
    eng::set_steam_language_override("english");  // the client answers, but the features are off
    EXPECT_EQ(game::lang(33), "SALUD JEFE");
}

// The stored language is a result of the lookup, not an input: the 1 planted here is overwritten
// with 0, and a change of system language shows on the next call with no reset between.
TEST_F(Lookup, EveryLookupDecidesAgain) {
    system("es", std::nullopt);
    game::global.Language = 1;  // the developer key's flip lasts until the next lookup
    EXPECT_EQ(game::lang(90), "RONDA");
    EXPECT_EQ(game::global.Language, 0);
    system("en", std::nullopt);
    EXPECT_EQ(game::lang(90), "ROUND");
    EXPECT_EQ(game::global.Language, 1);
}

// Several ids sit right beside an edge: 1051 follows item 350's name at 1050, 4319 follows tip 18
// at 4318, and 2650 comes just before the first perk at 2651. An id that is given a text has to
// leave this list.
TEST_F(Lookup, MissingIdsAnswerEachTablesFallback) {
    // Gaps between ranges, item 65's formula slot, item 505, pets 95 and 96, banner-only items, ids no item
    // formula reaches, and ids outside every range.
    const int missing[] = {-1,
                           64,
                           69,
                           265,
                           game::item_name_text(505),
                           game::item_desc_text(505),
                           game::item_desc_long_text(505),
                           game::pet_ability_text(95),
                           game::pet_ability_text(96),
                           game::item_name_text(800),
                           game::item_desc_long_text(806),
                           game::item_name_text(998),
                           game::item_desc_text(999),
                           game::item_name_text(-1),
                           1051,
                           1151,
                           1251,
                           1605,
                           1705,
                           1805,
                           2650,
                           4319,
                           6042,
                           7044,
                           8015,
                           100000};
    for (int id : missing) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(game::lang_has(id));
        // The calls for one language ignore the decision, so both fallbacks are checked while the
        // system is still English.
        EXPECT_EQ(game::lang_english(id), "Undefined");
        EXPECT_EQ(game::lang_spanish(id), "Texto no encontrado");
    }
    system("es", std::nullopt);
    // A miss still goes through the decision: it picks the Spanish fallback and leaves Language at
    // 0.
    EXPECT_EQ(game::lang(64), "Texto no encontrado");
    EXPECT_EQ(game::global.Language, 0);
}

TEST_F(Lookup, LastTipNamesTheWayToTouchAnItem) {
    const std::string click_en = "YOU CAN SEE AN ITEM'S DESCRIPTION BEFORE PICKING IT UP BY CLICKING IT.";
    const std::string tap_en = "YOU CAN SEE AN ITEM'S DESCRIPTION BEFORE PICKING IT UP BY TAPPING IT.";
    const std::string click_es = "PUEDES VER LA DESCRIPCION DE UN OBJETO HACIENDOLE CLICK ANTES DE COGERLO.";
    const std::string tap_es = "PUEDES VER LA DESCRIPCION DE UN OBJETO PULSANDOLO ANTES DE COGERLO.";
    struct Case {
        eng::OsType os;
        bool tap;
    };
    for (Case c :
         {Case{eng::OsType::Windows, false}, Case{eng::OsType::Linux, false}, Case{eng::OsType::MacOS, false},
          Case{eng::OsType::Android, true}, Case{eng::OsType::IOS, true}}) {
        // The wording follows the operating system at the time of the call, so the override is
        // changed before each pair of lookups.
        eng::set_os_type_override(c.os);
        SCOPED_TRACE(int(c.os));
        EXPECT_EQ(game::lang_english(4318), c.tap ? tap_en : click_en);
        EXPECT_EQ(game::lang_spanish(4318), c.tap ? tap_es : click_es);
    }
}

TEST_F(Lookup, ControlsCardsAnswerTheSpriteOfTheLanguage) {
    using namespace game::spr;
    EXPECT_EQ(game::lang_english_image(29), spr_ControlsCard_Touch_EN);
    EXPECT_EQ(game::lang_spanish_image(29), spr_ControlsCard_Touch_ES);
    EXPECT_EQ(game::lang_english_image(5011), spr_ControlsCard_Desktop_EN);
    EXPECT_EQ(game::lang_spanish_image(5011), spr_ControlsCard_Desktop_ES);
    // Id 33 holds a text and no picture; -1 is the answer for that.
    EXPECT_EQ(game::lang_english_image(33), -1);

    system("es", std::nullopt);
    EXPECT_EQ(game::lang_image(5011), spr_ControlsCard_Desktop_ES);
    EXPECT_EQ(game::global.Language, 0);
    EXPECT_EQ(game::lang(5011), "");
    system("en", std::nullopt);
    EXPECT_EQ(game::lang_image(29), spr_ControlsCard_Touch_EN);
    EXPECT_EQ(game::global.Language, 1);
    EXPECT_EQ(game::lang(29), "");
}

TEST(TextIds, FormulasGiveTheIdsOfEachCatalogue) {
    struct Item {
        int n, name, desc, desc_long;
    };
    // Each hundred of items takes three hundreds of ids: names, short descriptions, long ones.
    // Item 250 is in hundred 2, so its name is 100 + 2 * 300 + 50 = 750, then 850 and 950. Items
    // 900 and 999 do not follow this: 900 gives 1400, and its long description, 1600, is the same
    // number as item 500's name.
    for (Item c : {Item{0, 100, 200, 300}, Item{7, 107, 207, 307}, Item{99, 199, 299, 399},
                   Item{100, 400, 500, 600}, Item{150, 450, 550, 650}, Item{250, 750, 850, 950},
                   Item{300, 1000, 1100, 1200}, Item{350, 1050, 1150, 1250}, Item{500, 1600, 1700, 1800},
                   Item{504, 1604, 1704, 1804}, Item{900, 1400, 1500, 1600}, Item{999, 1499, 1599, 1699}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(game::item_name_text(c.n), c.name);
        EXPECT_EQ(game::item_desc_text(c.n), c.desc);
        EXPECT_EQ(game::item_desc_long_text(c.n), c.desc_long);
    }
    EXPECT_EQ(game::random_perk_text(0), 2651);
    EXPECT_EQ(game::random_perk_text(2), 2653);
    EXPECT_EQ(game::pet_ability_text(0), 3008);
    EXPECT_EQ(game::pet_ability_text(94), 3102);
    EXPECT_EQ(game::tip_text(18), 4318);
    EXPECT_EQ(game::character_name_text(0), 6000);
    // Characters take three ids each: 6000 + 13 * 3 = 6039 for the name, then the description and
    // the unlock text.
    EXPECT_EQ(game::character_name_text(13), 6039);
    EXPECT_EQ(game::character_desc_text(13), 6040);
    EXPECT_EQ(game::character_unlock_text(13), 6041);
    // Challenges take two ids each: 6700 + 19 * 2 = 6738 for the name, then the description.
    EXPECT_EQ(game::challenge_name_text(19), 6738);
    EXPECT_EQ(game::challenge_desc_text(19), 6739);
    EXPECT_EQ(game::gamepad_mapping_text(0), 8000);
    EXPECT_EQ(game::gamepad_mapping_text(14), 8014);
}

}  // namespace
