// The game's named fonts, each a design of the engine's generated bitmap fonts at a size. They are made
// the first time any of them is asked for, all together, so their indices do not depend on the order of use.
#pragma once
#include <string_view>

namespace game {

// The index of a named font; the default font (with a line in the log) for a name the game does not have.
int game_font(std::string_view name);

}  // namespace game
