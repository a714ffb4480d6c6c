// The pictures of the lighting overlay, painted by our own code: the lit window around the player and the
// fixed overlays that fake the lighting of the rooms, the menus and the large arenas.
#pragma once

namespace game {

// Paints them into the sprite bank (once; a second call keeps what is there).
void paint_lighting_sprites();

}  // namespace game
