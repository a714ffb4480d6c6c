// The room shell: what floor, wall, corner and ceiling objects stamp or show, in which rooms with which look,
// the shells of the floor's rooms, and the floor a revisited room shows.
#include "rooms/room_shell.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "assets.hpp"
#include "dungeon/map_catalogue.hpp"
#include "engine/collide/collide.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/random/random.hpp"
#include "rooms_fixture.hpp"

namespace {

using game::global;
namespace obj = game::obj;
namespace rm = game::rm;
namespace spr = game::spr;

// A room of the test's own: the title room holds no shell of its own.
constexpr int kTestRoom = rm::room_Title;

struct Piece {
    eng::ObjIndex type;
    double x, y, xs, ys, angle;
};
// Walls and corners, each at a point of its own, turned and mirrored in every way the rules tell apart.
const Piece kPieces[] = {
    {obj::obj_Muro, 100, 100, 1, 1, 0},     {obj::obj_Muro, 100, 148, 1, -1, 0},
    {obj::obj_Muro, 100, 196, 1, 1, 90},    {obj::obj_Muro, 100, 244, 1, 1, -90},
    {obj::obj_Muro, 100, 292, 1, 1, 270},   {obj::obj_Muro, 220, 100, 3, 1, 0},
    {obj::obj_Muro, 220, 148, -1, 1, 0},    {obj::obj_Muro, 220, 196, 1, 2, 0},
    {obj::obj_Esquina, 340, 100, 1, 1, 0},  {obj::obj_Esquina, 340, 148, -1, 1, 0},
    {obj::obj_Esquina, 340, 196, 1, -1, 0}, {obj::obj_Esquina, 340, 244, -1, -1, 0},
    {obj::obj_Esquina, 340, 292, 2, 1, 0},  {obj::obj_Suelo, 460, 100, 1, 1, 0},
    {obj::obj_Suelo, 460, 148, -1, 1, 0},   {obj::obj_Suelo, 460, 196, 1, -1, 0},
};

class RoomShell : public roomstest::RoomsWorld {
protected:
    void edit_rooms(game::RoomTable& rooms) override {
        for (int r : {kTestRoom, int(rm::room_HealthShop)}) {
            for (const Piece& p : kPieces) {
                if (r != kTestRoom && p.type != obj::obj_Suelo) continue;
                eng::Placement pl;
                pl.obj = p.type;
                pl.x = p.x;
                pl.y = p.y;
                pl.xscale = p.xs;
                pl.yscale = p.ys;
                pl.angle = p.angle;
                rooms[size_t(r)].instances.push_back(pl);
            }
        }
    }
    void SetUp() override {
        RoomsWorld::SetUp();
        dungeon = make_dungeon();
    }
    void enter(int room) {
        w->room_goto(room);
        w->settle();
    }
    static std::optional<eng::Tile> tile_at(double depth, double x, double y) {
        for (const eng::Tile& t : eng::tile_layer_tiles(depth))
            if (t.x == x && t.y == y) return t;
        return std::nullopt;
    }
    game::control_Dungeon* dungeon = nullptr;
};

TEST_F(RoomShell, WallsAndCornersStampTheirCellAndGo) {
    make_player();
    global.Mapa_Tipo = 4;
    enter(kTestRoom);
    const double row = 24 * 3;
    struct Stamp {
        double depth, x, y, left, xs, ys;
    };
    // Column by angle (90 -> 48, -90 -> 24, anything else the straight wall), anchored where the scales put
    // the tile's first corner; corners by their mirroring, unscaled (a scale of 2 counts as no mirroring).
    const Stamp want[] = {
        {200, 88, 88, 0, 1, 1},    {200, 88, 160, 0, 1, -1},   {200, 88, 184, 48, 1, 1},
        {200, 88, 232, 24, 1, 1},  {200, 88, 280, 0, 1, 1},    {200, 184, 88, 0, 3, 1},
        {200, 232, 136, 0, -1, 1}, {200, 208, 172, 0, 1, 2},   {100, 328, 88, 72, 1, 1},
        {100, 328, 136, 96, 1, 1}, {100, 328, 184, 120, 1, 1}, {100, 328, 232, 144, 1, 1},
        {100, 328, 280, 72, 1, 1},
    };
    for (const Stamp& s : want) {
        SCOPED_TRACE(testing::Message() << "tile at " << s.x << ", " << s.y);
        std::optional<eng::Tile> t = tile_at(s.depth, s.x, s.y);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->sprite, spr::sprWallTiles);
        EXPECT_EQ(t->left, s.left);
        EXPECT_EQ(t->top, row);
        EXPECT_EQ(t->w, 24);
        EXPECT_EQ(t->xscale, s.xs);
        EXPECT_EQ(t->yscale, s.ys);
    }
    EXPECT_EQ(eng::tile_layer_tiles(200).size(), 8u);
    EXPECT_EQ(eng::tile_layer_tiles(100).size(), 5u);
    // The floor's scaled anchor: a mirrored floor tile still covers its object's cell.
    EXPECT_TRUE(tile_at(1000, 448, 88));
    EXPECT_TRUE(tile_at(1000, 472, 136));
    EXPECT_TRUE(tile_at(1000, 448, 208));
    for (eng::ObjIndex t : {obj::obj_Muro, obj::obj_Esquina, obj::obj_Suelo})
        EXPECT_EQ(eng::instance_number(t), 0);
}

