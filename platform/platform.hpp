// The platform back ends: everything that talks to SDL, SDL_mixer or libcurl lives behind these calls.
#pragma once
#include <string>

namespace platform {

// The user's data folder for the game (SDL's preference path: $XDG_DATA_HOME/<org>/<app>/).
std::string pref_path();

}  // namespace platform
