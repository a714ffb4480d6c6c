// Questions about the player's cell and its four neighbours, the room a cell is played in, and the start of
// the move to another cell. Directions are the words "arriba" (row - 1), "abajo" (row + 1), "izquierda"
// (column - 1), "derecha" (column + 1) and "centro" (the current cell, global.Posicion_i / Posicion_j).
#pragma once
#include <string_view>

namespace game {

// The neighbour's cell code; -1 outside the grid or where no room is. "centro": the current cell's code.
// An unknown word, or no floor controller, answers -1.
double check_room(std::string_view dir);
// The neighbour's visited flag (0 or 1); -1 in the same cases as check_room. "centro": the current cell's.
double check_room_visited(std::string_view dir);
// 1 when the neighbour lies inside the grid and holds a room, else 0 (also for "centro").
double check_room_exists(std::string_view dir);

// The room a cell code is played in. The boss cell names room_Normal here: the transitions choose its
// rooms themselves.
int room_for_cell(double code);
// The room of the current cell.
int room_get_special();

// Starts the move to cell (i, j): the slide from quality level 1, the fade at level 0. While either is
// running nothing more starts, so a door touched on many frames in a row moves the player once.
void goto_room(double i, double j);

}  // namespace game
