// Stand-ins for what the layout index calls before its owners exist (see docs/ARCHITECTURE.md,
// "Stand-ins"). Each does the least its caller needs and goes when the owning code lands.
#pragma once
#include <string_view>

namespace game {

// The code of a cell of the floor grid; "centro" asks for the current cell. Stand-in: there is no floor
// model yet, so every cell reads 0 (no room).
double check_room(std::string_view where);

}  // namespace game
