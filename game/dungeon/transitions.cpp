#include "dungeon/transitions.hpp"

#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/dungeon_links.hpp"
#include "dungeon/grid_queries.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

constexpr double kFadeEnd = 1.5;

std::string direction_to(double i, double j) {
    if (i < global.Posicion_i) return "izquierda";
    if (i > global.Posicion_i) return "derecha";
    if (j > global.Posicion_j) return "abajo";
    if (j < global.Posicion_j) return "arriba";
    return "";
}

// The shared part of the move: the player at the door of the new room that faces the old one (24 px further
// out in a big room), the target cell current, the generator seeded from the cell.
void enter_cell(dungeon_link::FloorPlayer& p, control_Dungeon& d, double i, double j) {
    double code = d.cell(int(i), int(j));
    bool big = eng::eq(code, CELL_BIG) || eng::eq(code, CELL_SPECIAL_30);
    double out = big ? 24 : 0;
    auto place = [&](double x, double y) {
        p.body->x = x;
        p.body->y = y;
    };
    std::string dir = direction_to(i, j);
    if (dir == "izquierda") place(432 + out, 164);
    if (dir == "derecha") place(194 - out, 164);
    if (dir == "abajo") place(312, 118 - out);
    if (dir == "arriba") place(312, 212 + out);
    global.Posicion_i = i;
    global.Posicion_j = j;
    int ci = int(i), cj = int(j);
    double seed = (ci >= 0 && cj >= 0 && ci < kDungeonSize && cj < kDungeonSize) ? d.Dungeon_Seed[ci][cj] : 0;
    eng::random_set_seed(global.UNIQUE_MAP_SEED + seed);
}

}  // namespace

void fxTransition2::create() {
    if (auto p = dungeon_link::player()) p.body->visible = false;
    alarm[0] = 1;
    s = 0;
}

// The move step, one frame after the door touch.
void fxTransition2::alarmEvent(int n) {
    if (n != 0) return;
    currentframe = 0;
    maxframes = 20;
    persistent = true;
    dungeon_link::FloorPlayer p = dungeon_link::player();
    control_Dungeon* d = dungeon();
    if (!p || !d) {
        eng::instance_destroy(*this);
        return;
    }
    Direccion = direction_to(i, j);
    ppi = global.Posicion_i;
    ppj = global.Posicion_j;
    enter_cell(p, *d, i, j);
    int room = room_get_special();
    if (eng::eq(d->cell(int(i), int(j)), CELL_BOSS)) {
        if (eng::neq(d->Dungeon_Boss, -1)) {
            // A living boss is never slid into: the fade takes over and the player stays hidden.
            global.Posicion_i = ppi;
            global.Posicion_j = ppj;
            auto* f = eng::world().create<fx_Transition_Room>(0, 0);
            f->i = i;
            f->j = j;
            eng::instance_destroy(*this);
            return;
        }
        room = eng::eq(global.Mapa_Tipo, 14) ? rm::room_Jefe_Mimic : rm::room_Jefe;
    }
    p.body->visible = true;
    eng::room_goto(room);
    s = 1;
}

void fxTransition2::step() {
    if (eng::neq(s, 1)) return;
    currentframe += 1;
    if (currentframe > maxframes) eng::instance_destroy(*this);
}

void fxTransition2::fields(eng::Archive& a) {
    a("i", i)("j", j)("s", s)("currentframe", currentframe)("maxframes", maxframes)("Direccion", Direccion);
    a("ppi", ppi)("ppj", ppj);
}

void fx_Transition_Room::drawEnd() {
    Alpha += Aumento;
    if (Alpha < kFadeEnd - 0.00001) return;
    eng::instance_destroy(*this);
    dungeon_link::FloorPlayer p = dungeon_link::player();
    control_Dungeon* d = dungeon();
    if (!p || !d) return;
    p.body->visible = true;
    enter_cell(p, *d, i, j);
    int room = room_get_special();
    if (eng::eq(d->cell(int(i), int(j)), CELL_BOSS))
        room = eng::neq(d->Dungeon_Boss, -1) ? rm::room_Transicion_Jefe : rm::room_Jefe;
    eng::room_goto(room);
}

void fx_Transition_Room::fields(eng::Archive& a) {
    a("i", i)("j", j)("Alpha", Alpha)("Aumento", Aumento);
}

}  // namespace game
