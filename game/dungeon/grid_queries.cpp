/*
 * Translates direction words into grid cells, cell codes into rooms, and a chosen cell into a
 * transition. The three check functions share asked_cell, which starts from global.Posicion_i and
 * Posicion_j and refuses a cell outside the grid before any controller array is indexed. goto_room
 * changes no position itself: it hands the target to a transition instance.
 */
#include "dungeon/grid_queries.hpp"

#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/transitions.hpp"
#include "engine/core/api.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// A step in columns and rows. The known flag tells the zero step of "centro" from the zero step
// returned for an unknown word.
struct Offset {
    int di, dj;
    bool known;
};

Offset offset_of(std::string_view dir, bool centre_allowed) {
    if (dir == "arriba") return {0, -1, true};
    if (dir == "abajo") return {0, 1, true};
    if (dir == "izquierda") return {-1, 0, true};
    if (dir == "derecha") return {1, 0, true};
    if (dir == "centro" && centre_allowed) return {0, 0, true};
    return {0, 0, false};
}

// The asked cell's column and row, or false when it lies outside the grid (or the word is unknown).
bool asked_cell(std::string_view dir, bool centre_allowed, int& i, int& j) {
    Offset o = offset_of(dir, centre_allowed);
    if (!o.known) return false;
    // From column 3, row 4, "arriba" asks for (3, 3) and "derecha" for (4, 4).
    i = int(global.Posicion_i) + o.di;
    j = int(global.Posicion_j) + o.dj;
    return in_grid(i, j);
}

}  // namespace

double check_room(std::string_view dir) {
    control_Dungeon* d = dungeon();
    int i, j;
    // The test for a controller comes first, and i and j are read only after asked_cell succeeds,
    // since an unknown word leaves them unset.
    if (!d || !asked_cell(dir, true, i, j)) return -1;
    double code = d->Dungeon[i][j];
    // Only a neighbour's empty cell becomes -1; for "centro" the caller gets CELL_EMPTY itself.
    if (dir != "centro" && eng::eq(code, CELL_EMPTY)) return -1;
    return code;
}

double check_room_visited(std::string_view dir) {
    control_Dungeon* d = dungeon();
    int i, j;
    if (!d || !asked_cell(dir, true, i, j)) return -1;
    if (dir != "centro" && eng::eq(d->Dungeon[i][j], CELL_EMPTY)) return -1;
    return d->Dungeon_Visitado[i][j];
}

double check_room_exists(std::string_view dir) {
    control_Dungeon* d = dungeon();
    int i, j;
    // Passing false makes "centro" an unknown word here, which is why it answers 0 even when the
    // current cell holds a room.
    if (!d || !asked_cell(dir, false, i, j)) return 0;
    return eng::eq(d->Dungeon[i][j], CELL_EMPTY) ? 0 : 1;
}

// The code is cut to a whole number before the switch. A code without a case falls through to
// room_Normal, so a new kind of cell is played as an ordinary room until it gets a case here.
int room_for_cell(double code) {
    switch (int(code)) {
        case CELL_START:
            return rm::room_Inicial;
        case CELL_TREASURE:
            return rm::room_Tesoro;
        case CELL_SHOP:
            return rm::room_Tienda;
        case CELL_MIMIC:
            return rm::room_Mimic;
        case CELL_HEART:
            return rm::room_Heal;
        case CELL_SPECIAL_10:
            return rm::room_Special_10;
        case CELL_ULTIMO_YO:
            return rm::room_Ultimo_Yo;
        case CELL_SPECIAL_12:
            return rm::room_Eleccion;
        case CELL_TREASURE_REFUND:
            return rm::room_Tesoro_Mimic;
        case CELL_SPECIAL_14:
            return rm::room_Special_14;
        case CELL_CHALLENGE:
            return rm::room_Challenge;
        case CELL_SPECIAL_16:
            return rm::room_Special_16;
        case CELL_HEALTH_SHOP:
            return rm::room_HealthShop;
        case CELL_SACRIFICE:
            return rm::room_Sacrificio;
        case CELL_MINIBOSS:
            return rm::room_Bosskey;
        case CELL_SPECIAL_23:
            return rm::room_Special_23;
        case CELL_GOD_SHOP:
            return rm::room_GodShop;
        case CELL_SPECIAL_25:
            return rm::room_Special_25;
        case CELL_SPECIAL_26:
            return rm::room_Special_26;
        case CELL_SPECIAL_27:
            return rm::room_Tip;
        case CELL_SPECIAL_28:
            return rm::room_SacrificioExperience;
        case CELL_BIG:
            return rm::room_Bigger;
        case CELL_SPECIAL_30:
            return rm::room_Rush;
        case CELL_SPECIAL_31:
            return rm::room_Special_31;
        default:
            return rm::room_Normal;
    }
}

int room_get_special() {
    return room_for_cell(check_room("centro"));
}

void goto_room(double i, double j) {
    // Both kinds are tested whatever the quality level, so a transition already running blocks the
    // other kind too.
    if (eng::instance_exists(obj::fxTransition2) || eng::instance_exists(obj::fx_Transition_Room)) return;
    if (global.Quality >= 1) {
        auto* t = eng::world().create<fxTransition2>(0, 0);
        // The target is filled in after create returns, so nothing that runs during creation can
        // read it yet.
        t->i = i;
        t->j = j;
    } else {
        auto* t = eng::world().create<fx_Transition_Room>(0, 0);
        t->i = i;
        t->j = j;
    }
}

}  // namespace game
