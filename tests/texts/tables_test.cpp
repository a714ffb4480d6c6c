// The two text tables as data: which ids they hold, and the counts and forms that callers rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "texts/lang.hpp"
#include "texts/text_table.hpp"

namespace {

using game::texts::TextRow;

// These ids answer with a sprite rather than a text, so texts_only() keeps them out of the checks
// on wording; the id checks read rows() unfiltered.
bool is_image(int id) {
    return id == 29 || id == 5011;
}

// The ids the tables must hold, built from the range table and the item formula.
std::set<int> expected_ids() {
    std::set<int> ids;
    // Ranges without gaps, filled from first to last inclusive. LANG_ITEM_TEXTS is not among them
    // because its ids have gaps; the item loop below adds those one by one.
    const game::TextRange plain[] = {game::LANG_LEGACY_MENU,
                                     game::LANG_CONTROLS_CARD_MOBILE,
                                     game::LANG_HUD_PAUSE_STATS,
                                     game::LANG_SHOP_OPTIONS_CODES,
                                     game::LANG_RANDOM_PERK,
                                     game::LANG_PETS_SCREEN,
                                     game::LANG_PET_ABILITY,
                                     game::LANG_TOWER,
                                     game::LANG_TIPS,
                                     game::LANG_MESSAGES,
                                     game::LANG_CHARACTER_TEXTS,
                                     game::LANG_SELECT_SCREENS,
                                     game::LANG_CHALLENGE_TEXTS,
                                     game::LANG_MENU,
                                     game::LANG_PICKUP_NAMES,
                                     game::LANG_COOP_JOIN,
                                     game::LANG_GAMEPAD_MAPPING};
    for (const auto& r : plain)
        for (int id = r.first; id <= r.last; ++id) ids.insert(id);
    // Items 0 to 350 and 500 to 504 make 356. With three texts each and item 65's short
    // description missing, that is 356 * 3 - 1 = 1067, the count expected for LANG_ITEM_TEXTS
    // further down.
    for (int n = 0; n <= 504; ++n) {
        if (n > 350 && n < 500) continue;
        ids.insert(game::item_name_text(n));
        if (n != 65) ids.insert(game::item_desc_text(n));
        ids.insert(game::item_desc_long_text(n));
    }
    return ids;
}

// The pointers are used after this returns, so rows() has to refer to tables that outlive the call
// and do not move.
std::vector<const TextRow*> texts_only() {
    std::vector<const TextRow*> out;
    for (const TextRow& r : game::texts::rows())
        if (!is_image(r.id)) out.push_back(&r);
    return out;
}

// Searches bytes, so an accented letter matches as its whole UTF-8 sequence. The answer is yes or
// no, however often a needle occurs.
bool has_any(std::string_view s, std::initializer_list<std::string_view> needles) {
    for (auto n : needles)
        if (s.find(n) != std::string_view::npos) return true;
    return false;
}

TEST(TextTables, HoldExactlyTheIdsOfTheRangeTable) {
    std::set<int> want = expected_ids();
    ASSERT_EQ(want.size(), game::texts::kTextCount);
    std::set<int> have;
    for (const TextRow& r : game::texts::rows()) have.insert(r.id);
    EXPECT_EQ(game::texts::rows().size(), have.size()) << "an id has two rows";
    std::vector<int> extra, lacking;
    // set_difference needs both inputs sorted, which a std::set guarantees. Running it both ways
    // separates unexpected ids from missing ones.
    std::set_difference(have.begin(), have.end(), want.begin(), want.end(), std::back_inserter(extra));
    std::set_difference(want.begin(), want.end(), have.begin(), have.end(), std::back_inserter(lacking));
    EXPECT_TRUE(extra.empty()) << "first unexpected id " << (extra.empty() ? 0 : extra.front());
    EXPECT_TRUE(lacking.empty()) << "first missing id " << (lacking.empty() ? 0 : lacking.front());
    // Asks the lookup itself, not the rows, and goes five ids past either end so that negative ids
    // and ids above the largest are covered too.
    for (int id = -5; id <= game::texts::kMaxTextId + 5; ++id)
        ASSERT_EQ(game::lang_has(id), want.count(id) == 1) << id;

    // The per-range counts of the range table.
    struct Count {
        game::TextRange range;
        int present;
    };
    // The counts add up to 1468. Adding or removing a text means changing its range's row here
    // together with kTextCount.
    const Count counts[] = {{game::LANG_LEGACY_MENU, 29},
                            {game::LANG_CONTROLS_CARD_MOBILE, 1},
                            {game::LANG_HUD_PAUSE_STATS, 34},
                            {game::LANG_SHOP_OPTIONS_CODES, 30},
                            {game::LANG_ITEM_TEXTS, 1067},
                            {game::LANG_RANDOM_PERK, 3},
                            {game::LANG_PETS_SCREEN, 8},
                            {game::LANG_PET_ABILITY, 95},
                            {game::LANG_TOWER, 6},
                            {game::LANG_TIPS, 19},
                            {game::LANG_MESSAGES, 14},
                            {game::LANG_CHARACTER_TEXTS, 42},
                            {game::LANG_SELECT_SCREENS, 11},
                            {game::LANG_CHALLENGE_TEXTS, 40},
                            {game::LANG_MENU, 44},
                            {game::LANG_PICKUP_NAMES, 9},
                            {game::LANG_COOP_JOIN, 1},
                            {game::LANG_GAMEPAD_MAPPING, 15}};
    for (const Count& c : counts) {
        int n = 0;
        for (int id : have) n += c.range.contains(id) ? 1 : 0;
        EXPECT_EQ(n, c.present) << "range starting at " << c.range.first;
    }
}

TEST(TextTables, TextsAreValidUtf8WithoutLineFeeds) {
    for (const TextRow* r : texts_only()) {
        for (std::string_view s : {std::string_view(r->en), std::string_view(r->es)}) {
            EXPECT_EQ(s.find('\n'), std::string_view::npos) << r->id;
            EXPECT_EQ(s.find('\r'), std::string_view::npos) << r->id;
            // Every lead byte is followed by the right number of continuation bytes.
            for (std::size_t i = 0; i < s.size();) {
                // Without the cast, a signed char above 0x7F would turn negative, pass the c <
                // 0x80 test and count as ASCII.
                unsigned char c = static_cast<unsigned char>(s[i]);
                // The high bits of the lead byte give the length. "ñ" is C3 B1: C3 >> 5 is 6, so 2
                // bytes, and B1 >> 6 is 2, a valid continuation. B1 in lead position matches no
                // case and gives 0.
                std::size_t len = c < 0x80         ? 1
                                  : (c >> 5) == 6  ? 2
                                  : (c >> 4) == 14 ? 3
                                  : (c >> 3) == 30 ? 4
                                                   : 0;
                // This and the next check must stop the test: a length of 0 would leave i in place
                // forever, and one past the end would make the inner loop read beyond the text.
                ASSERT_NE(len, 0u) << r->id;
                ASSERT_LE(i + len, s.size()) << r->id;
                for (std::size_t k = 1; k < len; ++k)
                    ASSERT_EQ(static_cast<unsigned char>(s[i + k]) >> 6, 2) << r->id;
                i += len;
            }
        }
    }
}

TEST(TextTables, SpanishLettersAndSignsKeepTheirCounts) {
    int enye = 0, accented = 0, forbidden = 0, euro = 0;
    for (const TextRow* r : texts_only()) {
        std::string_view es = r->es;
        // Each line adds 0 or 1 for a text, so the totals count texts, not letters: two ñ in one
        // text add 1, and a text with both ñ and é counts under both.
        enye += has_any(es, {"ñ", "Ñ"});
        accented += has_any(es, {"á", "é", "ó", "Á", "É", "Ó"});
        forbidden += has_any(es, {"í", "ú", "ü", "Í", "Ú", "Ü"});
        euro += has_any(es, {"€"});
    }
    EXPECT_EQ(enye, 25);
    EXPECT_EQ(accented, 14);
    EXPECT_EQ(forbidden, 0);
    EXPECT_EQ(euro, 1);
}

TEST(TextTables, LineBreaksWhereTheCallersExpectThem) {
    int en = 0, es = 0;
    for (const TextRow* r : texts_only()) {
        en += std::string_view(r->en).find('#') != std::string_view::npos;
        es += std::string_view(r->es).find('#') != std::string_view::npos;
    }
    // Counts texts with at least one "#", escaped or not, so challenge 16's text is in both
    // totals. The totals may differ because a break can exist in one language alone, as in 5013
    // below.
    EXPECT_EQ(en, 35);
    EXPECT_EQ(es, 38);
    // Message boxes and text prompts would show a "#" as it stands.
    for (int id : {6, 7, 82, 83, 84, 85, 86, 87, 88, 4005, 5003, 5012, 7027, 7035, 7039, 7040, 7041}) {
        EXPECT_EQ(game::lang_english(id).find('#'), std::string::npos) << id;
        EXPECT_EQ(game::lang_spanish(id).find('#'), std::string::npos) << id;
    }
    EXPECT_EQ(game::lang_english(5013), "FULLSCREEN");
    EXPECT_EQ(game::lang_spanish(5013), "PANTALLA#COMPLETA");
    // Challenge 16's number sign is escaped, so it draws on one line.
    for (const std::string& s : {game::lang_english(6733), game::lang_spanish(6733)}) {
        EXPECT_NE(s.find("\\#02"), std::string::npos) << s;
        EXPECT_EQ(std::count(s.begin(), s.end(), '#'), 1) << s;
    }
}

TEST(TextTables, CommandCharactersOnlyEndTheirThreeTexts) {
    struct Command {
        int id;
        std::string_view ch;
    };
    const Command commands[] = {{4309, "~"}, {6508, "Ä"}, {6509, "¦"}};
    for (const TextRow* r : texts_only()) {
        for (std::string_view s : {std::string_view(r->en), std::string_view(r->es)}) {
            // Points at the command this text owns and stays null for other texts, which may hold
            // none of the three. Text 6508 has to end in Ä and may hold neither ~ nor ¦.
            const Command* mine = nullptr;
            for (const Command& c : commands)
                if (c.id == r->id) mine = &c;
            for (const Command& c : commands) {
                std::size_t at = s.find(c.ch);
                if (mine == &c) {
                    // Measured in bytes: Ä and ¦ take two in UTF-8, ~ takes one. The next check,
                    // first position equal to last, means the character occurs once.
                    EXPECT_EQ(at, s.size() - c.ch.size()) << r->id << " must end in its command";
                    EXPECT_EQ(s.find(c.ch), s.rfind(c.ch)) << r->id;
                } else {
                    EXPECT_EQ(at, std::string_view::npos) << r->id << " holds a command character";
                }
            }
        }
    }
    // The speech box acts on the last full stop before the command: the texts end in dots then the command.
    EXPECT_EQ(game::lang_english(6508), "YOU ARE NOT READY YET.......Ä");
    EXPECT_EQ(game::lang_spanish(6508), "AUN NO ESTAS PREPARADO.......Ä");
    EXPECT_EQ(game::lang_english(6509), "NOW YOU ARE READY.......¦");
    EXPECT_EQ(game::lang_spanish(6509), "AHORA ESTAS PREPARADO.......¦");
    // Three bytes from the end is right here because ~ is a single byte.
    for (const std::string& s : {game::lang_english(4309), game::lang_spanish(4309)})
        EXPECT_EQ(s.substr(s.size() - 3), "..~") << s;
}

TEST(TextTables, JoinedTextsCarryTheirOwnBlanks) {
    for (int id : {47, 48, 49, 50, 51}) {
        for (const std::string& s : {game::lang_english(id), game::lang_spanish(id)}) {
            // Keeps size() - 2 from wrapping round on a short text, and asks for at least one
            // character before the colon and blank.
            ASSERT_GE(s.size(), 3u);
            EXPECT_EQ(s.substr(s.size() - 2), ": ") << id;
        }
    }
    for (const std::string& s : {game::lang_english(4000), game::lang_spanish(4000), game::lang_english(7039),
                                 game::lang_spanish(7039)})
        EXPECT_EQ(s.back(), ' ') << s;
    for (const std::string& s : {game::lang_english(6502), game::lang_spanish(6502)})
        EXPECT_EQ(s.front(), ' ');
    for (int id = 7500; id <= 7508; ++id) {
        EXPECT_NE(game::lang_english(id).front(), ' ');
        EXPECT_NE(game::lang_english(id).back(), ' ');
    }
    EXPECT_EQ(game::lang_english(7600), "Player <2>#joins the game.");
    EXPECT_EQ(game::lang_spanish(7600), "El jugador <2>#se ha unido.");
    for (int id = 8001; id <= 8012; ++id) {
        const std::string& s = game::lang_english(id);
        EXPECT_LT(s.find('<'), s.find('>')) << id;
    }
}

TEST(TextTables, FixedCharacterForms) {
    EXPECT_EQ(game::lang_english(6002), "-");
    EXPECT_EQ(game::lang_spanish(6002), "-");
    // With three ids a character from 6000, these are all the texts of character 8 (6000 + 8 * 3 =
    // 6024); 6002 above is character 0's unlock text.
    for (int id : {6024, 6025, 6026}) {
        EXPECT_EQ(game::lang_english(id), "...");
        EXPECT_EQ(game::lang_spanish(id), "...");
    }
}

TEST(TextTables, EntriesThatReadTheSameInBothTables) {
    const std::set<int> listed = {2,    15,   25,   26,   27,   32,   58,   77,   78,   89,
                                  94,   99,   3010, 3031, 4308, 7034, 6000, 6002, 6003, 6012,
                                  6015, 6018, 6021, 6024, 6025, 6026, 6027, 6033, 6036, 6039,
                                  6700, 6702, 6706, 6718, 6730, 6734, 6736};
    std::set<int> same;
    int names = 0, shorts = 0, longs = 0;
    for (const TextRow* r : texts_only()) {
        // Going through string_view compares the characters; two bare const char* would compare
        // addresses.
        if (std::string_view(r->en) != r->es) continue;
        same.insert(r->id);
        if (!game::LANG_ITEM_TEXTS.contains(r->id)) continue;
        // The hundreds cycle through the three kinds: 107 gives 1, 207 gives 2, 307 gives 0, and
        // 1604 gives 16 % 3 = 1, a name again.
        int slot = (r->id / 100) % 3;  // hundreds 1, 4, 7, 10, 16: names; then short, then long
        names += slot == 1;
        shorts += slot == 2;
        longs += slot == 0;
    }
    // The 37 listed ids plus 29 + 21 + 2 item texts make 89. Item texts are held only by these
    // counts, the others by id, so a change to an equal pair has to be carried into the counts or
    // the list.
    EXPECT_EQ(same.size(), 89u);
    EXPECT_EQ(names, 29);
    EXPECT_EQ(shorts, 21);
    EXPECT_EQ(longs, 2);
    // This loop catches a listed entry whose two texts now differ; the next one catches an equal
    // pair that is neither listed nor an item text.
    for (int id : listed) EXPECT_TRUE(same.count(id)) << id << " should read the same";
    for (int id : same)
        EXPECT_TRUE(listed.count(id) || game::LANG_ITEM_TEXTS.contains(id)) << id << " should be translated";
}

TEST(TextTables, NoPlaceholderLeft) {
    std::vector<int> left;
    for (const TextRow* r : texts_only()) {
        std::string_view en = r->en, es = r->es;
        // One bad side is enough to list the id. Ids are gathered first so that a single failure
        // reports how many are left.
        if (en.empty() || es.empty() || has_any(en, {"@TODO"}) || has_any(es, {"@TODO"}))
            left.push_back(r->id);
    }
    EXPECT_TRUE(left.empty()) << left.size() << " entries left, the first "
                              << (left.empty() ? 0 : left.front());
}

}  // namespace
