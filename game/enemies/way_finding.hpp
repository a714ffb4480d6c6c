// The walkers' way round obstacles. A walker whose straight way to its target is blocked (a block, a rock
// ring, a pit's edge) looks for a way over the room's cells: the room is cut into cells of the layouts'
// size, a cell is open when the walker's box fits at its centre without meeting anything that blocks it, and
// a breadth-first search from the target's cell gives every open cell its number of steps to the target.
// The walker then heads for the farthest cell, a few cells down the shortest way, that it can walk to in a
// straight line. Everything follows from the room as it stands this frame, so the choice is the same on
// every replay and after a snapshot is restored.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// Whether `o` stops a walker (the solid flag or the solid family).
bool blocks_walker(const eng::Instance& o);

// The point a walker at its position heads for this step on its way to (tx, ty), the target's position
// (whose box centre is at tcx, tcy): the target itself while the straight way is clear or no way round
// is found, else a cell centre on the shortest way round. The props the walker already stands in are not
// counted (pushes can leave it inside one).
struct WayGoal {
    double x, y;
};
WayGoal way_goal(const eng::Instance& walker, double tx, double ty, double tcx, double tcy);

}  // namespace game