TEST_F(RoomShell, WithoutAPlayerWallsAndCornersStayAsThemselves) {
    global.Mapa_Tipo = 6;
    enter(kTestRoom);
    EXPECT_FALSE(eng::tile_layer_exists(200));
    EXPECT_FALSE(eng::tile_layer_exists(100));
    EXPECT_EQ(eng::tile_layer_tiles(1000).size(), 3u);  // the floor is stamped all the same
    EXPECT_EQ(eng::instance_number(obj::obj_Suelo), 0);
    EXPECT_EQ(eng::instance_number(obj::obj_Muro), 8);
    EXPECT_EQ(eng::instance_number(obj::obj_Esquina), 5);
    for (eng::ObjIndex t : {obj::obj_Muro, obj::obj_Esquina})
        for (eng::Instance* i : all(t)) {
            EXPECT_EQ(i->sprite_index, t == obj::obj_Muro ? spr::sprWallOmega : spr::sprCornerOmega);
            EXPECT_EQ(i->image_index, 0);
            EXPECT_EQ(i->image_speed, 0);
        }
    // They keep their own scales and angle for their drawing.
    EXPECT_EQ(double(all(obj::obj_Muro)[2]->image_angle), 90);
    EXPECT_EQ(double(all(obj::obj_Esquina)[3]->image_xscale), -1);
}

