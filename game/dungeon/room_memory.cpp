/*
 * Appends records of what a room leaves behind and replays them on entry. Appending goes through
 * append_record, which grows all seven parallel arrays before it fills the slot at the count;
 * replay walks them only as far as the shortest one it must read. Both take the count from
 * next_index, so a damaged count is treated alike in writing and reading.
 */
#include "dungeon/room_memory.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "loot/chests.hpp"
#include "objects.hpp"

namespace game {

namespace {

// The seven arrays, all grown to at least n entries.
void grow_to(size_t n) {
    // New slots get -1, which in the kind array means spent, so replay passes over a slot that was
    // never filled.
    Globals& g = global;
    for (std::vector<double>* v :
         {&g.Dungeon_Room_Items_ID, &g.Dungeon_Room_Items_x, &g.Dungeon_Room_Items_y, &g.Dungeon_Room_Items_i,
          &g.Dungeon_Room_Items_j, &g.Dungeon_Room_Items_extra, &g.Dungeon_Room_Items_extra2})
        if (v->size() < n) v->resize(n, -1);
}

// The count is kept as a double: a fraction is cut off (3.7 gives 3), and NaN, infinity or a
// negative value becomes 0.
size_t next_index() {
    double n = global.Dungeon_Room_Items_Cantidad;
    if (!std::isfinite(n) || n < 0) {
        eng::log("room memory: record count {} is not a count; counting from 0", n);
        n = 0;
    }
    return size_t(n);
}

// With a count of 4 the record goes to index 4, the arrays hold at least 5 entries and the count
// becomes 5. The index is returned for the item chest's form, which fills the two extra arrays
// left unwritten here.
size_t append_record(double kind, double i, double j, double x, double y) {
    Globals& g = global;
    size_t k = next_index();
    grow_to(k + 1);
    g.Dungeon_Room_Items_ID[k] = kind;
    g.Dungeon_Room_Items_i[k] = i;
    g.Dungeon_Room_Items_j[k] = j;
    g.Dungeon_Room_Items_x[k] = x;
    g.Dungeon_Room_Items_y[k] = y;
    g.Dungeon_Room_Items_Cantidad = double(k + 1);
    return k;
}

bool kind_comes_back(double kind) {
    // A kind of 139.5 lies within the chest range but is no object index.
    if (!eng::eq(kind, std::round(kind))) return false;
    return (kind >= ROOM_ITEM_CHEST_FIRST && kind <= ROOM_ITEM_CHEST_LAST) ||
           eng::eq(kind, ROOM_ITEM_ITEM_CHEST) ||
           (kind >= ROOM_ITEM_PICKUP_FIRST && kind <= ROOM_ITEM_PICKUP_LAST);
}

// Removes the props of a type standing where the record says (pots by their cell's corner, 12 px up and
// left of where they stand).
void remove_props(eng::ObjIndex type, double x, double y, double shift) {
    eng::with(type, [&](eng::Instance& prop) {
        // With a shift of 12, a pot standing at (212, 132) matches a record of (200, 120).
        if (eng::eq(prop.x - shift, x) && eng::eq(prop.y - shift, y)) eng::instance_destroy(prop);
    });
}

}  // namespace

void room_memory_append(double kind, double i, double j, double x, double y) {
    append_record(kind, i, j, x, y);
}

void room_memory_append_item_chest(double i, double j, double x, double y, double item, double locked) {
    size_t k = append_record(ROOM_ITEM_ITEM_CHEST, i, j, x, y);
    global.Dungeon_Room_Items_extra[k] = item;
    global.Dungeon_Room_Items_extra2[k] = locked;
}

void room_memory_restore() {
    Globals& g = global;
    // Only the records that exist now: the things made here record themselves again when the room ends.
    size_t n = std::min({next_index(), g.Dungeon_Room_Items_ID.size(), g.Dungeon_Room_Items_x.size(),
                         g.Dungeon_Room_Items_y.size(), g.Dungeon_Room_Items_i.size(),
                         g.Dungeon_Room_Items_j.size()});
    for (size_t k = 0; k < n; ++k) {
        double kind = g.Dungeon_Room_Items_ID[k];
        if (eng::eq(kind, ROOM_ITEM_SPENT)) continue;
        if (!eng::eq(g.Dungeon_Room_Items_i[k], g.Posicion_i) ||
            !eng::eq(g.Dungeon_Room_Items_j[k], g.Posicion_j))
            continue;
        double x = g.Dungeon_Room_Items_x[k], y = g.Dungeon_Room_Items_y[k];
        if (eng::eq(kind, ROOM_ITEM_POT)) {
            remove_props(obj::obj_Vasija, x, y, 12);
        } else if (eng::eq(kind, ROOM_ITEM_BONES)) {
            remove_props(obj::obj_Skeletons, x, y, 0);
        } else if (eng::eq(kind, ROOM_ITEM_ROCKS)) {
            remove_props(obj::obj_Rocas, x, y, 0);
        } else if (kind_comes_back(kind)) {
            eng::Instance* thing = eng::instance_create(x, y, eng::ObjIndex(std::lround(kind)));
            if (thing && eng::eq(kind, ROOM_ITEM_ITEM_CHEST)) {
                // The extra arrays have no part in n, so their lengths are checked here; a missing
                // entry means item -1 and not locked.
                double item = k < g.Dungeon_Room_Items_extra.size() ? g.Dungeon_Room_Items_extra[k] : -1;
                double locked = k < g.Dungeon_Room_Items_extra2.size() ? g.Dungeon_Room_Items_extra2[k] : 0;
                set_item_chest(*thing, item, locked);
            }
            // Without this the next entry would bring back a second copy beside the one the thing
            // records for itself.
            g.Dungeon_Room_Items_ID[k] = ROOM_ITEM_SPENT;
        } else {
            eng::log("room memory: record {} holds kind {}, which is not brought back; left alone", k, kind);
        }
    }
}

}  // namespace game
