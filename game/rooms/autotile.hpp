// The nine-frame join of water and pit cells: each cell shows the inner body, an edge or a corner by which of
// its four neighbours are of its own kind.
#pragma once

namespace game {

// 0 inner (all four), 1 top edge (no up), 2 right edge (no right), 3 bottom edge (no down), 4 left edge
// (no left), 5 top-left corner (right and down only), 6 top-right (left and down), 7 bottom-left (right
// and up), 8 bottom-right (left and up); every other arrangement (none, one, or only an opposite pair)
// keeps 0.
int autotile_frame(bool left, bool right, bool up, bool down);

}  // namespace game
