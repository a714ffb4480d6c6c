// The layout builder: furnishes the running room from a layout of the library, cell by cell.
#pragma once
#include "rooms/layouts.hpp"

namespace game {

// The grid the builder lays rows on in room `room`: the big grid in room_Bigger, the normal grid in any other
// room (the layout's own size does not matter).
const LayoutGrid& layout_grid_for_room(int room);

// Builds layout `id` in the running room: fetches its rows (get_room, which also renews the layout label)
// and creates, row by row from the top and left to right, the objects each cell character stands for at
// its cell's corner or centre, with their set-up. Chest cells make their chests only while the current cell
// is unvisited, so a revisit (whose unopened chests the room memory brings back) gets none. Run it while
// the room is being set up, with the current cell already the room's cell and the generator seeded for it.
// An id without a layout builds an empty room.
void do_room_layout(double id);
// The same over another set of entries.
void do_room_layout(double id, const LayoutLibrary& lib);

}  // namespace game
