/*
 * Builds the minimap as a list of sprite entries and draws it with the map's texts, and tests the
 * input that toggles the pause. A room start marks the cell visited, restarts the marker's easing
 * and stores a list in global.Dungeon_Map. Drawing replays that list below quality 2 and builds a
 * fresh one from quality 2 up. List order is draw order, so later entries cover earlier ones.
 */
#include "dungeon/minimap.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/fonts.hpp"
#include "core/helpers.hpp"
#include "core/text_draw.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "player/control_UI.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

using eng::eq;

namespace {

// The window is 5 by 5 cells with the player's cell at index 2 on both axes; the code below writes
// that 2 and the edge index 4 as plain numbers, so they must change with this size.
constexpr int kWindow = 5;
constexpr double kBaseX = 542, kBaseY = 8, kStepX = 19, kStepY = 15;

bool is_room(double code) {
    return !eq(code, CELL_EMPTY);
}
// A room that shows an outline and opens toward its neighbours: every room but the secret one.
bool is_outlined(double code) {
    return is_room(code) && !eq(code, CELL_SECRET);
}

}  // namespace

int map_tile_frame(bool up, bool down, bool left, bool right) {
    // Each open side sets one bit, which makes every combination a distinct index: up and left
    // give 1 + 4 = 5, and kFrame[5] is frame 10.
    const int mask = (up ? 1 : 0) | (down ? 2 : 0) | (left ? 4 : 0) | (right ? 8 : 0);
    // By mask: none, U, D, UD, L, UL, DL, UDL, R, UR, DR, UDR, LR, ULR, DLR, UDLR.
    static const int kFrame[16] = {1, 2, 4, 3, 5, 10, 11, 15, 7, 12, 9, 14, 6, 16, 13, 8};
    return kFrame[mask];
}

std::vector<MinimapEntry> minimap_passes(control_Dungeon& d) {
    std::vector<MinimapEntry> out;
    const Globals& g = global;
    const int pi = int(g.Posicion_i), pj = int(g.Posicion_j);
    const double w = wave(0.9, 1.1, 1.5, 0);
    const double e = ease("easeoutback", d.room_easing);
    auto visited = [&](int i, int j) {
        return in_grid(i, j) && eq(d.Dungeon_Visitado[size_t(i)][size_t(j)], 1);
    };
    // A cell outside the grid counts as empty, so neighbours can be asked for without a range test
    // and a room at the grid's edge gets no opening outward.
    auto code = [&](int i, int j) { return in_grid(i, j) ? d.Dungeon[size_t(i)][size_t(j)] : CELL_EMPTY; };
    const bool revealed = eq(d.map_revealed, 1);

    // Arcade and BossRush skip the three room passes; their list holds at most the player marker.
    if (g.Modo_Juego != "Arcade" && g.Modo_Juego != "BossRush") {
        // Pass 1, outlines.
        for (int wi = 0; wi < kWindow; ++wi)
            for (int wj = 0; wj < kWindow; ++wj) {
                const int i = pi - 2 + wi, j = pj - 2 + wj;
                if (!in_grid(i, j) || !is_outlined(code(i, j))) continue;
                const int frame = map_tile_frame(is_outlined(code(i, j - 1)), is_outlined(code(i, j + 1)),
                                                 is_outlined(code(i - 1, j)), is_outlined(code(i + 1, j)));
                double a = visited(i, j) ? 1 : 0, m = 0.5;
                // The window's outer ring is drawn at half strength: a visited room at 0.5, and an
                // unvisited one on a revealed map at 0.25.
                if (wi == 0 || wj == 0 || wi == 4 || wj == 4) a /= 2, m /= 2;
                const double alpha = revealed && !visited(i, j) ? m : a;
                out.push_back({double(spr::spr_UI_Map), kBaseX + kStepX * wi, kBaseY + kStepY * wj,
                               double(frame), alpha, 2});
            }
        // Pass 2, icons; the big rooms are noted for pass 3.
        std::vector<MinimapEntry> big;
        for (int wi = 0; wi < kWindow; ++wi)
            for (int wj = 0; wj < kWindow; ++wj) {
                const int i = pi - 2 + wi, j = pj - 2 + wj;
                if (!in_grid(i, j) || !is_room(code(i, j))) continue;
                const bool near =
                    visited(i - 1, j) || visited(i + 1, j) || visited(i, j - 1) || visited(i, j + 1);
                // An unvisited room beside a visited one shows its icon at 0.5 although its
                // outline stays at 0, hinting at what lies next door.
                double a = visited(i, j) ? 1 : near ? 0.5 : 0, m = 0.5;
                // Both values are cleared, so even a revealed map keeps an unvisited secret room's
                // icon hidden.
                if (eq(code(i, j), CELL_SECRET) && !visited(i, j)) a = m = 0;
                if (wi == 0 || wj == 0 || wi == 4 || wj == 4) a /= 2, m /= 2;
                // True for the player's cell and its four direct neighbours: (1, 2) has distance
                // 1, the diagonal (1, 1) has 2.
                const bool pulse = std::abs(wi - 2) + std::abs(wj - 2) <= 1;
                const double s = pulse ? 2 * w : 2;
                // The shift keeps the point 4 units into the icon in place while the scale
                // changes, since 4 * (2 - s) + 4 * s is 8 for any s. At s = 2.2 the shift is -0.8.
                const double px = kBaseX + kStepX * wi + 4 * (2 - s), py = kBaseY + kStepY * wj + 4 * (2 - s);
                const double alpha = revealed && !visited(i, j) ? m : a;
                out.push_back({double(spr::spr_UI_Map_Icons), px, py, code(i, j), alpha, s});
                if (eq(code(i, j), CELL_BIG))
                    big.push_back({double(spr::spr_UI_Map_Icons), px, py, 29, alpha, s});
            }
        // Pass 3, the big rooms over every icon.
        out.insert(out.end(), big.begin(), big.end());
    }
    // Pass 4, the player marker.
    const double here = code(pi, pj);
    if (eq(here, CELL_NORMAL) || eq(here, CELL_BIG) || eq(here, CELL_START)) {
        // The same fixed point as for the icons: with e * w at 0.5, k is 4 and the scale 1, and 4
        // + 4 * 1 is again 8.
        const double k = 8 * (1 - e * w);
        out.push_back({double(spr::spr_UI_Map_Icons), kBaseX + kStepX * 2 + k, kBaseY + kStepY * 2 + k, 20, 1,
                       2 * e * w});
    }
    return out;
}

