// The pictures and sounds of the doors: the door look of every floor type and its boss door, the looks of the
// special rooms' doors, the frame drawn under every door, the spike trap, the sparkle of a special door and
// the flash of an enemy appearing at its marker. All painted by our own code at start-up.
#pragma once

namespace game {

// Geometry only (tests): 24 x 24 door looks with the origin in the middle and their eight frames.
void register_door_sprite_geometry();
// Geometry and pixels; and the doors' sounds (opening, unlocking, the locked rattle and the refusal buzz),
// where the sound bank does not hold them yet.
void register_door_sprites();

}  // namespace game
