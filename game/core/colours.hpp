// The game's own named colours; the plain ones are the eng::c_* constants of engine/gfx/colour.hpp.
#pragma once
#include "engine/gfx/colour.hpp"

namespace game {

// What a hurt enemy flashes and a hurt boss is drawn flat in.
constexpr int kHurtColour = eng::make_colour_rgb(255, 100, 100);
// The colour the menu's and the floors' drifting motes fade to from white.
constexpr int kParticleGold = eng::make_colour_rgb(168, 130, 0);

}  // namespace game
