#include "dungeon/grid_queries.hpp"

#include "dungeon/transitions.hpp"
#include "dungeon_fixture.hpp"

using namespace game;
using dungeontest::TestPlayer;

namespace {

class GridQueries : public dungeontest::DungeonWorld {
protected:
    // A hand-made floor: the current cell (5, 5) is the start; a normal room to its right that was visited,
    // a big room below it never entered, nothing to its left or above.
    control_Dungeon* floor() {
        control_Dungeon* d = make_dungeon();
        for (auto& column : d->Dungeon) column.fill(CELL_EMPTY);
        for (auto& column : d->Dungeon_Visitado) column.fill(0);
        d->Dungeon[5][5] = CELL_START;
        d->Dungeon_Visitado[5][5] = 1;
        d->Dungeon[6][5] = CELL_NORMAL;
        d->Dungeon_Visitado[6][5] = 1;
        d->Dungeon[5][6] = CELL_BIG;
        at(5, 5);
        return d;
    }
    void at(double i, double j) {
        global.Posicion_i = i;
        global.Posicion_j = j;
    }
};

TEST_F(GridQueries, NeighboursAndCentre) {
    floor();
    struct Case {
        const char* dir;
        double code, visited, exists;
    };
    const Case cases[] = {
        {"derecha", CELL_NORMAL, 1, 1}, {"abajo", CELL_BIG, 0, 1},    {"izquierda", -1, -1, 0},
        {"arriba", -1, -1, 0},          {"centro", CELL_START, 1, 0}, {"dentro", -1, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check_room(c.dir), c.code) << c.dir;
        EXPECT_EQ(check_room_visited(c.dir), c.visited) << c.dir;
        EXPECT_EQ(check_room_exists(c.dir), c.exists) << c.dir;
    }
}

// At each edge the side beyond it is outside the grid, whatever the grid holds.
TEST_F(GridQueries, EdgesOfTheGrid) {
    control_Dungeon* d = floor();
    for (auto& column : d->Dungeon) column.fill(CELL_NORMAL);
    struct Case {
        double i, j;
        const char* dir;
    };
    for (const Case& c :
         {Case{7, 0, "arriba"}, Case{7, 14, "abajo"}, Case{0, 7, "izquierda"}, Case{14, 7, "derecha"}}) {
        at(c.i, c.j);
        EXPECT_EQ(check_room(c.dir), -1) << c.dir;
        EXPECT_EQ(check_room_visited(c.dir), -1) << c.dir;
        EXPECT_EQ(check_room_exists(c.dir), 0) << c.dir;
        EXPECT_EQ(check_room("centro"), CELL_NORMAL);
    }
}

TEST_F(GridQueries, RoomOfEachCell) {
    control_Dungeon* d = floor();
    const std::pair<double, int> rooms[] = {
        {CELL_START, rm::room_Inicial},
        {CELL_TREASURE, rm::room_Tesoro},
        {CELL_SHOP, rm::room_Tienda},
        {CELL_MIMIC, rm::room_Mimic},
        {CELL_HEART, 48},
        {CELL_SPECIAL_10, 59},
        {CELL_ULTIMO_YO, rm::room_Ultimo_Yo},
        {CELL_SPECIAL_12, 52},
        {CELL_TREASURE_REFUND, rm::room_Tesoro_Mimic},
        {CELL_SPECIAL_14, 50},
        {CELL_CHALLENGE, rm::room_Challenge},
        {CELL_SPECIAL_16, 46},
        {CELL_HEALTH_SHOP, rm::room_HealthShop},
        {CELL_SACRIFICE, rm::room_Sacrificio},
        {CELL_MINIBOSS, rm::room_Bosskey},
        {CELL_SPECIAL_23, 44},
        {CELL_GOD_SHOP, rm::room_GodShop},
        {CELL_SPECIAL_25, 56},
        {CELL_SPECIAL_26, 57},
        {CELL_SPECIAL_27, 53},
        {CELL_SPECIAL_28, 54},
        {CELL_BIG, rm::room_Bigger},
        {CELL_SPECIAL_30, rm::room_Rush},
        {CELL_SPECIAL_31, 47},
        {CELL_NORMAL, rm::room_Normal},
        {CELL_SECRET, rm::room_Normal},
        {CELL_BOSS, rm::room_Normal},
        {CELL_EMPTY, rm::room_Normal},
    };
    for (auto [code, room] : rooms) {
        d->Dungeon[5][5] = code;
        EXPECT_EQ(room_get_special(), room) << code;
        EXPECT_NE(w->room_def(room), nullptr) << code;
        EXPECT_EQ(w->room_def(room)->width, 640) << code;
    }
}

class Moves : public GridQueries {
protected:
    void SetUp() override {
        GridQueries::SetUp();
        player = make_player(300, 160);
        d = floor();
        player->room_starts = 0;
    }
    // Touches the door toward (i, j) in every frame while the player is still in the room it stands in (as
    // a door does while the player stands in it), then lets `after` frames pass.
    void touch(double i, double j, int after = 30) {
        int room = w->room();
        for (int f = 0; f < 60 && w->room() == room; ++f) {
            goto_room(i, j);
            EXPECT_EQ(
                eng::instance_number(obj::fxTransition2) + eng::instance_number(obj::fx_Transition_Room), 1);
            frame();
        }
        for (int f = 0; f < after; ++f) frame();
    }
    TestPlayer* player = nullptr;
    control_Dungeon* d = nullptr;
};

// One arrival per door touch at every quality level: while a transition runs, a door touched again starts
// nothing, so a fade is not stacked on a fade.
TEST_F(Moves, OneArrivalPerDoorTouch) {
    for (double quality : {0.0, 2.0}) {
        global.Quality = quality;
        at(5, 5);
        w->room_goto(rm::room_Inicial);
        w->settle();
        player->room_starts = 0;
        touch(6, 5);
        EXPECT_EQ(player->room_starts, 1) << quality;
        EXPECT_EQ(w->room(), rm::room_Normal) << quality;
        EXPECT_EQ(global.Posicion_i, 6);
        // Entered from the left: at the left door.
        EXPECT_EQ(double(player->x), 194);
        EXPECT_EQ(double(player->y), 164);
        EXPECT_TRUE(player->visible);
        d->Dungeon_Visitado[6][5] = 1;
    }
}

// The move reseeds the generator from the target cell; a big room's entry lies 24 px further out.
TEST_F(Moves, EntryIntoABigRoom) {
    global.Quality = 1;
    goto_room(5, 6);
    EXPECT_FALSE(player->visible);  // hidden from the touch until the move, one frame later
    frame();
    EXPECT_EQ(w->room(), rm::room_Bigger);
    EXPECT_EQ(double(player->x), 312);
    EXPECT_EQ(double(player->y), 94);
    EXPECT_EQ(eng::random_get_seed(), global.UNIQUE_MAP_SEED + d->Dungeon_Seed[5][6]);
    EXPECT_TRUE(eng::instance_exists(obj::fxTransition2));  // it slides on into the new room
}

// A boss cell whose boss lives is entered through the fade into the boss introduction; a beaten boss's cell
// by a slide into the arena (the mimic's arena on floor type 14).
TEST_F(Moves, BossCell) {
    d->Dungeon[4][5] = CELL_BOSS;
    global.Quality = 2;
    d->Dungeon_Boss = 5;
    touch(4, 5);
    EXPECT_EQ(w->room(), rm::room_Transicion_Jefe);
    EXPECT_EQ(global.Posicion_i, 4);

    for (auto [type, arena] : {std::pair{3.0, rm::room_Jefe}, {14.0, rm::room_Jefe_Mimic}}) {
        global.Mapa_Tipo = type;
        at(5, 5);
        d->Dungeon_Boss = -1;
        touch(4, 5);
        EXPECT_EQ(w->room(), arena) << type;
    }
}

}  // namespace
