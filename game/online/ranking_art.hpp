// The pictures of the ranking screen and of the promotional-code button, painted by our code at start-up at
// numbers of the online block from 6050 on: the screen's backdrop, the table's panel, the four filter
// buttons (two frames per choice: idle, highlighted) and the promotional-code button.
#pragma once
#include "engine/gfx/image.hpp"

namespace game {

namespace ranking_spr {
constexpr int spr_Ranking_Fondo = 6050;                // the backdrop, 320 x 180, drawn at 2x from (0, 0)
constexpr int spr_Ranking_Tabla = 6051;                // the table's panel, 292 x 93, drawn at 2x, top left
constexpr int spr_Menu_Nuevo_Boton_Tiempo = 6052;      // today, month, ever
constexpr int spr_Menu_Nuevo_Modo = 6053;              // adventure, endless, arcade, boss rush
constexpr int spr_Menu_Nuevo_Boton_Tower = 6054;       // tower, basement
constexpr int spr_Menu_Nuevo_Boton_Dificultad = 6055;  // normal, hard, insane
constexpr int spr_Menu_Nuevo_Codigo = 6056;            // frame 1 highlighted
constexpr int kFirst = spr_Ranking_Fondo, kLast = spr_Menu_Nuevo_Codigo;
}  // namespace ranking_spr

// The sprite bank entries with their geometry only (no pixels), and with their painted frames.
void register_ranking_sprite_geometry();
void register_ranking_sprites();
eng::Image paint_ranking_frame(int sprite, int frame);

}  // namespace game
