/*
 * Turns rows of layout characters into objects in the running room. do_room_layout picks the grid
 * from the room number, gets that grid's rows through get_room, then passes each character with
 * its cell's corner to place, which creates the objects through make and sets them up with
 * set_frame, skull and belt. Objects appear in reading order, and within one cell in the order of
 * the calls, so random draws made during their creation depend on that order.
 */
#include "rooms/do_room_layout.hpp"

#include <string>
#include <vector>

#include "assets.hpp"
#include "dungeon/grid_queries.hpp"
#include "engine/core/api.hpp"
#include "engine/core/types.hpp"
#include "items/item_pools.hpp"
#include "loot/chests.hpp"
#include "objects.hpp"
#include "rooms/layouts_index.hpp"
#include "rooms/objSkullFlame.hpp"
#include "rooms_index.hpp"

namespace game {

// The room decides, not the layout: a big layout in a normal room is read only down to row 4, and
// a normal layout in the big room starts at the big grid's corner, with "0" for rows 5 and 6.
const LayoutGrid& layout_grid_for_room(int room) {
    return room == rm::room_Bigger ? kBigGrid : kNormalGrid;
}

namespace {

// The object made at a point; null when the type is not in the game or removed itself in its creation.
eng::Instance* make(double x, double y, eng::ObjIndex type) {
    eng::Instance* i = eng::world().create(x, y, type);
    // An object can remove itself while it is being created, so a non-null result is not enough;
    // returning null here lets the set-up helpers skip it with one test.
    return i && i->alive() ? i : nullptr;
}

// Accepts null so that the result of make can be passed straight in. The frame is written after
// creation and therefore replaces one the object picked for itself.
void set_frame(eng::Instance* i, double frame) {
    if (i) i->image_index = frame;
}

void skull(double x, double y, double dir, int sprite) {
    // The skull draws a facing of its own as it is made; the cell's facing replaces it.
    if (auto* s = eng::as<objSkullFlame>(make(x, y, obj::objSkullFlame))) {
        s->dir = dir;
        s->sprite_index = sprite;
    }
}

void belt(double x, double y, double turn) {
    // The turn is added to the angle the belt has after its creation, not put in its place: a belt
    // that starts at 0 ends at 90 for PF_BELT_90.
    if (eng::Instance* b = make(x, y, obj::obj_ConveyorBelt)) b->image_angle = b->image_angle + turn;
}

bool current_cell_unvisited() {
    return eng::eq(check_room_visited("centro"), 0);
}

// Creates what character c stands for in the cell whose top-left corner is (cx, cy).
void place(char c, double cx, double cy) {
    // Half of kLayoutCell, written as a number, so the two must change together. In the normal
    // grid, column 3 of row 2 has its corner at (252, 156) and its centre at (264, 168).
    const double mx = cx + 12, my = cy + 12;  // the cell's centre
    switch (c) {
        case PF_SPAWNER:
            make(cx, cy, obj::obj_Enemigo_Spawner);
            break;
        case PF_BLOCK:
            make(cx, cy, obj::obj_Bloqueador);
            break;
        case PF_TORCH:
            make(cx, cy, obj::obj_Antorcha);
            break;
        case PF_POT:
            make(cx, cy, obj::obj_Vasija);
            break;
        case PF_WATER:
            make(cx, cy, obj::obj_Agua);
            break;
        case PF_PIT:
            make(cx, cy, obj::obj_Void);
            break;
        case PF_SPIKES_0:
            set_frame(make(cx, cy, obj::obj_Pinchos), 0);
            break;
        case PF_SPIKES_1:
            set_frame(make(cx, cy, obj::obj_Pinchos), 1);
            break;
        case PF_SPIKES_2:
            set_frame(make(cx, cy, obj::obj_Pinchos), 2);
            break;
        case PF_SPIKES_3:
            set_frame(make(cx, cy, obj::obj_Pinchos), 3);
            break;
        case PF_ICE:
            make(cx, cy, obj::obj_Hielo);
            break;
        case PF_BUMPER:
            make(cx, cy, obj::obj_Rebotador);
            break;
        case PF_ICE_SPIKES_0:
        case PF_ICE_SPIKES_1:
        case PF_ICE_SPIKES_2:
        case PF_ICE_SPIKES_3:
            make(cx, cy, obj::obj_Hielo);
            // The character's distance from the first of its group is the frame: 'f' - 'd' is 2.
            // The four characters must therefore stay consecutive and in frame order.
            set_frame(make(cx, cy, obj::obj_Pinchos), c - PF_ICE_SPIKES_0);
            break;
        case PF_ICE_BUMPER:
            make(cx, cy, obj::obj_Hielo);
            make(cx, cy, obj::obj_Rebotador);
            break;
        case PF_ATTRACTOR:
            make(cx, cy, obj::obj_Atractor);
            break;
        case PF_ICE_SPAWNER:
            make(cx, cy, obj::obj_Hielo);
            make(cx, cy, obj::obj_Enemigo_Spawner);
            break;
        case PF_LASER:
            make(cx, cy, obj::obj_Bloqueador_Laser);
            break;
        case PF_SWITCH_RED:
            make(mx, my, obj::obj_Bloqueador_Activado_Rojo);
            break;
        case PF_SWITCH_BLUE:
            make(mx, my, obj::obj_Bloqueador_Activado_Azul);
            break;
        case PF_FLOOR_SPIKES:
            make(mx, my, obj::obj_Pinchos_Suelo);
            break;
        case PF_SPIKE_BLOCK:
            make(cx, cy, obj::objSpikeBlock);
            break;
        case PF_SKULL_DOWN:
            // Facings are numbered 0 down, 1 right, 2 left, 3 up. The skull helper stores the
            // number and the sprite without comparing them, so each case must pass a matching
            // pair.
            skull(cx, cy, 0, spr::sprSkullFlameDown);
            break;
        case PF_SKULL_UP:
            skull(cx, cy, 3, spr::sprSkullFlameUp);
            break;
        case PF_SKULL_LEFT:
            skull(cx, cy, 2, spr::sprSkullFlameLeft);
            break;
        case PF_SKULL_RIGHT:
            skull(cx, cy, 1, spr::sprSkullFlameRight);
            break;
        case PF_ROCKS:
            make(cx, cy, obj::obj_Rocas);
            break;
        case PF_BONES:
            make(cx, cy, obj::obj_Skeletons);
            break;
        case PF_SMALL_CHEST:
            // The pools are asked for only after the visit test passes, so a revisit makes neither
            // the chest nor the pool call.
            if (current_cell_unvisited()) create_chest(cx + 12, cy + 14, chest_pools("room"));
            break;
        case PF_BIG_CHEST:
            if (current_cell_unvisited())
                create_chest_big(cx + 12, cy + 11, get_random_item_from_pool("treasure"));
            break;
        case PF_BOMB_FLOWER:
            make(cx + 12, cy + 18, obj::objBombFlower);
            break;
        case PF_BELT_0:
            belt(mx, my, 0);
            break;
        case PF_BELT_90:
            belt(mx, my, 90);
            break;
        case PF_BELT_180:
            belt(mx, my, 180);
            break;
        case PF_BELT_270:
            belt(mx, my, 270);
            break;
        case PF_BALL_BLOCK:
            // This cell holds two objects: the blocker is placed by the cell's corner and the ball
            // block by its centre.
            make(cx, cy, obj::obj_Bloqueador);
            make(mx, my, obj::obj_BallBlock);
            break;
        case PF_MUSIC_0:
        case PF_MUSIC_1:
        case PF_MUSIC_2:
        case PF_MUSIC_3:
            // The same subtraction as for the spikes: 'H' - 'F' gives frame 2.
            set_frame(make(mx, my, obj::obj_MusicalBlock), c - PF_MUSIC_0);
            break;
        case PF_MUSIC_CONTROLLER:
            make(cx, cy, obj::control_MusicBlocks);
            break;
        case PF_WARP_0:
        case PF_WARP_1:
        case PF_WARP_2:
        case PF_WARP_3:
            set_frame(make(mx, my, obj::objWarpBlock), c - PF_WARP_0);
            break;
        default:
            break;  // "0" and every character outside the alphabet place nothing
    }
}

}  // namespace

void do_room_layout(double id) {
    do_room_layout(id, layout_library());
}

void do_room_layout(double id, const LayoutLibrary& lib) {
    // Taken from the room that is running now, so the room change must already have happened.
    const LayoutGrid& g = layout_grid_for_room(eng::world().room());
    // Every row is fetched before anything is placed: each fetch renews the layout label.
    std::vector<std::string> rows;
    rows.reserve(size_t(g.rows));
    // The number of rows comes from the grid. For an unknown id each fetch returns "0", a single
    // character that places nothing, so the room stays empty without a special case here.
    for (int j = 0; j < g.rows; ++j) rows.push_back(get_room(id, j, check_room("centro"), lib));
    for (int j = 0; j < g.rows; ++j) {
        const std::string& row = rows[size_t(j)];
        // The column moves x and the row moves y: the last cell of the normal grid, column 10 of
        // row 4, lands at (420, 204).
        for (size_t i = 0; i < row.size(); ++i)
            place(row[i], g.x + kLayoutCell * double(i), g.y + kLayoutCell * double(j));
    }
}

}  // namespace game
