// The developer screen (the room `config`, which no menu leads to): on entry it regenerates the master pool
// lists from the item catalogue's flags and the boss catalogue, puts them on the clipboard as the start-up
// code to paste, tells the developer so, and ends the program.
#pragma once
#include <string>

namespace game {

// The room's creation code.
void config_room_create();
// The clipboard text: ten statements separated by "#" in place of line breaks.
std::string config_pool_text();

}  // namespace game
