// The run set-up rules the mode and select screens share: the typed seed, the difficulty cycle and its
// colours.
#pragma once
#include <optional>
#include <string>

namespace game {

// A typed seed: every character that is not a decimal digit is replaced by the decimal writing of its
// code point, and the digit string is read as a 64-bit real (rounded as such a real rounds it). A digit
// string beyond the largest real has no value (the entry cannot be used).
std::optional<double> typed_seed(const std::string& text);
// The digit string of a typed text (the first step of typed_seed).
std::string typed_seed_digits(const std::string& text);

// The three difficulties in the order of the cycle: 0 "Normal", 1 "Hard", 2 "Insane".
const char* difficulty_name(int option);
int difficulty_label_text(int option);                 // 78, 79, 80
int difficulty_colour(const std::string& difficulty);  // white, red, purple; white for anything else

}  // namespace game
