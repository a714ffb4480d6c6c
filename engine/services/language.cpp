/*
 * Reduces the first non-empty locale variable to its language code; later variables are not
 * consulted, even when that one yields nothing.
 */
#include "engine/services/language.hpp"

#include <cctype>
#include <cstdlib>

namespace eng {

std::string os_language() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string s = v;
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return "";
        std::string code;
        for (char c : s) {
            // Stops at the first non-letter or after two letters: "pt_BR.UTF-8" gives "pt".
            if (!std::isalpha(static_cast<unsigned char>(c)) || code.size() == 2) break;
            code += char(std::tolower(static_cast<unsigned char>(c)));
        }
        return code.size() == 2 ? code : "";
    }
    return "";
}

}  // namespace eng
