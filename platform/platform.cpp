#include "platform/platform.hpp"

#include <SDL.h>

namespace platform {

std::string pref_path() {
    char* p = SDL_GetPrefPath("murkmaw", "tower");
    if (!p) return "./";
    std::string s = p;
    SDL_free(p);
    return s;
}

}  // namespace platform
