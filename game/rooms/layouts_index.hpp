// The layout index: every layout of the library filed under its door shape and room size, so the room
// controller can draw one that fits a cell's doors; and the row fetch the layout builder reads through.
//
// The lists are `global.Room_Type` (normal size: header `Room` other than 36) and
// `global.Room_Type_Bigger` (big size), 16 each, one per door shape. A shape and size without any layout
// has no list at all. Right after a build each list is in ascending id order; callers reorder them in
// place (the room controller sorts, then shuffles), so the index promises contents, not order.
#pragma once
#include <string>
#include <vector>

#include "rooms/layouts.hpp"

namespace game {

// Builds the index from scratch, replacing any earlier lists: ids 1, 2, 3 ... up to the first id without
// a layout. Layout 0 and the test layout 999 are therefore never filed.
void init_room_layouts();
// The same over another set of entries.
void init_room_layouts(const LayoutLibrary& lib);

// Reading the index: the list of a door shape for the normal (`big` false) or big size, or null when that
// shape and size has no list. A shape outside 0..15, such as the 16 of a cell without occupied
// neighbours, has none.
std::vector<double>* room_layout_list(bool big, double shape);

// The room controller's use of the index for a cell of door shape `shape`: when the normal list of the
// shape is missing the whole index is rebuilt, and then again when the big list is missing. A shape that
// has no list even after that (16, or the big size of shape 0) stays without one.
void rebuild_missing_room_layouts(double shape);
// Then both lists of the shape are sorted ascending (normal, then big) and shuffled with the game's seeded
// generator (normal, then big), so the order depends only on the seed and the lists' contents.
void reorder_room_layouts(double shape);

// Row `row` (0 to 16) of layout `id`, as a string of cell characters. Sets `global.DEBUG_NOMBRE_SALA` to
// the layout's name, or to the label of the current cell when that is one of the labelled special cells
// (the current cell's code comes from `check_room("centro")`).
std::string get_room(double id, int row);
// The same with the current cell's code given, over a chosen library.
std::string get_room(double id, int row, double cell_code, const LayoutLibrary& lib = layout_library());

}  // namespace game
