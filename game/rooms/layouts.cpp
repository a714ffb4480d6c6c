/*
 * Converts between door shapes and door flags, finds a grid's door cells and looks layouts up by
 * name. layout_library builds its index on first use and returns the same object afterwards; a
 * lookup by id first becomes a name.
 */
#include "rooms/layouts.hpp"

#include "engine/core/strings.hpp"

namespace game {

namespace {
// Doors (up, down, left, right) of each shape, in shape order.
constexpr DoorFlags kShapeDoors[kDoorShapeCount] = {
    {false, false, false, false}, {true, false, false, false}, {false, false, false, true},
    {false, true, false, false},  {false, false, true, false}, {true, false, false, true},
    {false, true, false, true},   {false, true, true, false},  {true, false, true, false},
    {false, false, true, true},   {true, true, false, false},  {true, true, true, true},
    {true, false, true, true},    {true, true, false, true},   {false, true, true, true},
    {true, true, true, false},
};
}  // namespace

DoorFlags door_flags(int shape) {
    if (shape < 0 || shape >= kDoorShapeCount) return {};
    return kShapeDoors[shape];
}

int door_shape(DoorFlags doors) {
    // The table index is the shape number, so the table must follow the order of DoorShape: up and
    // right match at index 5, DOORS_UR.
    for (int s = 0; s < kDoorShapeCount; ++s) {
        if (kShapeDoors[s] == doors) return s;
    }
    return DOORS_NONE;  // every combination is in the table; not reached
}

DoorCells door_cells(const LayoutGrid& g) {
    // For the normal grid the halves are row 2 and column 5, which puts the up door at (0, 5) and
    // the right door at (2, 10).
    const int mr = g.rows / 2, mc = g.columns / 2;
    return {{0, mc}, {g.rows - 1, mc}, {mr, 0}, {mr, g.columns - 1}};
}

std::string layout_name(double id) {
    return "pr_Sala_" + eng::string(id);
}

LayoutLibrary::LayoutLibrary(std::span<const RoomLayout> entries) : entries_(entries) {
    by_name_.reserve(entries.size());
    // The index keeps views of the names and pointers to the entries, so both must outlive the
    // library. If a name occurs twice, emplace keeps the first.
    for (const RoomLayout& e : entries) by_name_.emplace(e.name, &e);
}

const RoomLayout* LayoutLibrary::find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const LayoutLibrary& layout_library() {
    static const LayoutLibrary lib(room_layouts());
    return lib;
}

}  // namespace game
