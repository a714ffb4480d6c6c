// The looks of the room shell: which wall, corner and ceiling sprites and which row of the wall sheet the
// current room wears, and which cell of the floor sheet its floor stamps. Most rooms wear the current floor
// type (global.Mapa_Tipo); the treasure rooms, the health shop, the miniboss room and the boss-rush arena
// always wear one fixed type, and the arcade mode has walls of its own.
#pragma once

namespace game {

// Depths of the three tile layers: corners cover walls, walls cover the floor.
constexpr double kFloorTileDepth = 1000;
constexpr double kWallTileDepth = 200;
constexpr double kCornerTileDepth = 100;

struct ShellLook {
    int wall_sprite = -1;
    int corner_sprite = -1;
    double tile_top = 0;  // the row of sprWallTiles the walls and corners stamp from
    int ceiling_sprite = -1;
};
// The look of the running room (first matching rule: arcade mode, treasure rooms, health shop, miniboss room,
// boss-rush arena, any other room).
ShellLook shell_look();

// The sheet row of floor type t: 24 x (t - 1).
double floor_type_row(double t);

// Where a floor object of variant v stamps: the cell (left, top) of sprFloorTiles, and whether its tile is
// anchored at the object's unscaled top-left (fixed) or at the corner its scales put it at.
struct FloorStamp {
    double left = 0, top = 0;
    bool fixed = false;
};
FloorStamp floor_stamp(double v);

// The column of sprWallTiles for a wall turned to `angle` (48 at 90, 24 at -90, the straight wall at any
// other angle, 270 included), and for a corner mirrored by its two scales (72, 96, 120, 144; 72 for a pair
// other than the four mirrorings).
double wall_column(double angle);
double corner_column(double xscale, double yscale);

}  // namespace game
