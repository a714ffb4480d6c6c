// The pictures of the run's interface layer, painted by our own code: the HUD's hearts and special hearts,
// the counters' icons, the active-item slot, the boss bar, the pause buttons and the item viewer's plates,
// the minimap's and the pause map's room tiles, room icons and frames.
//
// Geometry (interface pixels; the HUD draws most of them at twice their size):
//   hearts 8 x 8, origin (3.5, 3.5), frames empty, half, full; counter icons 8 x 8, origin (4, 1);
//   spr_UI_Item_Smaller 20 x 20 centred; sprUIBossBar 240 x 40, origin (2, 9), so that a fill strip taken
//   from row 9 and column 2 lines up with the frame drawn at the same corner;
//   spr_Boton_Ingame 60 x 58, origin (30, 23), frame = button index, 12 the hold overlay, 13 a plain plate;
//   spr_Boton_Ingame_Large 226 x 52, origin (12, 26); spr_UI_Map 9 x 8 tiles (frame 1-16 by open sides);
//   spr_UI_Map_Icons 12 x 12, origin (2, 2), so an icon's middle lies 4 px right of and below its origin;
//   spr_UI_MapContainer 52 x 44, origin (6, 7); spr_UI_MapContainerBig 136 x 126, origin (13, 28).
#pragma once

namespace game {

// The geometry alone (tests that need sizes and origins but no pixels).
void register_hud_sprite_geometry();
// Geometry and pixels.
void register_hud_sprites();

}  // namespace game
