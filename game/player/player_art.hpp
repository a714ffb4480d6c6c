// The player's generated art beyond the characters' own sprites (the front end paints those: 17 poses
// for each of the 14 characters): the default wings, the two sticks and the knob, and the standard shot
// with its muzzle flash and impact.
#pragma once

namespace game {

// Paints and registers them all (a sprite that is already painted under its name keeps its art).
void register_player_art();
// The level-up cards and the gamepad button pictures above them (register_player_art paints them too).
void register_level_up_art();
// Makes the sounds the player and its shots play (a sound already in the bank is kept).
void register_player_sounds();

}  // namespace game
