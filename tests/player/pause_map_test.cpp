// The pause map's drawings of the floor grid: placement, tiles and their connections, icons by what is
// visited or next to it, the revealed map, the secret room, the big rooms' overlay, the player's marker; and
// the seed line.
#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "hud_fixture.hpp"
#include "texts/lang.hpp"

using namespace game;
using hudtest::HudWorld;

namespace {

class PauseMap : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        // Columns 2 to 8 of rows 3 to 5: the start room, a run of rooms, a big one, a treasure room, a
        // secret room at the end of the row and one above the row.
        cell(2, 4, CELL_START, true);
        cell(3, 4, CELL_NORMAL, true);
        cell(4, 4, CELL_NORMAL, true);
        cell(5, 4, CELL_BIG, false);
        cell(6, 4, CELL_TREASURE, false);
        cell(7, 4, CELL_NORMAL, false);
        cell(8, 4, CELL_SECRET, false);
        cell(3, 5, CELL_NORMAL, false);
        cell(3, 3, CELL_SECRET, true);
        global.Posicion_i = 3;
        global.Posicion_j = 4;
    }
    void cell(int i, int j, int code, bool visited) {
        floor->Dungeon[i][j] = code;
        floor->Dungeon_Visitado[i][j] = visited ? 1 : 0;
    }
    // The cell's place: max_x 8 and max_y 5 move the floor by half its width (3) and height (1).
    static double cx(int i) { return 86 + 19 * (i - (2 - 3)); }
    static double cy(int j) { return 86 + 15 * (j - (3 - 1)); }
    // The alpha of the drawing of `sprite` at cell (i, j) with that frame (-1: any frame); -1 when absent.
    double drawn(int sprite, int i, int j, double frame = -1) {
        double alpha = -1;
        for (const PauseMapDrawing& d : pause_map_drawings(*floor))
            if (d.sprite == sprite && d.x == cx(i) && d.y == cy(j) && (frame < 0 || d.frame == frame))
                alpha = d.alpha;
        return alpha;
    }
    double tile(int i, int j, double frame = -1) { return drawn(spr::spr_UI_Map, i, j, frame); }
    double icon(int i, int j, double frame = -1) { return drawn(spr::spr_UI_Map_Icons, i, j, frame); }
};

TEST_F(PauseMap, WhatIsDrawn) {
    struct Case {
        int i, j;
        double tile, icon;
    } cases[] = {
        {2, 4, 1, 1},                     // visited
        {5, 4, -1, 0.5},                  // next to a visited room: the icon at half strength, no tile
        {3, 5, -1, 0.5}, {7, 4, -1, -1},  // nothing visited around it
        {8, 4, -1, -1},                   // the secret room stays hidden
        {3, 3, -1, 1},                    // a visited secret room shows its icon but never a tile
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tile(c.i, c.j), c.tile) << c.i << "," << c.j;
        EXPECT_EQ(icon(c.i, c.j, floor->Dungeon[c.i][c.j]), c.icon) << c.i << "," << c.j;
    }
    // Connections: toward the rooms around it, not toward the secret room above.
    EXPECT_EQ(tile(3, 4, map_tile_frame(false, true, true, true)), 1);
    EXPECT_EQ(tile(2, 4, map_tile_frame(false, false, false, true)), 1);
    // The big room's overlay at the strength of its icon, drawn after every icon; the player's marker last.
    const std::vector<PauseMapDrawing> all = pause_map_drawings(*floor);
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2].frame, 29);
    EXPECT_EQ(all[all.size() - 2].alpha, 0.5);
    EXPECT_EQ(all.back().frame, 20);
    EXPECT_EQ(all.back().x, cx(3));

    // With the map revealed every unvisited room shows tile and icon at half strength, the secret one still
    // nothing.
    floor->map_revealed = 1;
    EXPECT_EQ(tile(7, 4), 0.5);
    EXPECT_EQ(icon(7, 4, CELL_NORMAL), 0.5);
    EXPECT_EQ(tile(6, 4), 0.5);
    EXPECT_EQ(icon(8, 4), -1);
    EXPECT_EQ(tile(8, 4), -1);

    // In the start room, and in special rooms, no marker: the room's own icon shows.
    global.Posicion_i = 2;
    EXPECT_NE(pause_map_drawings(*floor).back().frame, 20);
    global.Posicion_i = 5;  // a big room has the marker
    EXPECT_EQ(pause_map_drawings(*floor).back().frame, 20);
    // In arcade mode nothing of the grid.
    global.Modo_Juego = "Arcade";
    EXPECT_TRUE(pause_map_drawings(*floor).empty());
}

// A neighbour in the grid's outermost rows and columns opens no connection.
TEST_F(PauseMap, EdgeNeighboursOpenNothing) {
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) cell(i, j, CELL_EMPTY, false);
    cell(5, 1, CELL_NORMAL, true);
    cell(5, 0, CELL_NORMAL, true);
    cell(6, 1, CELL_NORMAL, true);
    global.Posicion_i = global.Posicion_j = 1;
    bool found = false;
    for (const PauseMapDrawing& d : pause_map_drawings(*floor))
        if (d.sprite == spr::spr_UI_Map && d.frame == map_tile_frame(false, false, false, true)) found = true;
    EXPECT_TRUE(found);  // (5, 1): only its right neighbour counts
}

TEST_F(PauseMap, SeedLine) {
    // Floor type 3 reached in order from a run whose first floor had seed 500.
    global.UNIQUE_MAP_SEED = 502;
    global.Mapa_Tipo = 3;
    EXPECT_EQ(pause_map_seed(), 500);
    obj_UI_Map* m = w->create<obj_UI_Map>(0, 0);
    EXPECT_EQ(m->seed_text, lang(5012) + ": ");
    EXPECT_EQ(m->yScale, 0);
    frame();
    EXPECT_NEAR(m->yScale, 0.2, 1e-9);  // the frame opens by a fifth of the rest each frame
}

}  // namespace
