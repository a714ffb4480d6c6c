// Text helpers in the script conventions: positions are 1-based and count characters (UTF-8 code points).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// UTF-8 to code points and back. A malformed or cut-short sequence decodes as U+FFFD, one per bad byte.
std::u32string utf8_decode(std::string_view s);
std::string utf8_encode(std::u32string_view cps);
std::string utf8_encode(char32_t cp);

int string_length(std::string_view s);
std::string string_char_at(std::string_view s, int pos);          // "" when out of range
std::string string_copy(std::string_view s, int pos, int count);  // pos < 1 reads from 1
int string_pos(std::string_view sub, std::string_view s);         // 0 when absent
int string_count(std::string_view sub, std::string_view s);       // non-overlapping
std::string string_replace(std::string_view s, std::string_view sub, std::string_view with);  // first one
std::string string_replace_all(std::string_view s, std::string_view sub, std::string_view with);
std::string string_delete(std::string_view s, int pos, int count);
std::string string_insert(std::string_view sub, std::string_view s, int pos);
std::string string_upper(std::string_view s);  // ASCII and Latin-1 letters
std::string string_lower(std::string_view s);
std::string string_digits(std::string_view s);
std::string string_letters(std::string_view s);
std::string string_lettersdigits(std::string_view s);
std::string string_repeat(std::string_view s, int count);
int ord(std::string_view s);  // code point of the first character, 0 for ""
std::string chr(int code);

// Number to text as scripts print it: whole numbers without decimals, others with two decimals.
std::string string(double v);
// Whole numbers only, no decimals ever (ids in lists and messages).
std::string string_int(double v);
// Text to number: leading/trailing blanks ignored; "" and text that is no number give `fallback`.
double real(std::string_view s, double fallback = 0);
// Strict parse: the whole text must be a finite decimal number.
bool parse_real(std::string_view s, double& out);

// The fields of s between the separators: "a||b" gives "a", "", "b"; "" gives one empty field; an empty
// separator gives s whole. With TrailingEmpty::Drop an empty last field is left out, so a text of fields
// each followed by the separator ("1|2|") gives just its fields and "" gives none.
enum class TrailingEmpty { Keep, Drop };
std::vector<std::string> split(std::string_view s, std::string_view sep,
                               TrailingEmpty last = TrailingEmpty::Keep);
std::string trim(std::string_view s);

}  // namespace eng
