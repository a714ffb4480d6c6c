// Small rules the room's pieces share: the depths of what lies on the floor, the depth of a piece that
// stands on it, and the one-frame-later join of water and pit cells.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// Drawing depths of the pieces that lie flat on the floor (over the floor tiles at 1000, under everything
// that stands or moves, whose depth is the negated bottom of its box).
constexpr double kIceDepth = 960;
constexpr double kBodyDepth = 950;  // water and pits
constexpr double kBeltDepth = 940;
constexpr double kFlatHazardDepth = 180;  // spikes, sunk floor spikes and switch blocks

// A piece that stands on the floor sorts with the moving objects by the bottom of its collision box.
void stand_on_floor(eng::Instance& self);

// Water and pits: frozen on frame 0, solid, flat on the floor, and the join armed for the next frame.
void start_body_cell(eng::Instance& self);
// The join: the frame from the four neighbours of the cell's own type, each 24 px away.
void join_body_cell(eng::Instance& self);

}  // namespace game
