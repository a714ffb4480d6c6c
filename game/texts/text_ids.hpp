// The text ids: the named ranges of the two text tables and the formulas by which the catalogues, the tip
// sign and the gamepad-mapping screen compute ids. Callers that show a fixed text name its id as a number
// inside one of these ranges.
#pragma once

namespace game {

// A block of text ids, first..last. The item texts have a second block (the god-shop weapons).
struct TextRange {
    int first = 0;
    int last = -1;
    int first2 = 0;
    int last2 = -1;

    constexpr bool contains(int id) const {
        return (id >= first && id <= last) || (id >= first2 && id <= last2);
    }
};

inline constexpr TextRange LANG_LEGACY_MENU{0, 28};
inline constexpr TextRange LANG_CONTROLS_CARD_MOBILE{29, 29};
inline constexpr TextRange LANG_HUD_PAUSE_STATS{30, 63};
inline constexpr TextRange LANG_SHOP_OPTIONS_CODES{70, 99};
inline constexpr TextRange LANG_ITEM_TEXTS{100, 1250, 1600, 1804};
inline constexpr TextRange LANG_RANDOM_PERK{2651, 2653};
inline constexpr TextRange LANG_PETS_SCREEN{3000, 3007};
inline constexpr TextRange LANG_PET_ABILITY{3008, 3102};
inline constexpr TextRange LANG_TOWER{4000, 4005};
inline constexpr TextRange LANG_TIPS{4300, 4318};
inline constexpr TextRange LANG_MESSAGES{5000, 5013};
inline constexpr TextRange LANG_CONTROLS_CARD_DESKTOP{5011, 5011};
inline constexpr TextRange LANG_CHARACTER_TEXTS{6000, 6041};
inline constexpr TextRange LANG_SELECT_SCREENS{6500, 6510};
inline constexpr TextRange LANG_CHALLENGE_TEXTS{6700, 6739};
inline constexpr TextRange LANG_MENU{7000, 7043};
inline constexpr TextRange LANG_PICKUP_NAMES{7500, 7508};
inline constexpr TextRange LANG_COOP_JOIN{7600, 7600};
inline constexpr TextRange LANG_GAMEPAD_MAPPING{8000, 8014};

// The three special entries.
inline constexpr int kTextControlsCardMobile = 29;
inline constexpr int kTextControlsCardDesktop = 5011;
inline constexpr int kTextLastTip = 4318;  // its wording names the way to touch an item: tap or click

// Item n's texts. Items below 900 take B = 100 + n + 200 * floor(n / 100) for the name, B + 100 for the short
// and B + 200 for the long description; items of 900 and above take 500 + n, 600 + n and 700 + n (no such
// item has texts). Ids without texts (item 505, the banner-only ids, -1) land outside the tables.
constexpr int item_name_text(int n) {
    if (n >= 900) return 500 + n;
    int hundreds = n >= 0 ? n / 100 : -((-n + 99) / 100);  // floor(n / 100)
    return 100 + n + 200 * hundreds;
}
constexpr int item_desc_text(int n) {
    return item_name_text(n) + 100;
}
constexpr int item_desc_long_text(int n) {
    return item_name_text(n) + 200;
}

// Item 65's short description: one of three, by the stat variant drawn for it (0 health, 1 damage, 2 speed).
constexpr int random_perk_text(int variant) {
    return LANG_RANDOM_PERK.first + variant;
}

// Pet p's ability text.
constexpr int pet_ability_text(int p) {
    return LANG_PET_ABILITY.first + p;
}

// Tip t (0..18).
constexpr int tip_text(int t) {
    return LANG_TIPS.first + t;
}

// Character c's name, description and unlock hint.
constexpr int character_name_text(int c) {
    return LANG_CHARACTER_TEXTS.first + 3 * c;
}
constexpr int character_desc_text(int c) {
    return LANG_CHARACTER_TEXTS.first + 3 * c + 1;
}
constexpr int character_unlock_text(int c) {
    return LANG_CHARACTER_TEXTS.first + 3 * c + 2;
}

// Challenge k's name and description.
constexpr int challenge_name_text(int k) {
    return LANG_CHALLENGE_TEXTS.first + 2 * k;
}
constexpr int challenge_desc_text(int k) {
    return LANG_CHALLENGE_TEXTS.first + 2 * k + 1;
}

// The gamepad-mapping screen's prompt for its step 0..14.
constexpr int gamepad_mapping_text(int step) {
    return LANG_GAMEPAD_MAPPING.first + step;
}

}  // namespace game
