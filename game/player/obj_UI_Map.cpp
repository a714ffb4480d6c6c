/*
 * Works out the pause map as a list of sprites from the dungeon grid, then draws that list over a
 * frame that eases to its full size. The list order is the drawing order: tiles, icons, big rooms,
 * player marker. drawGui() marks the current room as visited before it asks for the list, so that
 * room shows at full strength at once. The menu navigation object is created with the map and
 * destroyed with it.
 */
#include "player/obj_UI_Map.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/text_draw.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/minimap.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/gamepad_MenuNav.hpp"
#include "texts/lang.hpp"

namespace game {

using eng::eq;

namespace {

constexpr double kOriginX = 86, kOriginY = 86, kStepX = 19, kStepY = 15;

}  // namespace

double pause_map_seed() {
    // Takes off the map type counted from one: seed 1005 on type 3 shows 1003.
    return global.UNIQUE_MAP_SEED - (global.Mapa_Tipo - 1);
}

std::vector<PauseMapDrawing> pause_map_drawings(const control_Dungeon& d) {
    std::vector<PauseMapDrawing> out;
    if (global.Modo_Juego == "Arcade") return out;
    auto code = [&](int i, int j) { return d.Dungeon[size_t(i)][size_t(j)]; };
    auto visited = [&](int i, int j) { return eq(d.Dungeon_Visitado[size_t(i)][size_t(j)], 1); };
    // 1. Placement: narrow or high-lying floors move toward the frame's middle.
    double min_x = kDungeonSize, max_x = -1, min_y = kDungeonSize, max_y = -1;
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (!eq(code(i, j), CELL_EMPTY)) {
                // The limits start inside out, so the first room found sets all four, and a max_x
                // still at -1 means an empty grid.
                min_x = std::min<double>(min_x, i);
                max_x = std::max<double>(max_x, i);
                min_y = std::min<double>(min_y, j);
                max_y = std::max<double>(max_y, j);
            }
    if (max_x < 0) return out;
    // Lowering the minimum by half the span shifts the map right. Columns 4 to 8 give 4 - 2 = 2,
    // so the leftmost room lands at 86 + 19 * 2 = 124 instead of 86. The result can be fractional,
    // hence the doubles.
    if (max_x < 10) min_x -= (max_x - min_x) / 2;
    if (max_y < 11) min_y -= (max_y - min_y) / 2;
    auto px = [&](int i) { return kOriginX + kStepX * (i - min_x); };
    auto py = [&](int j) { return kOriginY + kStepY * (j - min_y); };
    const bool revealed = eq(d.map_revealed, 1);
    // A neighbour opens a tile toward it when it is a room other than the secret one and does not lie in the
    // grid's outermost rows and columns.
    auto opens = [&](int i, int j) {
        // The bounds come first because callers pass i - 1 and j + 1, which may lie off the grid.
        return i >= 1 && j >= 1 && i <= kDungeonSize - 2 && j <= kDungeonSize - 2 &&
               !eq(code(i, j), CELL_EMPTY) && !eq(code(i, j), CELL_SECRET);
    };
    // 2. Tiles.
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) {
            const double c = code(i, j);
            // A secret room gets no tile even after a visit, just its icon further down.
            if (eq(c, CELL_EMPTY) || eq(c, CELL_SECRET)) continue;
            const double alpha = revealed && !visited(i, j) ? 0.5 : visited(i, j) ? 1 : 0;
            if (alpha <= 0) continue;
            const int frame =
                map_tile_frame(opens(i, j - 1), opens(i, j + 1), opens(i - 1, j), opens(i + 1, j));
            out.push_back({spr::spr_UI_Map, double(frame), px(i), py(j), alpha});
        }
    // 3, 4. Icons, then the big rooms again over their neighbours' icons.
    std::vector<PauseMapDrawing> big;
    // Off the grid, the question falls back to the cell itself, so a border never makes an
    // unvisited room count as near.
    auto seen = [&](int i, int j, int ci, int cj) { return in_grid(i, j) ? visited(i, j) : visited(ci, cj); };
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j) {
            const double c = code(i, j);
            if (eq(c, CELL_EMPTY)) continue;
            const bool secret_hidden = eq(c, CELL_SECRET) && !visited(i, j);
            const bool near =
                seen(i - 1, j, i, j) || seen(i + 1, j, i, j) || seen(i, j - 1, i, j) || seen(i, j + 1, i, j);
            // An unvisited room beside a visited one shows a half-strength icon, though its tile
            // stays hidden until the map is revealed. A secret room stays hidden until visited,
            // even on a revealed map.
            double a = visited(i, j) ? 1 : near ? 0.5 : 0;
            if (secret_hidden) a = 0;
            const double alpha = revealed && !visited(i, j) ? (secret_hidden ? 0 : 0.5) : a;
            if (alpha <= 0) continue;
            // The cell code is used directly as the icon's frame, so codes and sprite frames must
            // stay in step.
            out.push_back({spr::spr_UI_Map_Icons, c, px(i), py(j), alpha});
            if (eq(c, CELL_BIG)) big.push_back({spr::spr_UI_Map_Icons, 29, px(i), py(j), alpha});
        }
    out.insert(out.end(), big.begin(), big.end());
    // 5. The player's marker, in normal and big rooms; other rooms show their own icon.
    const int pi = int(global.Posicion_i), pj = int(global.Posicion_j);
    // in_grid() has to be tested before the grid is read at this position.
    if (in_grid(pi, pj) && (eq(code(pi, pj), CELL_NORMAL) || eq(code(pi, pj), CELL_BIG)))
        out.push_back({spr::spr_UI_Map_Icons, 20, px(pi), py(pj), 1});
    return out;
}

void obj_UI_Map::create() {
    depth = -100;
    seed_text = lang(5012) + ": ";
    if (!eng::instance_exists(obj::gamepad_MenuNav)) eng::instance_create<gamepad_MenuNav>(0, 0);
}

void obj_UI_Map::cleanUp() {
    // Destroys every such instance, including one that was there before the map opened.
    eng::with(obj::gamepad_MenuNav, [](eng::Instance& n) { eng::instance_destroy(n); });
}

void obj_UI_Map::endStep() {
    // Each step covers a fifth of what is left: from 0 it would go 0.2, 0.36, 0.488.
    xScale = xScale + (1 - xScale) / 5;
    yScale = yScale + (1 - yScale) / 5;
}

void obj_UI_Map::drawGui() {
    control_Dungeon* d = dungeon();
    if (d) {
        const int i = int(global.Posicion_i), j = int(global.Posicion_j);
        if (in_grid(i, j)) d->Dungeon_Visitado[size_t(i)][size_t(j)] = 1;
    }
    eng::draw_sprite_ext(spr::spr_UI_MapContainerBig, 0, 86, 116, 2 * xScale, 2 * yScale, 0, eng::c_white, 1);
    // The rooms are drawn at a fixed scale of 2 and do not grow with the frame. Without a dungeon,
    // the frame and seed still appear.
    if (d)
        for (const PauseMapDrawing& m : pause_map_drawings(*d))
            eng::draw_sprite_ext(m.sprite, m.frame, m.x, m.y, 2, 2, 0, eng::c_white, m.alpha);
    eng::draw_set_font(game_font("font_GoldDouble"));
    // The seed line slides with the frame and comes to rest at 240 + 50 = 290.
    draw_text_outline(100, 240 + 50 * yScale, seed_text + eng::string(pause_map_seed()));
}

void obj_UI_Map::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("xScale", xScale)("yScale", yScale)("seed_text", seed_text);
}

}  // namespace game