TEST_F(RoomShell, EachRoomWearsItsLook) {
    struct Case {
        int room;
        const char* mode;
        double type;
        int wall, corner;
        double row;
        int ceiling;
    };
    const Case cases[] = {
        {rm::room_Normal, "Normal", 9, spr::sprWallTau, spr::sprCornerTau, 192, spr::sprCeilingTau},
        {rm::room_Arcade, "Arcade", 9, spr::sprWallArcade, spr::sprWallCornerArcade, 0, spr::sprCeilingTau},
        {rm::room_Tesoro, "Normal", 3, spr::sprWallPi, spr::sprCornerPi, 144, spr::sprCeilingPi},
        {rm::room_Tesoro_Mimic, "Normal", 3, spr::sprWallPi, spr::sprCornerPi, 144, spr::sprCeilingPi},
        {rm::room_HealthShop, "Normal", 3, spr::sprWallBeta, spr::sprCornerBeta, 24, spr::sprCeilingBeta},
        {rm::room_Bosskey, "Normal", 3, spr::sprWallOhm, spr::sprCornerOhm, 168, spr::sprCeilingOhm},
        {rm::room_BossRush, "BossRush", 3, spr::sprWallSigma, spr::sprCornerSigma, 336, spr::sprCeilingLair},
        {rm::room_Jefe, "Normal", 5, spr::sprWallEpsilon, spr::sprCornerEpsilon, 96, spr::sprCeilingEpsilon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(w->room_name(c.room));
        global.Modo_Juego = c.mode;
        global.Mapa_Tipo = c.type;
        // Without a player the walls and corners show their sprites; with one, their tiles show the row.
        if (auto* p = w->first(obj::obj_Jugador)) w->destroy(p, false);
        enter(c.room);
        ASSERT_GT(eng::instance_number(obj::obj_Muro), 0);
        EXPECT_EQ(all(obj::obj_Muro)[0]->sprite_index, c.wall);
        EXPECT_EQ(all(obj::obj_Esquina)[0]->sprite_index, c.corner);
        for (eng::Instance* t : all(obj::obj_Techo)) EXPECT_EQ(t->sprite_index, c.ceiling);
        make_player();
        enter(c.room);
        ASSERT_FALSE(eng::tile_layer_tiles(200).empty());
        for (const eng::Tile& t : eng::tile_layer_tiles(200)) EXPECT_EQ(t.top, c.row);
        for (const eng::Tile& t : eng::tile_layer_tiles(100)) EXPECT_EQ(t.top, c.row);
        EXPECT_EQ(eng::tile_layer_tiles(100).size(), 4u);
    }
}

TEST_F(RoomShell, EachRoomLaysItsFloor) {
    game::control_Dungeon* d = dungeon;
    make_player();
    auto cell_code = [&](double code) { d->Dungeon[int(global.Posicion_i)][int(global.Posicion_j)] = code; };
    struct Case {
        int room;
        double type, code;
        double left, top;  // -1: the variant's column
    };
    const Case cases[] = {
        {rm::room_Jefe, 2, game::CELL_ULTIMO_YO, 48, 0},
        {rm::room_Jefe, 2, game::CELL_BOSS, -1, 24},
        {rm::room_Ultimo_Yo, 5, 1, 24, 0},
        {rm::room_HealthShop, 11, 1, -1, 24},
        {rm::room_Jefe_Murkmaw, 6, 1, 120, 240},
        {rm::room_Jefe_Murkmaw, 11, 1, 192, 240},
        {rm::room_Jefe_Murkmaw, 12, 1, 264, 240},
        {rm::room_Jefe_Murkmaw, 3, 1, -1, 48},
        {rm::room_Jefe_BasementParty, 4, 1, 192, 240},
        {rm::room_Tesoro, 11, 1, -1, 144},
        {rm::room_Arcade, 9, 1, 48, 240},
        {rm::room_Normal, 16, 1, -1, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << w->room_name(c.room) << " on type " << c.type);
        global.Mapa_Tipo = c.type;
        cell_code(c.code);
        enter(c.room);
        const std::vector<eng::Tile> floor = eng::tile_layer_tiles(1000);
        ASSERT_FALSE(floor.empty());
        // The variant comes from the current type's floor look, whatever row the room lays.
        const int variants = eng::sprite_get_number(int(game::get_map(c.type, game::MAP_SUELO).num()));
        double widest = 0;
        for (const eng::Tile& t : floor) {
            EXPECT_EQ(t.top, c.top);
            if (c.left >= 0) {
                EXPECT_EQ(t.left, c.left);
            }
            widest = std::max(widest, t.left);
        }
        if (c.left < 0) {
            EXPECT_LE(widest, 24.0 * (variants - 1));
            EXPECT_GT(widest, 0);  // the variants vary
        }
    }
    // In a room of fixed floor a mirrored floor object anchors its tile at its unscaled corner.
    global.Mapa_Tipo = 1;
    enter(rm::room_HealthShop);
    EXPECT_TRUE(tile_at(1000, 448, 136));
}

TEST_F(RoomShell, FloorObjectsDrawOneVariantEachFromTheGeneratorAsTheRoomIsEntered) {
    make_player();
    global.Mapa_Tipo = 2;
    eng::random_set_seed(99);
    enter(rm::room_Tienda);
    // The shell comes first in the room, so its floor takes the first draws after the seed, one each.
    eng::Random r(99);
    const int variants = eng::sprite_get_number(spr::sprFloorBeta);
    const std::vector<eng::Tile> floor = eng::tile_layer_tiles(1000);
    ASSERT_EQ(floor.size(), 11u * 5 + 4);
    for (const eng::Tile& t : floor) EXPECT_EQ(t.left, 24 * r.irandom(variants - 1));
}

TEST_F(RoomShell, ARevisitedRoomShowsTheSameFloor) {
    game::control_Dungeon* d = dungeon;
    make_player();
    auto visit = [&] {
        // The room transition reseeds from the cell just before it enters the cell's room.
        eng::random_set_seed(global.UNIQUE_MAP_SEED +
                             d->Dungeon_Seed[int(global.Posicion_i)][int(global.Posicion_j)]);
        enter(rm::room_Normal);
        std::vector<double> lefts;
        for (const eng::Tile& t : eng::tile_layer_tiles(1000)) lefts.push_back(t.left);
        return lefts;
    };
    const std::vector<double> first = visit();
    enter(rm::room_Inicial);
    for (int k = 0; k < 5; ++k) eng::irandom(10);  // the rest of the floor draws in between
    EXPECT_EQ(visit(), first);
}

TEST_F(RoomShell, FloorRoomsHaveWallsAllRoundButAtTheirDoors) {
    make_player();
    struct Case {
        int room;
        double left, top;
        int columns, rows;
        bool doors;
    };
    const Case cases[] = {{rm::room_Normal, 156, 84, 11, 5, true},
                          {rm::room_Bigger, 132, 60, 13, 7, true},
                          {rm::room_Arcade, 132, 60, 13, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(w->room_name(c.room));
        enter(c.room);
        const int door_i = c.columns / 2 + 1, door_j = c.rows / 2 + 1;
        int floors = 0;
        for (int j = 0; j <= c.rows + 1; ++j)
            for (int i = 0; i <= c.columns + 1; ++i) {
                const double x = c.left + 24 * i + 12, y = c.top + 24 * j + 12;
                const bool ring = i == 0 || j == 0 || i == c.columns + 1 || j == c.rows + 1;
                const bool door = ring && (i == door_i || j == door_j);
                const bool blocked = eng::collision_point(x, y, obj::obj_Block, false, nullptr) != nullptr;
                EXPECT_EQ(blocked, ring && !(door && c.doors)) << i << ", " << j;
                floors += tile_at(1000, x - 12, y - 12) ? 1 : 0;
            }
        EXPECT_EQ(floors, c.columns * c.rows + (c.doors ? 4 : 0));
        EXPECT_EQ(eng::tile_layer_tiles(100).size(), 4u);
        EXPECT_EQ(eng::tile_layer_tiles(200).size(), size_t(2 * (c.columns + c.rows) - (c.doors ? 4 : 0)));
        // The ceiling covers the whole room beyond the ring.
        EXPECT_EQ(eng::instance_number(obj::obj_Techo), 4);
        // The shell comes before every other placement of the room (doors, the room set-up).
        const auto& placed = w->room_def(c.room)->instances;
        size_t shell_end = 0;
        while (shell_end < placed.size() &&
               (placed[shell_end].obj == obj::obj_Suelo || placed[shell_end].obj == obj::obj_Muro ||
                placed[shell_end].obj == obj::obj_Esquina || placed[shell_end].obj == obj::obj_Techo ||
                placed[shell_end].obj == obj::obj_Block || placed[shell_end].obj == obj::obj_Decoracion))
            ++shell_end;
        for (size_t k = shell_end; k < placed.size(); ++k) EXPECT_NE(placed[k].obj, obj::obj_Suelo);
        if (c.doors) {
            EXPECT_LT(shell_end, placed.size());
        }
    }
    // The arcade arena and the miniboss room hold spawn markers on their grid.
    enter(rm::room_Arcade);
    EXPECT_EQ(all(obj::obj_Enemigo_Spawner).size(), 8u);
    enter(rm::room_Bosskey);
    EXPECT_EQ(all(obj::obj_Enemigo_Spawner).size(), 6u);
    for (eng::Instance* m : all(obj::obj_Enemigo_Spawner)) {
        EXPECT_EQ(std::fmod(m->x - 180, 24), 0);
        EXPECT_GE(double(m->y), 108);
        EXPECT_LT(double(m->y), 228);
    }
    // The room's doors stand on the ring's door cells.
    for (int room : {int(rm::room_Normal), int(rm::room_Bigger)}) {
        enter(room);
        const game::DoorPlaces p = game::room_door_places(room);
        const std::pair<double, double> cells[] = {
            {p.up_x, p.up_y}, {p.down_x, p.down_y}, {p.left_x, p.left_y}, {p.right_x, p.right_y}};
        ASSERT_EQ(all(obj::obj_Puerta).size(), 4u);
        for (auto [x, y] : cells) {
            bool found = false;
            for (eng::Instance* door : all(obj::obj_Puerta)) found |= door->x == x && door->y == y;
            EXPECT_TRUE(found) << x << ", " << y;
        }
    }
}

}  // namespace
