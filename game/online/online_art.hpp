// The online screens' own sprites (the online block, 6065 on): the save transfer's three buttons, the
// store sign-in's waiting mark and its two menu buttons, and the account form's button plate.
#pragma once

namespace game {

namespace online_spr {
constexpr int spr_Menu_Nuevo_Cloud = 6065;  // two frames: idle, highlighted
constexpr int spr_Menu_Nuevo_Cloud_Save = 6066;
constexpr int spr_Menu_Nuevo_Cloud_Load = 6067;
constexpr int spr_GooglePlayLogin = 6068;          // the sign-in's waiting mark, 8 frames, drawn at 5x
constexpr int spr_Menu_Nuevo_GoogleSignIn = 6069;  // two frames
constexpr int spr_Menu_Nuevo_Freebies = 6070;      // two frames
constexpr int spr_Menu_Login = 6071;               // the account form's buttons: their plate (click area)
}  // namespace online_spr

// Registers the sprites and their painters.
void register_online_sprites();

}  // namespace game
