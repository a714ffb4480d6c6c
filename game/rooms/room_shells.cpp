// The designs of the floor's rooms as far as their shell goes: one floor object per cell inside the walls and
// under the doors, a wall object per cell of the wall ring (turned for the sides, mirrored for the bottom),
// the four corners, the ceiling beyond the walls in four stretched pieces, and invisible blocks along the
// ring that stop movement at the walls, leaving the four door cells to the doors.
#include <initializer_list>
#include <span>
#include <vector>

#include "objects.hpp"
#include "rooms/layouts.hpp"
#include "rooms/register_rooms.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// Every room a floor cell, a boss fight or an arena leads to; the boss introduction shows no room.
constexpr int kShellRooms[] = {
    rm::room_Tesoro,        rm::room_Tesoro_Mimic,
    rm::room_Ultimo_Yo,     rm::room_Inicial,
    rm::room_Normal,        rm::room_Bigger,
    rm::room_Challenge,     rm::room_Jefe,
    rm::room_Tienda,        rm::room_HealthShop,
    rm::room_GodShop,       rm::room_Sacrificio,
    rm::room_Mimic,         rm::room_Special_23,
    rm::room_Bosskey,       rm::room_Special_16,
    rm::room_Special_31,    rm::room_Heal,
    rm::room_Rush,          rm::room_Special_14,
    rm::room_Jefe_Amarillo, rm::room_Eleccion,
    rm::room_Tip,           rm::room_SacrificioExperience,
    rm::room_Jefe_Murkmaw,  rm::room_Special_25,
    rm::room_Special_26,    rm::room_Jefe_BasementParty,
    rm::room_Special_10,    rm::room_Jefe_SkeletonKing,
    rm::room_Arcade,        rm::room_BossRush,
    rm::room_Jefe_Mimic,
};

constexpr double kCell = kLayoutCell;
constexpr double kCeilingDepth = -400;  // over everything that walks or flies past the walls, under texts
constexpr double kDecorationDepth = 150;

struct Ring {
    double left, top;   // the ring's outer top-left corner
    int columns, rows;  // cells inside the walls
    double right() const { return left + kCell * (columns + 2); }
    double bottom() const { return top + kCell * (rows + 2); }
    // The centre of ring cell (i, j), i and j counted from the ring's corner (0) to columns + 1 / rows + 1.
    double cx(int i) const { return left + kCell * i + 12; }
    double cy(int j) const { return top + kCell * j + 12; }
};

Ring ring_of(int room) {
    const LayoutGrid& g = room_has_big_shell(room) ? kBigGrid : kNormalGrid;
    return {g.x - kCell, g.y - kCell, g.columns, g.rows};
}

eng::Placement put(eng::ObjIndex obj, double x, double y, double xs = 1, double ys = 1, double angle = 0) {
    eng::Placement p;
    p.obj = obj;
    p.x = x;
    p.y = y;
    p.xscale = xs;
    p.yscale = ys;
    p.angle = angle;
    return p;
}

// The arenas of the modes have no doors: their walls run round unbroken.
bool has_doors(int room) {
    return room != rm::room_Arcade && room != rm::room_BossRush;
}
// Rooms whose doors on sides without a neighbour are not drawn: a wall stands under every door cell.
bool walls_under_doors(int room) {
    return !has_doors(room) || room == rm::room_Tip || room == rm::room_Jefe_Mimic;
}

