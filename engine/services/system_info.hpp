// What the running system tells about itself: its kind, the user's language, and the language the Steam
// client runs the game in. Every query answers afresh on each call (nothing is cached), so a change of the
// environment shows at the next call; none of them allocates.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class OsType { Windows, MacOS, Linux, Android, IOS, Other };

// The system kind as the game asks for it. Every desktop build answers Windows: where the game's rules
// branch by system, Linux and macOS take the Windows branch (keyboard and mouse, the desktop controls card),
// without the Steam client. `host_os()` names the real system, for the log.
OsType os_type();
OsType host_os();
// Phones and tablets, driven by touch.
inline bool os_is_mobile() {
    return os_type() == OsType::Android || os_type() == OsType::IOS;
}

// The system's two-letter language code ("en", "es", ...): the first two characters of the first set one
// of LC_ALL, LC_MESSAGES and LANG; "" when none is set.
std::string_view os_language();

// The Steam client's game language as the client names it ("english", "spanish", ...). The Steam client is
// not part of this build: the answer is "" unless a test or a later Steam back end sets it.
std::string_view steam_game_language();

// Seams for tests (and for a platform back end that knows better): a set value replaces the query's answer
// until it is cleared with std::nullopt.
void set_os_type_override(std::optional<OsType> type);
void set_os_language_override(std::optional<std::string> code);
void set_steam_language_override(std::optional<std::string> language);

}  // namespace eng
