// The art of the core presentation's sprites (effects, debris, gibs, casings, the save icon, the toast
// backdrop), painted by our own code into the sprite bank.
#pragma once

namespace game {

// Paints and registers them (replacing the plain geometry the sprite table gave them).
void add_presentation_sprites();

}  // namespace game
