// The platform back ends: everything that talks to SDL, SDL_mixer or libcurl lives behind these calls.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The user's data folder for the game (SDL's preference path: $XDG_DATA_HOME/<org>/<app>/).
std::string pref_path();
// Microseconds from a steady clock, and a sleep until such a moment (frame pacing of the window).
uint64_t ticks_us();
void wait_until_us(uint64_t t);

}  // namespace platform
