// The looks of the player's companions that are not the player's own sprites: the decoy, the totem (four
// images), the five Cthulhu eyes (two images each, a blink) and the blue eye's shot and the green eye's
// spray. The clones and the minis are drawn with the player's sprites; the pets with the pet catalogue's.
#pragma once

namespace game {

void register_companion_art();

}  // namespace game
