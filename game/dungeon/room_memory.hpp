// The room memory of a floor (Dungeon_Room_Item): one record per thing left in a room, held in the parallel
// global arrays Dungeon_Room_Items_ID / _x / _y / _i / _j / _extra / _extra2 with the count of records in
// use, Dungeon_Room_Items_Cantidad. The kind of a record is the object index of the thing (RoomItemKind);
// -1 marks a spent record. Within a floor the count only grows: a spent record keeps its place.
//
// Writers are the room's own objects: pickups, unopened small chests and every item chest append their
// record when the room ends, a breakable prop when it breaks (only while a player exists). The room set-up
// replays the records of the current cell on every entry.
#pragma once
#include "loot/chests.hpp"

namespace game {

// The kinds the memory knows.
constexpr double ROOM_ITEM_SPENT = -1;
constexpr double ROOM_ITEM_CHEST_FIRST = 138,
                 ROOM_ITEM_CHEST_LAST = 143;  // objCofreMini .. objCofreMiniBombs
constexpr double ROOM_ITEM_ITEM_CHEST = 158;  // obj_Cofre_General
constexpr double ROOM_ITEM_ROCKS = 179, ROOM_ITEM_BONES = 180, ROOM_ITEM_POT = 181;
constexpr double ROOM_ITEM_PICKUP_FIRST = 201, ROOM_ITEM_PICKUP_LAST = 214;  // coins .. special hearts

// Appends a record at index Dungeon_Room_Items_Cantidad and counts it: kind, cell (-1 when the thing has
// no cell of its own) and position. The item chest's form also keeps its item and locked flag.
void room_memory_append(double kind, double i, double j, double x, double y);
void room_memory_append_item_chest(double i, double j, double x, double y, double item, double locked);

// Replays the records of the current cell (global.Posicion_i, Posicion_j) that exist when it starts, in
// index order: broken pots, bone piles and rocks are removed again from where the layout just made them
// (their records stay); chests and pickups come back at their positions (their records are spent). A
// record of any other kind is left alone, with a line in the log.
void room_memory_restore();

}  // namespace game
