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

uint64_t ticks_us() {
    return SDL_GetPerformanceCounter() * 1000000ull / SDL_GetPerformanceFrequency();
}

void wait_until_us(uint64_t t) {
    uint64_t now = ticks_us();
    if (t > now + 1000) SDL_Delay(Uint32((t - now) / 1000));
}

}  // namespace platform
