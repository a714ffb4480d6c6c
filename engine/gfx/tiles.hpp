// Tile layers and background layers: static pictures that belong to the current room and are drawn in
// depth order among the instances. A tile is a rectangle of a sheet sprite (frame 0) placed in the room,
// optionally scaled (a negative scale mirrors it about its top-left corner, as the stamp anchors it).
// Both kinds of layer are discarded when the room changes; tile layers are kept in run snapshots.
#pragma once
#include <vector>

namespace eng {

class World;

struct Tile {
    int id = 0;
    int sprite = -1;
    double left = 0, top = 0, w = 0, h = 0;  // rectangle of the sheet
    double x = 0, y = 0;                     // room position of the rectangle's top-left
    double xscale = 1, yscale = 1;
    int blend = 0xFFFFFF;
    double alpha = 1;
    void fields(class Archive& a);
};

// Adds a tile to the layer of that depth (made at the first tile that asks for it); answers the tile's id.
int tile_add(int sprite, double left, double top, double w, double h, double x, double y, double depth,
             double xscale = 1, double yscale = 1, int blend = 0xFFFFFF, double alpha = 1);
bool tile_delete(int id);
// Tints every tile of a layer (the colour multiplies each tile's own blend colour).
void tile_layer_set_blend(double depth, int colour);
void tile_layer_delete(double depth);
bool tile_layer_exists(double depth);
std::vector<Tile> tile_layer_tiles(double depth);
// Every tint of every layer at once (a shadow over the whole floor).
void tile_layers_set_blend_all(int colour);

// A background layer: a sprite drawn at a position that moves by (hspeed, vspeed) each drawn frame,
// repeated across the view where tiled.
int background_layer_add(double depth, int sprite, bool htiled, bool vtiled, double hspeed = 0,
                         double vspeed = 0, double alpha = 1, int blend = 0xFFFFFF, double x = 0,
                         double y = 0);
void background_layer_remove(int id);
bool background_layer_exists(int id);

// A new world: no tile or background layer, and their ids start again from 1, as at launch.
void tiles_restart();

namespace gfx {
void tiles_install(World& w);
}

}  // namespace eng
