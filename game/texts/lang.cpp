/*
 * Answers a text id with a string, or with a sprite index for the controls cards. The
 * current-language lookups go through decide_and_record, which picks the language and writes it to
 * `global`, and then through entry for texts or card for images. The fixed-language lookups skip
 * that step and leave `global` alone. The texts come from the constant rows, copied into strings
 * on first use and then just read, so the references handed out stay valid.
 */
#include "texts/lang.hpp"

#include <string_view>
#include <vector>

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/core/types.hpp"
#include "engine/services/system_info.hpp"
#include "texts/text_table.hpp"

namespace game {

namespace {

using texts::TextRow;

// The tables' texts as strings, made once, so that every lookup can answer a reference.
struct Strings {
    // Both lists follow the order of texts::rows(): en[r] and es[r] belong to row r, which entry
    // relies on.
    std::vector<std::string> en, es;
    std::string tap_en, tap_es;
    std::string fallback_en = "Undefined";
    std::string fallback_es = "Texto no encontrado";
    std::string image;  // the text answer of an image entry: empty
};

const Strings& strings() {
    static const Strings s = [] {
        Strings r;
        auto all = texts::rows();
        r.en.reserve(all.size());
        r.es.reserve(all.size());
        for (const TextRow& row : all) {
            r.en.emplace_back(row.en);
            r.es.emplace_back(row.es);
        }
        r.tap_en = texts::kLastTipTap.en;
        r.tap_es = texts::kLastTipTap.es;
        return r;
    }();
    return s;
}

bool is_image(int id) {
    return id == kTextControlsCardMobile || id == kTextControlsCardDesktop;
}

const std::string& entry(int id, Language l) {
    const Strings& s = strings();
    const TextRow* row = texts::find_row(id);
    if (!row) return l == Language::English ? s.fallback_en : s.fallback_es;
    if (is_image(id)) return s.image;
    // The row holds the click wording, so a mobile system must be caught before the normal answer
    // below.
    if (id == kTextLastTip && eng::os_is_mobile()) return l == Language::English ? s.tap_en : s.tap_es;
    // The row's distance from the table's start is its place in both lists: the third row gives 2.
    std::size_t r = std::size_t(row - texts::rows().data());
    return l == Language::English ? s.en[r] : s.es[r];
}

int card(int id, Language l) {
    bool en = l == Language::English;
    if (id == kTextControlsCardMobile)
        return en ? spr::spr_ControlsCard_Touch_EN : spr::spr_ControlsCard_Touch_ES;
    if (id == kTextControlsCardDesktop)
        return en ? spr::spr_ControlsCard_Desktop_EN : spr::spr_ControlsCard_Desktop_ES;
    return -1;
}

// Folds ASCII letters of `s` alone, so `upper` must already be in capitals.
bool equals_upper(std::string_view s, std::string_view upper) {
    if (s.size() != upper.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

Language decide_and_record() {
    Language l = decide_language();
    global.Language = l == Language::Spanish ? 0 : 1;
    return l;
}

}  // namespace

Language decide_language() {
    Language l = Language::English;
    std::string_view code = eng::os_language();
    if (code == "en")
        l = Language::English;
    else if (code == "es")
        l = Language::Spanish;
    // Steam overrules the system only with one of these two names: system "es" with Steam "FRENCH"
    // stays Spanish.
    if (eng::neq(global.STEAM, 0)) {
        std::string_view steam = eng::steam_game_language();
        if (equals_upper(steam, "ENGLISH"))
            l = Language::English;
        else if (equals_upper(steam, "SPANISH"))
            l = Language::Spanish;
    }
    // Comes last so that it overrides both the system's and Steam's choice.
    if (eng::neq(global.DEBUG_MODE, 0)) l = Language::English;
    return l;
}

const std::string& lang(int id) {
    return entry(id, decide_and_record());
}
int lang_image(int id) {
    return card(id, decide_and_record());
}

const std::string& lang_english(int id) {
    return entry(id, Language::English);
}
const std::string& lang_spanish(int id) {
    return entry(id, Language::Spanish);
}
int lang_english_image(int id) {
    return card(id, Language::English);
}
int lang_spanish_image(int id) {
    return card(id, Language::Spanish);
}

bool lang_has(int id) {
    return texts::find_row(id) != nullptr;
}

}  // namespace game
