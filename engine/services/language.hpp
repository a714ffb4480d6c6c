// The operating system's language as a two-letter code ("en", "es", ...), from the environment's locale
// (LC_ALL, then LC_MESSAGES, then LANG); "" when none is set or the locale is "C" / "POSIX".
#pragma once
#include <string>

namespace eng {

std::string os_language();

}  // namespace eng
