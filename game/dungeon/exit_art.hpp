// The look of the floor exits. The stairs' two named looks are in
// game/assets.hpp; the others take numbers at the end of the dungeon's block.
#pragma once

namespace game {

namespace spr {
constexpr int sprStairs = 2400;                // the stairs of floor types 1 to 5
constexpr int sprTrapdoor = 2401;              // 11 frames: 0 open, 1-7 closed, 8 out of use, 10 the frame
constexpr int sprSkeletonLairEntrance = 2402;  // a bony hole in the floor
constexpr int sprPortalTeleport = 2403;        // a swirling portal, origin at its top left
}  // namespace spr

// Paints the exits' sprites (and the named stairs looks) into the sprite bank; the geometry alone, without
// pixels, for headless tests.
void register_exit_sprites();
void register_exit_sprite_geometry();

}  // namespace game
