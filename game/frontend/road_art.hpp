// The pictures of the screens on the road from the logo to a run and back: the logo, the first-run veil's
// pointer, the nickname box, the mode and run set-up buttons, the carousel arrows, the older generation of
// title and game-over buttons with their icons and coin counter, the buttons, boards and cells of the
// options, library and pets screens. All are painted by our code at start-up, at numbers of the front end's
// block from 5908 on (and the library's cell, spr_Boton_Biblioteca, which the sprite table names).
#pragma once
#include <string>
#include <vector>

#include "engine/gfx/image.hpp"

namespace game {

namespace road_spr {
constexpr int spr_Logo = 5908;                  // 240 x 64, origin at its right edge, halfway down
constexpr int spr_Primera = 5909;               // the veil's pointer toward the nickname box
constexpr int spr_Perfil = 5910;                // the nickname box, 352 x 34, origin 216 from its left
constexpr int spr_Menu_Nuevo_Adventure = 5911;  // mode buttons: 24 x 22, frame 1 highlighted
constexpr int spr_Menu_Nuevo_Endless = 5912;
constexpr int spr_Menu_Nuevo_DailyRun = 5913;
constexpr int spr_Menu_Nuevo_Arcade = 5914;
constexpr int spr_Menu_Nuevo_BossRush = 5915;
constexpr int spr_Menu_Nuevo_Seed = 5916;        // frame 0 no typed seed, frame 1 a typed seed
constexpr int spr_Menu_Nuevo_Dificultad = 5917;  // two frames per difficulty: 2k idle, 2k + 1 highlighted
constexpr int spr_CharacterSelect_Previous =
    5918;  // two frames per quality level: 2q idle, 2q + 1 highlighted
constexpr int spr_CharacterSelect_Next = 5919;
constexpr int spr_Menu_Old_Button = 5920;  // the older buttons' click area, 96 x 40, origin top left
constexpr int spr_Menu_Old_ModoTorre = 5921;
constexpr int spr_Menu_Old_Exit = 5922;
constexpr int spr_Menu_Icon_ModoEndless = 5923;
constexpr int spr_Menu_Icon_ModoArcade = 5924;
constexpr int spr_Menu_Icon_Editor = 5925;
constexpr int spr_Menu_Icon_Objetos = 5926;
constexpr int spr_Menu_Icon_Salir = 5927;
constexpr int spr_Menu_Icon_Moneda = 5928;
constexpr int spr_Menu_Icon_ModoTorre = 5929;
constexpr int spr_Menu_Icon_Time = 5930;
constexpr int spr_UI_Monedas = 5931;          // the coin counter's coin (frame 2 shown)
constexpr int spr_Menu_GameOver_Play = 5932;  // the older game-over play button, 40 x 40
constexpr int spr_Menu_Lock = 5933;           // the padlock over a locked mode button, 12 x 15
// The options screens, the item library and the pets shop.
constexpr int spr_Menu_Nuevo_Audio = 5934;  // settings buttons: 24 x 22
constexpr int spr_Menu_Nuevo_Autosave = 5935;
constexpr int spr_Menu_Nuevo_Quality = 5936;               // frame 2 x level idle, 2 x level + 1 highlighted
constexpr int spr_Menu_Nuevo_ControllerMap = 5937;         // frame 1 highlighted
constexpr int spr_Menu_Nuevo_DefaultControllerMap = 5938;  // frame 1 highlighted
constexpr int spr_Biblioteca_Comprar = 5939;               // the library's purchase, frame 1 highlighted
constexpr int spr_Pets_Comprar = 5940;                     // the pets' level-up: locked, level up, max level
constexpr int spr_Biblioteca_Nuevo_Pagina = 5941;          // the page button, frame 1 highlighted
constexpr int spr_Biblioteca_Item = 5942;                  // the details board, 312 x 96, drawn at 2x
constexpr int spr_Biblioteca_Desbloqueados = 5943;         // the counter's plaque, 60 x 36, drawn at 2x
constexpr int spr_Biblioteca_Pagina_Icon = 5944;           // the grid's tray, 264 x 70, drawn at 2x
constexpr int spr_Opciones_Fondo = 5945;                   // the options board, 280 x 92, drawn at 2x
constexpr int kFirst = spr_Logo, kLast = spr_Opciones_Fondo;
}  // namespace road_spr

struct RoadSprite {
    int index;
    const char* name;
    int frames, w, h;
    double xorig, yorig;
};
const std::vector<RoadSprite>& road_sprites();
// The sprite bank entries with their geometry only (no pixels): enough for every rule and test.
void register_road_sprite_geometry();
// The entries with their painted frames.
void register_road_sprites();
eng::Image paint_road_frame(const RoadSprite& s, int frame);

}  // namespace game
