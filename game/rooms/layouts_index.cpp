/*
 * Files layout ids by door shape and room size in the global lists, and serves layout rows to the
 * builder. init_room_layouts fills the lists, room_layout_list gives access to one of them, and
 * the rebuild and reorder functions work through that access. get_room reads the library directly
 * and also updates the global layout label.
 */
#include "rooms/layouts_index.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/grid_queries.hpp"
#include "engine/core/log.hpp"
#include "engine/core/types.hpp"
#include "engine/random/random.hpp"

namespace game {

namespace {
// The enumeration's own guard; the library ends long before it.
constexpr double kLastLayoutId = 99999;

// Cells whose label replaces the layout's name in the last-room report.
struct CellLabel {
    double code;
    const char* label;
};
constexpr CellLabel kCellLabels[] = {
    {CELL_START, "Sala Inicial"}, {CELL_BOSS, "Sala Jefe"},        {CELL_TREASURE, "Sala Tesoro"},
    {CELL_SHOP, "Sala Tienda"},   {CELL_MIMIC, "Sala Sacrificio"},
};
}  // namespace

void init_room_layouts() {
    init_room_layouts(layout_library());
}

void init_room_layouts(const LayoutLibrary& lib) {
    // Every shape gets an empty list first, so the filing loop can append without testing, and a
    // repeated call does not add ids twice.
    for (int t = 0; t < kDoorShapeCount; ++t) {
        global.Room_Type[t] = std::vector<double>{};
        global.Room_Type_Bigger[t] = std::vector<double>{};
    }
    for (double id = 1; id < kLastLayoutId; ++id) {
        const RoomLayout* e = lib.find(id);
        // Ids must run without gaps from 1: the first missing one ends the filing, and layouts
        // after it are not listed.
        if (!e) break;
        const int room = e->field(-1, layout_field::Room);
        const int type = e->field(-1, layout_field::type);
        if (type < 0 || type >= kDoorShapeCount) {
            // A damaged entry cannot be filed anywhere; the rest of the library still is.
            eng::log("init_room_layouts: {} has door shape {}, not filed", e->name, type);
            continue;
        }
        auto& lists = room == kLayoutRoomBigger ? global.Room_Type_Bigger : global.Room_Type;
        lists[type]->push_back(id);
    }
    for (auto* lists : {&global.Room_Type, &global.Room_Type_Bigger}) {
        for (auto& l : *lists) {
            // A shape without layouts ends up with no list at all, which room_layout_list reports
            // as null.
            if (l && l->empty()) l.reset();
        }
    }
}

std::vector<double>* room_layout_list(bool big, double shape) {
    // Written as a negated range so that NaN is refused too; shape 16, a cell without neighbours,
    // also gives null.
    if (!(shape >= 0 && shape < kDoorShapeCount)) return nullptr;
    auto& l = (big ? global.Room_Type_Bigger : global.Room_Type)[size_t(shape)];
    return l ? &*l : nullptr;
}

void rebuild_missing_room_layouts(double shape) {
    // A missing list refills the lists of all shapes, not just this one. The second test runs
    // afterwards, so it often finds its list already restored.
    if (!room_layout_list(false, shape)) init_room_layouts();
    if (!room_layout_list(true, shape)) init_room_layouts();
}

void reorder_room_layouts(double shape) {
    std::vector<double>* normal = room_layout_list(false, shape);
    std::vector<double>* big = room_layout_list(true, shape);
    for (auto* l : {normal, big}) {
        // Sorting first removes the effect of earlier shuffles: the new order depends only on the
        // ids present and the generator's state.
        if (l) std::sort(l->begin(), l->end());
    }
    for (auto* l : {normal, big}) {
        // The normal list is shuffled before the big one; swapping them would change both orders
        // for the same seed.
        if (l) eng::list_shuffle(*l);
    }
}

std::string get_room(double id, int row) {
    return get_room(id, row, check_room("centro"));
}

std::string get_room(double id, int row, double cell_code, const LayoutLibrary& lib) {
    const RoomLayout* e = lib.find(id);
    // Set before the missing-layout test, so an unknown id renews the label too. Layout 12 reads
    // "pr_Sala_12", or "Sala Tienda" when the cell code is CELL_SHOP.
    global.DEBUG_NOMBRE_SALA = layout_name(id);
    for (const CellLabel& c : kCellLabels) {
        if (eng::eq(cell_code, c.code)) global.DEBUG_NOMBRE_SALA = c.label;
    }
    if (!e) {
        // Only the developer's layout prompt can ask for a number the library lacks: an empty room.
        eng::log("get_room: there is no layout {}", layout_name(id));
        return "0";
    }
    return std::string(e->row(row));
}

}  // namespace game