bool minimap_tap_zone(const control_Dungeon& d, double gx, double gy) {
    const double X = d.x + 59;
    // The bounds are exclusive: with d.x at 500, X is 559 and a tap counts between 523 and 595.
    return gx > X - 36 && gx < X + 36 && gy > 12 && gy < 58;
}

void minimap_pause_test(control_Dungeon& d, bool room_start) {
    // A room start that comes at the end of a frame whose drawing already read this frame's input (a room
    // change asked for in the drawing, an animation end or an answer) leaves it alone: it was acted on.
    const double now = double(eng::world().frame_count());
    if (room_start && eq(d.pause_test_frame, now)) return;
    if (!room_start) d.pause_test_frame = now;
    for (int dev = 0; dev < eng::kPointerCount; ++dev)
        if (eng::device_mouse_check_button_pressed(dev, eng::mb_left) &&
            minimap_tap_zone(d, eng::device_mouse_x_to_gui(dev), eng::device_mouse_y_to_gui(dev)))
            toggle_pause();
    if (eng::keyboard_check_pressed(eng::vk::escape) || eng::keyboard_check_pressed(eng::vk::key('M')))
        toggle_pause();
}

void minimap_room_start(control_Dungeon& d) {
    // The first step below makes this 0.265, and each draw adds 0.015, so the easing takes about
    // 49 draws to reach 1.
    d.room_easing = 0.25;
    if (!player()) return;
    d.room_easing = d.room_easing < 1 ? d.room_easing + 0.015 : 1;
    const int i = int(global.Posicion_i), j = int(global.Posicion_j);
    // Marked before the passes run, so the stored list already shows the room just entered as
    // visited.
    if (in_grid(i, j)) d.Dungeon_Visitado[size_t(i)][size_t(j)] = 1;
    if (!global.Dungeon_Map) global.Dungeon_Map.emplace();
    *global.Dungeon_Map = minimap_passes(d);
    // Started only when it is not running, so entering rooms quickly does not keep pushing the
    // refresh back.
    if (!(d.alarm[control_Dungeon::kTimerRefresh] > 0)) d.alarm[control_Dungeon::kTimerRefresh] = 45;
    minimap_pause_test(d, true);
}

void minimap_draw(control_Dungeon& d) {
    if (!player()) return;
    const Globals& g = global;
    eng::draw_sprite_ext(spr::spr_UI_MapContainer, 0, 550, 18, 2, 2, 0, eng::c_white, 1);
    d.room_easing = d.room_easing < 1 ? d.room_easing + 0.015 : 1;
    auto draw = [](const MinimapEntry& m) {
        eng::draw_sprite_ext(int(m.spr), m.index, m.x, m.y, m.s, m.s, 0, eng::c_white, m.alpha);
    };
    // The stored list holds finished positions and scales, so below quality 2 the pulse and easing
    // move only when the list is replaced.
    if (g.Quality < 2) {
        if (g.Dungeon_Map)
            for (const MinimapEntry& m : *g.Dungeon_Map) draw(m);
    } else {
        const int i = int(g.Posicion_i), j = int(g.Posicion_j);
        if (in_grid(i, j)) d.Dungeon_Visitado[size_t(i)][size_t(j)] = 1;
        for (const MinimapEntry& m : minimap_passes(d))
            if (m.alpha > 0) draw(m);
    }
    eng::draw_set_font(game_font("font_GoldDouble"));
    eng::draw_set_halign(eng::fa_center);
    if (g.Modo_Juego == "Arcade")
        draw_text_outline_soft(586, 66, d.lang90 + " " + eng::string(d.Ronda));
    else if (g.Modo_Juego != "BossRush")
        draw_text_outline_soft(586, 66, d.nombre_mapa);
    draw_text_outline_soft(586, 80, d.timer_stamp);
    // The alignment is shared drawing state, so it is put back to left for whatever draws text
    // next.
    eng::draw_set_halign(eng::fa_left);
    if (!(d.alarm[control_Dungeon::kTimerRefresh] > 0)) d.alarm[control_Dungeon::kTimerRefresh] = 45;
    minimap_pause_test(d, false);
}

std::string run_timer_text(double frames) {
    // Counts 60 frames to a second. 223380 frames are 3723 seconds, giving 3 seconds, 2 minutes
    // and 1 hour: "01:02:03".
    const double seconds = std::fmod(std::floor(frames / 60), 60);
    const double minutes = std::fmod(std::floor(frames / 3600), 60);
    const double hours = std::floor(frames / 3600 / 60);
    auto two = [](double v) {
        std::string s = eng::string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    const std::string h = two(hours), m = two(minutes), s = two(seconds);
    // The hours are left out while they are zero, so 5400 frames read "01:30".
    return h == "00" ? m + ":" + s : h + ":" + m + ":" + s;
}

void minimap_timer(control_Dungeon& d) {
    const obj_Jugador* p = player();
    // Without a player the previous stamp is kept.
    if (!p) return;
    d.timer_stamp = run_timer_text(p->runTime);
}

}  // namespace game
