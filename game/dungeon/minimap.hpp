// The floor controller's duties toward the screen: the minimap of the 5 x 5 cells around the player's cell in
// the interface layer's top-right corner, with the floor's name (the round in arcade mode) and the run timer
// under it; the tap on it and the Escape and M keys that pause; and the room-start refresh of the minimap's
// entries. At quality 2 the minimap is worked out anew every frame; at 0 and 1 once per room start into
// global.Dungeon_Map.
#pragma once
#include <string>
#include <vector>

#include "core/globals.hpp"

namespace game {

class control_Dungeon;

// The tile frame of a room by its open neighbours (1 to 16); the minimap and the pause map share it.
int map_tile_frame(bool up, bool down, bool left, bool right);

// The minimap's four passes (outlines, icons, big-room overlays, the player marker) in drawing order, every
// drawing included, those of opacity 0 too.
std::vector<MinimapEntry> minimap_passes(control_Dungeon& d);
// The interface drawing and the room-start part of the floor controller.
void minimap_draw(control_Dungeon& d);
void minimap_room_start(control_Dungeon& d);
// Alarm 7: the run timer's text from the player's run time.
void minimap_timer(control_Dungeon& d);
// The run time as the minimap shows it: minutes:seconds, hours:minutes:seconds from the first hour on.
std::string run_timer_text(double frames);
// The tap zone on the minimap (bounds excluded), centred 59 px right of the controller's own x.
bool minimap_tap_zone(const control_Dungeon& d, double gx, double gy);
// Touches on the minimap and Escape or M pause or resume, from the interface drawing or from a room start;
// a room start at the end of a frame whose drawing already read the input does nothing more.
void minimap_pause_test(control_Dungeon& d, bool room_start);

// The floor controller's x in its room: the tap zone's centre then lies over the minimap.
constexpr double kMinimapControllerX = 527;

}  // namespace game
