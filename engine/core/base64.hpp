// Base64 of the standard alphabet with "=" padding (RFC 4648, section 4).
#pragma once
#include <optional>
#include <string>

namespace eng {

std::string base64_encode(const std::string& bytes);
// Strict: only the standard alphabet, a length that is a multiple of four, padding only at the end and
// no stray bits in the last group. Anything else (blanks and line breaks included) is no Base64: nothing.
std::optional<std::string> base64_decode(const std::string& text);

// Whether a text is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool utf8_valid(const std::string& s);

}  // namespace eng
