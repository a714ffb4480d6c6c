/*
 * Works on text by character and converts between numbers and text. Functions that take a
 * character position decode to code points, edit those and encode again, while searching and
 * replacing compare the bytes directly. Number parsing and field splitting build on the same plain
 * byte views.
 */
#include "engine/core/strings.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

std::u32string utf8_decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte or an impossible lead byte costs one replacement
            // character, and decoding goes on at the next byte.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a valid character right after a cut-short one
            // survives: E2 82 41 gives two U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// The size of the code point picks one to four bytes, the first carrying the length in its high
// bits: U+20AC becomes E2 82 AC.
std::string utf8_encode(char32_t cp) {
    std::string o;
    if (cp < 0x80) {
        o += char(cp);
    } else if (cp < 0x800) {
        o += char(0xC0 | (cp >> 6));
        o += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        o += char(0xE0 | (cp >> 12));
        o += char(0x80 | ((cp >> 6) & 0x3F));
        o += char(0x80 | (cp & 0x3F));
    } else {
        o += char(0xF0 | (cp >> 18));
        o += char(0x80 | ((cp >> 12) & 0x3F));
        o += char(0x80 | ((cp >> 6) & 0x3F));
        o += char(0x80 | (cp & 0x3F));
    }
    return o;
}

std::string utf8_encode(std::u32string_view cps) {
    std::string o;
    for (char32_t c : cps) o += utf8_encode(c);
    return o;
}

int string_length(std::string_view s) {
    return int(utf8_decode(s).size());
}

std::string string_char_at(std::string_view s, int pos) {
    return string_copy(s, pos, 1);
}

// A start before 1 moves to 1 without shortening the count, and the end is cut to the text:
// "hello" from 4 for 10 gives "lo".
std::string string_copy(std::string_view s, int pos, int count) {
    auto cps = utf8_decode(s);
    if (pos < 1) pos = 1;
    if (count <= 0 || pos > int(cps.size())) return "";
    int end = std::min<int>(int(cps.size()), pos - 1 + count);
    return utf8_encode(std::u32string_view(cps).substr(size_t(pos - 1), size_t(end - (pos - 1))));
}

int string_pos(std::string_view sub, std::string_view s) {
    if (sub.empty()) return 0;
    size_t at = s.find(sub);
    if (at == std::string_view::npos) return 0;
    // find() answers in bytes, so the characters before the match are counted: in "añb" the "b" is
    // at byte 3 but at position 3 only because "ñ" takes two bytes and positions start at 1.
    return string_length(s.substr(0, at)) + 1;
}

int string_count(std::string_view sub, std::string_view s) {
    // An empty needle matches everywhere and would never move the search forward.
    if (sub.empty()) return 0;
    int n = 0;
    size_t at = 0;
    while ((at = s.find(sub, at)) != std::string_view::npos) {
        ++n;
        at += sub.size();
    }
    return n;
}

std::string string_replace(std::string_view s, std::string_view sub, std::string_view with) {
    std::string out(s);
    if (sub.empty()) return out;
    size_t at = out.find(sub);
    if (at != std::string::npos) out.replace(at, sub.size(), with);
    return out;
}

// The result is built apart from the source, so inserted text is not searched again: replacing "a"
// by "aa" ends normally.
std::string string_replace_all(std::string_view s, std::string_view sub, std::string_view with) {
    if (sub.empty()) return std::string(s);
    std::string out;
    size_t at = 0, prev = 0;
    while ((at = s.find(sub, prev)) != std::string_view::npos) {
        out.append(s.substr(prev, at - prev));
        out.append(with);
        prev = at + sub.size();
    }
    out.append(s.substr(prev));
    return out;
}

std::string string_delete(std::string_view s, int pos, int count) {
    auto cps = utf8_decode(s);
    // Unlike string_copy, a start below 1 is not moved to 1: the text comes back unchanged.
    if (pos < 1 || pos > int(cps.size()) || count <= 0) return std::string(s);
    int end = std::min<int>(int(cps.size()), pos - 1 + count);
    cps.erase(cps.begin() + (pos - 1), cps.begin() + end);
    return utf8_encode(cps);
}

