// The floor grid's cell codes and directions, as every part of the game that reads the floor names them.
#pragma once
#include "engine/core/types.hpp"

namespace game {

constexpr int kDungeonSize = 15;  // the grid is 15 x 15 cells, column i and row j from 0 to 14

// Column i and row j name a cell of the grid.
constexpr bool in_grid(int i, int j) {
    return i >= 0 && j >= 0 && i < kDungeonSize && j < kDungeonSize;
}

// Cell codes. Only the fighting cells (normal, secret, big) receive an enemy list.
constexpr int CELL_EMPTY = 0;
constexpr int CELL_NORMAL = 1;
constexpr int CELL_START = 2;
constexpr int CELL_BOSS = 3;
constexpr int CELL_TREASURE = 4;
constexpr int CELL_SHOP = 7;
constexpr int CELL_MIMIC = 8;
constexpr int CELL_HEART = 9;
constexpr int CELL_SPECIAL_10 = 10;
constexpr int CELL_ULTIMO_YO = 11;
constexpr int CELL_SPECIAL_12 = 12;
constexpr int CELL_TREASURE_REFUND = 13;
constexpr int CELL_SPECIAL_14 = 14;
constexpr int CELL_CHALLENGE = 15;
constexpr int CELL_SPECIAL_16 = 16;
constexpr int CELL_HEALTH_SHOP = 17;
constexpr int CELL_SACRIFICE = 18;
constexpr int CELL_SECRET = 21;
constexpr int CELL_MINIBOSS = 22;
constexpr int CELL_SPECIAL_23 = 23;
constexpr int CELL_GOD_SHOP = 24;
constexpr int CELL_SPECIAL_25 = 25;
constexpr int CELL_SPECIAL_26 = 26;
constexpr int CELL_SPECIAL_27 = 27;
constexpr int CELL_SPECIAL_28 = 28;
constexpr int CELL_BIG = 29;
constexpr int CELL_SPECIAL_30 = 30;
constexpr int CELL_SPECIAL_31 = 31;
constexpr int CELL_MARK = 999;  // only while the boundary list is built; never left on the grid

inline bool is_fighting_cell(double code) {
    return eng::eq(code, CELL_NORMAL) || eng::eq(code, CELL_SECRET) || eng::eq(code, CELL_BIG);
}

}  // namespace game
