/*
 * Finds the folder for the game's data and provides the clock and sleep used for frame pacing. SDL
 * is asked for the folder first, then the user database, and the current folder is the last
 * resort.
 */
#include "platform/platform.hpp"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

std::string pref_path(std::string* note) {
    if (note) note->clear();
    if (char* p = SDL_GetPrefPath("murkmaw", "tower")) {
        std::string s = p;
        SDL_free(p);
        return s;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string why = (xdg && *xdg) || (home && *home)
                                ? std::string("no data folder could be made (") + SDL_GetError() + ")"
                                : std::string("HOME and XDG_DATA_HOME are both unset");
    // Only an absolute home path is accepted; an empty or relative one falls through to the
    // current folder.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
        if (note) *note = why + "; using the account's home folder from the user database";
        return std::string(pw->pw_dir) + "/.local/share/murkmaw/tower/";
    }
    if (note) *note = why + " and the account has no home folder; using the current folder";
    return "./";
}

uint64_t ticks_us() {
    return SDL_GetPerformanceCounter() * 1000000ull / SDL_GetPerformanceFrequency();
}

void wait_until_us(uint64_t t) {
    uint64_t now = ticks_us();
    // Sleeps whole milliseconds, rounded down: 2500 us ahead sleeps 2 ms. A moment already past
    // fails the test, so the unsigned subtraction cannot wrap.
    if (t > now + 1000) SDL_Delay(Uint32((t - now) / 1000));
}

}  // namespace platform