std::vector<eng::Placement> shell(int room, double room_w, double room_h) {
    const Ring r = ring_of(room);
    const int mi = r.columns / 2 + 1, mj = r.rows / 2 + 1;  // the door cells' column and row in the ring
    const int last_i = r.columns + 1, last_j = r.rows + 1;
    std::vector<eng::Placement> out;

    // The floor inside the walls and under the four doors.
    for (int j = 1; j <= r.rows; ++j)
        for (int i = 1; i <= r.columns; ++i) out.push_back(put(obj::obj_Suelo, r.cx(i), r.cy(j)));
    if (has_doors(room))
        for (auto [i, j] : {std::pair{mi, 0}, std::pair{mi, last_j}, std::pair{0, mj}, std::pair{last_i, mj}})
            out.push_back(put(obj::obj_Suelo, r.cx(i), r.cy(j)));

    // The wall ring without its door cells: the top wall faces down, the bottom one is its mirror, the
    // left wall is turned to 90 and the right one to -90.
    const bool door_walls = walls_under_doors(room);
    for (int i = 1; i <= r.columns; ++i) {
        if (i == mi && !door_walls) continue;
        out.push_back(put(obj::obj_Muro, r.cx(i), r.cy(0)));
        out.push_back(put(obj::obj_Muro, r.cx(i), r.cy(last_j), 1, -1));
    }
    for (int j = 1; j <= r.rows; ++j) {
        if (j == mj && !door_walls) continue;
        out.push_back(put(obj::obj_Muro, r.cx(0), r.cy(j), 1, 1, 90));
        out.push_back(put(obj::obj_Muro, r.cx(last_i), r.cy(j), 1, 1, -90));
    }
    out.push_back(put(obj::obj_Esquina, r.cx(0), r.cy(0), 1, 1));
    out.push_back(put(obj::obj_Esquina, r.cx(last_i), r.cy(0), -1, 1));
    out.push_back(put(obj::obj_Esquina, r.cx(0), r.cy(last_j), 1, -1));
    out.push_back(put(obj::obj_Esquina, r.cx(last_i), r.cy(last_j), -1, -1));

    // A banner on the top wall either side of the top door.
    for (int i : {mi - 3, mi + 3}) {
        eng::Placement d = put(obj::obj_Decoracion, r.cx(i), r.cy(0));
        d.code = [](eng::Instance& self) { self.depth = kDecorationDepth; };
        out.push_back(d);
    }

    // The ceiling: the rest of the room around the ring, each piece one stretched ceiling object.
    auto ceiling = [&](double x0, double y0, double x1, double y1) {
        eng::Placement c =
            put(obj::obj_Techo, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / kCell, (y1 - y0) / kCell);
        c.code = [](eng::Instance& self) { self.depth = kCeilingDepth; };
        out.push_back(c);
    };
    ceiling(0, 0, room_w, r.top);
    ceiling(0, r.bottom(), room_w, room_h);
    ceiling(0, r.top, r.left, r.bottom());
    ceiling(r.right(), r.top, room_w, r.bottom());

    // What stops movement at the walls: one invisible block per stretch of wall between a corner and a door.
    auto block = [&](double x0, double y0, double cells_w, double cells_h) {
        eng::Placement b = put(obj::obj_Block, x0, y0, cells_w, cells_h);
        b.code = [](eng::Instance& self) { self.visible = false; };
        out.push_back(b);
    };
    if (!has_doors(room)) {
        block(r.left, r.top, last_i + 1, 1);
        block(r.left, r.top + kCell * last_j, last_i + 1, 1);
        block(r.left, r.top + kCell, 1, last_j - 1);
        block(r.left + kCell * last_i, r.top + kCell, 1, last_j - 1);
        return out;
    }
    const double side_w = mi, side_h = mj;  // cells from a corner up to a door, the corner included
    block(r.left, r.top, side_w, 1);
    block(r.left + kCell * (mi + 1), r.top, side_w, 1);
    block(r.left, r.top + kCell * last_j, side_w, 1);
    block(r.left + kCell * (mi + 1), r.top + kCell * last_j, side_w, 1);
    block(r.left, r.top + kCell, 1, side_h - 1);
    block(r.left, r.top + kCell * (mj + 1), 1, side_h - 1);
    block(r.left + kCell * last_i, r.top + kCell, 1, side_h - 1);
    block(r.left + kCell * last_i, r.top + kCell * (mj + 1), 1, side_h - 1);
    return out;
}

}  // namespace

bool room_has_big_shell(int room) {
    return room == rm::room_Bigger || room == rm::room_Rush || room == rm::room_Arcade ||
           room == rm::room_BossRush;
}

DoorPlaces room_door_places(int room) {
    const Ring r = ring_of(room);
    const int mi = r.columns / 2 + 1, mj = r.rows / 2 + 1;
    return {r.cx(mi), r.cy(0), r.cx(mi), r.cy(r.rows + 1), r.cx(0), r.cy(mj), r.cx(r.columns + 1), r.cy(mj)};
}

namespace {

// The spawn markers the designs of the arcade arena and the miniboss room hold, as (column, row) of the
// room's layout grid: spread over the room, none next to a door.
struct MarkerCell {
    int i, j;
};
constexpr MarkerCell kArcadeMarkers[] = {{1, 1}, {6, 1}, {11, 1}, {3, 3}, {9, 3}, {1, 5}, {6, 5}, {11, 5}};
constexpr MarkerCell kBosskeyMarkers[] = {{1, 1}, {9, 1}, {3, 2}, {7, 2}, {1, 3}, {9, 3}};

void add_markers(eng::RoomDef& def, const LayoutGrid& g, std::span<const MarkerCell> cells) {
    for (const MarkerCell& c : cells)
        def.instances.push_back(put(obj::obj_Enemigo_Spawner, g.x + kCell * c.i, g.y + kCell * c.j));
}

}  // namespace

void install_room_shells(RoomTable& rooms) {
    for (int index : kShellRooms) {
        if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
        eng::RoomDef& def = rooms[size_t(index)];
        std::vector<eng::Placement> s = shell(index, def.width, def.height);
        def.instances.insert(def.instances.begin(), s.begin(), s.end());
    }
    add_markers(rooms[size_t(rm::room_Arcade)], kBigGrid, kArcadeMarkers);
    add_markers(rooms[size_t(rm::room_Bosskey)], kNormalGrid, kBosskeyMarkers);
}

}  // namespace game
