// The platform back ends: everything that talks to SDL, SDL_mixer or libcurl lives behind these calls.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The user's data folder for the game (SDL's preference path: $XDG_DATA_HOME/murkmaw/tower/, else
// $HOME/.local/share/murkmaw/tower/). With neither variable set (a bare service or container), the home
// folder of the account from the user database stands in for $HOME, and without one the current folder;
// `note` then says which and why (it is left empty otherwise).
std::string pref_path(std::string* note = nullptr);
// Microseconds from a steady clock, and a sleep until such a moment (frame pacing of the window).
uint64_t ticks_us();
void wait_until_us(uint64_t t);

}  // namespace platform
