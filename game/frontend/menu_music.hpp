// The music of the menu screens.
#pragma once

namespace game {

// When BGM_Menu is not playing, every sound stops and it starts looping (priority 1).
void menu_music();

}  // namespace game
