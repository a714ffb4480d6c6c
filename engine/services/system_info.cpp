/*
 * Takes the system kind from the build and the language from the environment at each call. An
 * override, while set, comes before either; host_os alone does not look at one.
 */
#include "engine/services/system_info.hpp"

#include <cstdlib>
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace eng {

namespace {
std::optional<OsType> g_os_type;
std::optional<std::string> g_os_language;
std::optional<std::string> g_steam_language;

constexpr OsType built_os() {
#if defined(_WIN32)
    return OsType::Windows;
#elif defined(__ANDROID__)
    return OsType::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return OsType::IOS;
#else
    return OsType::MacOS;
#endif
#elif defined(__linux__)
    return OsType::Linux;
#else
    return OsType::Other;
#endif
}
}  // namespace

OsType host_os() {
    return built_os();
}

OsType os_type() {
    if (g_os_type) return *g_os_type;
    OsType t = built_os();
    return (t == OsType::Android || t == OsType::IOS) ? t : OsType::Windows;
}

// The view points into the environment or the override string, so it holds only until that
// changes; keep a copy to store it.
std::string_view os_language() {
    if (g_os_language) return *g_os_language;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset and the next one is tried. "es_MX.UTF-8" gives "es".
        if (v && *v) {
            std::string_view s(v);
            return s.substr(0, 2);
        }
    }
    return {};
}

std::string_view steam_game_language() {
    return g_steam_language ? std::string_view(*g_steam_language) : "";
}

void set_os_type_override(std::optional<OsType> type) {
    g_os_type = type;
}
void set_os_language_override(std::optional<std::string> code) {
    g_os_language = std::move(code);
}
void set_steam_language_override(std::optional<std::string> language) {
    g_steam_language = std::move(language);
}

}  // namespace eng
