// The player's generated art: the 17 sprites of each of the 14 characters (standing, running, shooting and
// walking while shooting in four directions, and the item pose), the default wings, the sticks and the
// standard shot with its muzzle flash and impact.
#pragma once

namespace game {

// The fixed index of a character's pose sprite (pose 0..16 in the order of the character look's fields).
constexpr int kCharacterSpriteBase = 3100;
constexpr int character_sprite_index(int character, int pose) { return kCharacterSpriteBase + character * 17 + pose; }

// Paints and registers them all (a sprite that is already painted under its name keeps its art).
void register_player_art();

}  // namespace game
