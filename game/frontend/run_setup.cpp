/*
 * Turns typed text into a numeric seed, and a difficulty into its name, label text and colour. The
 * seed passes from text to a digit string to a number, and a step that cannot go on gives no value
 * instead of zero.
 */
#include "frontend/run_setup.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/font.hpp"

namespace game {

std::string typed_seed_digits(const std::string& text) {
    std::string digits;
    for (char32_t c : eng::utf8_decode(text)) {
        if (c >= U'0' && c <= U'9')
            digits += char(c);
        else
            digits += std::to_string(uint32_t(c));
    }
    return digits;
}

std::optional<double> typed_seed(const std::string& text) {
    const std::string digits = typed_seed_digits(text);
    // Only an empty entry gets here without digits, as every character adds at least one.
    if (digits.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range || !std::isfinite(value) ||
        end != digits.data() + digits.size()) {
        eng::log("seed: the entry's {} digits are beyond the largest number a seed can hold; the seed stays",
                 digits.size());
        return std::nullopt;
    }
    return value;
}

const char* difficulty_name(int option) {
    switch (option) {
        case 1:
            return "Hard";
        case 2:
            return "Insane";
        default:
            return "Normal";
    }
}

int difficulty_label_text(int option) {
    // An option outside 0 to 2 falls back to 78, matching the "Normal" fallback of
    // difficulty_name.
    return 78 + (option >= 0 && option <= 2 ? option : 0);
}

int difficulty_colour(const std::string& difficulty) {
    if (difficulty == "Hard") return eng::c_red;
    if (difficulty == "Insane") return eng::c_purple;
    return eng::c_white;
}

}  // namespace game
