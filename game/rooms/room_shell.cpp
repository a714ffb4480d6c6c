/*
 * Chooses the sprites and the sheet cells a room's walls, corners, ceiling and floor are drawn
 * from. shell_look and floor_stamp read the running room and global.Mapa_Tipo at each call and
 * take the first rule that fits, so the order of their tests matters. Rows of both sheets come
 * from floor_type_row.
 */
#include "rooms/room_shell.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/map_catalogue.hpp"
#include "engine/core/api.hpp"
#include "engine/core/types.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

int look(double type, int field) {
    eng::Value a = get_map(type, field);
    // A catalogue entry that isn't a number becomes -1, the same "no sprite" value ShellLook
    // starts with.
    return a.is_number() ? int(a.num()) : -1;
}

ShellLook look_of(double type) {
    return {look(type, MAP_MURO), look(type, MAP_ESQUINA), floor_type_row(type), look(type, MAP_TECHO)};
}

}  // namespace

double floor_type_row(double t) {
    return 24 * (t - 1);
}

ShellLook shell_look() {
    const int room = eng::world().room();
    const double t = global.Mapa_Tipo;
    // Arcade walls use the first sheet row, but the ceiling still follows the current floor type.
    if (global.Modo_Juego == "Arcade")
        return {spr::sprWallArcade, spr::sprWallCornerArcade, floor_type_row(1), look(t, MAP_TECHO)};
    if (room == rm::room_Tesoro || room == rm::room_Tesoro_Mimic) return look_of(7);
    if (room == rm::room_HealthShop) return look_of(2);
    if (room == rm::room_Bosskey) return look_of(8);
    if (room == rm::room_BossRush) return look_of(15);
    return look_of(t);
}

FloorStamp floor_stamp(double v) {
    const int room = eng::world().room();
    const double t = global.Mapa_Tipo;
    if (room == rm::room_Jefe && eng::eq(check_room("centro"), CELL_ULTIMO_YO)) return {48, 0, true};
    if (room == rm::room_Ultimo_Yo) return {24, 0, true};
    if (room == rm::room_HealthShop) return {24 * v, 24, true};
    // With a floor type other than 6, 11 or 12 this room falls through to the last rule.
    if (room == rm::room_Jefe_Murkmaw) {
        if (eng::eq(t, 6)) return {120, 240, true};
        if (eng::eq(t, 11)) return {192, 240, true};
        if (eng::eq(t, 12)) return {264, 240, true};
    }
    if (room == rm::room_Jefe_BasementParty) return {192, 240, true};
    if (room == rm::room_Tesoro || room == rm::room_Tesoro_Mimic) return {24 * v, 144, true};
    if (room == rm::room_Arcade) return {48, 240, true};
    // Variant 3 of floor type 2 stamps from (72, 24).
    return {24 * v, floor_type_row(t), false};
}

double wall_column(double angle) {
    if (eng::eq(angle, 90)) return 48;
    if (eng::eq(angle, -90)) return 24;
    return 0;
}

double corner_column(double xs, double ys) {
    if (eng::eq(xs, 1) && eng::eq(ys, 1)) return 72;
    if (eng::eq(xs, -1) && eng::eq(ys, 1)) return 96;
    if (eng::eq(xs, 1) && eng::eq(ys, -1)) return 120;
    if (eng::eq(xs, -1) && eng::eq(ys, -1)) return 144;
    return 72;
}

}  // namespace game
