// The layout builder: furnishes the running room from layout `id` of the library, cell by cell, on the
// 24-pixel grid of the room (from (180, 108) with 11 x 5 cells, or from (156, 84) with 13 x 7 cells in
// room_Bigger). Run from the room set-up's creation, after the generator was seeded for the cell, with the
// current cell already set. The chests of a layout are made only while the cell is unvisited.
#pragma once

namespace game {

void do_room_layout(double id);

}  // namespace game