std::string string_insert(std::string_view sub, std::string_view s, int pos) {
    auto cps = utf8_decode(s);
    auto ins = utf8_decode(sub);
    if (pos < 1) pos = 1;
    // One past the last character is a valid place and appends; anything further is pulled back to
    // it.
    if (pos > int(cps.size()) + 1) pos = int(cps.size()) + 1;
    cps.insert(cps.begin() + (pos - 1), ins.begin(), ins.end());
    return utf8_encode(cps);
}

namespace {
char32_t upper_cp(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // Latin-1 capitals lie 32 below their small letters. 0xF7 is the division sign, and 0xFF stays
    // as it is because its capital is outside Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}
char32_t lower_cp(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign; the range stops before 0xDF, the sharp s, which would
    // otherwise turn into 0xFF.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}
}  // namespace

std::string string_upper(std::string_view s) {
    auto cps = utf8_decode(s);
    for (auto& c : cps) c = upper_cp(c);
    return utf8_encode(cps);
}
std::string string_lower(std::string_view s) {
    auto cps = utf8_decode(s);
    for (auto& c : cps) c = lower_cp(c);
    return utf8_encode(cps);
}
// Filtering by byte works here because the bytes of a multi-byte character lie outside ASCII. The
// two filters below rely on this too, so they drop accented letters.
std::string string_digits(std::string_view s) {
    std::string o;
    for (char c : s)
        if (c >= '0' && c <= '9') o += c;
    return o;
}
std::string string_letters(std::string_view s) {
    std::string o;
    for (char c : s)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) o += c;
    return o;
}
std::string string_lettersdigits(std::string_view s) {
    std::string o;
    for (char c : s)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) o += c;
    return o;
}
std::string string_repeat(std::string_view s, int count) {
    std::string o;
    for (int i = 0; i < count; ++i) o.append(s);
    return o;
}
int ord(std::string_view s) {
    auto cps = utf8_decode(s);
    return cps.empty() ? 0 : int(cps[0]);
}
std::string chr(int code) {
    return code <= 0 ? std::string() : utf8_encode(char32_t(code));
}

std::string string(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    double r = std::round(v);
    // The tolerance hides rounding noise, so 2.9999999999 prints as "3", and the upper bound keeps
    // the cast within a 64-bit integer.
    if (std::fabs(v - r) < 1e-9 && std::fabs(r) < 1e18) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld", (long long)r);
        return buf;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Cuts towards zero, so 2.9 gives "2" and -2.9 gives "-2"; NaN and the infinities give "0".
std::string string_int(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[32];
    if (std::fabs(v) < 9.2e18) {
        std::snprintf(buf, sizeof buf, "%lld", (long long)std::trunc(v));
        return buf;
    }
    // Beyond the range of a 64-bit integer (a value read from a damaged file): the digits of the real.
    std::string big(400, '\0');
    // The largest double has 309 digits, so 400 is enough; the resize drops the unused zero bytes.
    big.resize(size_t(std::snprintf(big.data(), big.size(), "%.0f", std::trunc(v))));
    return big;
}

bool parse_real(std::string_view s, double& out) {
    std::string t = trim(s);
    if (t.empty()) return false;
    const char* b = t.c_str();
    // from_chars does not accept a leading plus sign, so it is stepped over first.
    if (*b == '+') ++b;
    double v = 0;
    auto [p, ec] = std::from_chars(b, t.c_str() + t.size(), v);
    // Text left over, as in "12px", fails, and so do "inf" and "nan", which from_chars itself
    // accepts. On failure `out` keeps its old value.
    if (ec != std::errc() || p != t.c_str() + t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double real(std::string_view s, double fallback) {
    double v;
    return parse_real(s, v) ? v : fallback;
}

std::vector<std::string> split(std::string_view s, std::string_view sep, TrailingEmpty last) {
    std::vector<std::string> out;
    size_t prev = 0, at;
    // An empty separator would match at the same place forever, so the loop is not entered and s
    // stays whole.
    while (!sep.empty() && (at = s.find(sep, prev)) != std::string_view::npos) {
        out.emplace_back(s.substr(prev, at - prev));
        prev = at + sep.size();
    }
    if (last == TrailingEmpty::Keep || prev < s.size()) out.emplace_back(s.substr(prev));
    return out;
}

// Text made only of blanks ends with a == b and gives an empty string.
std::string trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r' || s[a] == '\n')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r' || s[b - 1] == '\n')) --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace eng
