/*
 * Seleccion, from 0 to 2, is the button's own index of the difficulty, and its name is written to
 * the global on creation and on each press. The press handler does not call the base one, so it
 * neither fades nor leaves the room.
 */
#include "frontend/obj_Menu_Modo_Dificultad.hpp"

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/obj_Menu_Nuevo_Endless_Info.hpp"
#include "frontend/road_art.hpp"
#include "frontend/run_setup.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Modo_Dificultad::obj_Menu_Modo_Dificultad() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_Modo_Dificultad::create() {
    OldMenuButton::create();
    Seleccion = 0;
    global.Modo_Dificultad = difficulty_name(0);
}

void obj_Menu_Modo_Dificultad::leftPressed() {
    Seleccion += 1;
    // Wraps after the third choice: 0, 1, 2, then 0 again.
    if (Seleccion > 2) Seleccion = 0;
    global.Modo_Dificultad = difficulty_name(int(Seleccion));
    // Runs create() again on each endless panel, after the global is written so that the new
    // difficulty is already in place. With no panel in the room nothing runs.
    eng::world().with<obj_Menu_Nuevo_Endless_Info>(
        [](obj_Menu_Nuevo_Endless_Info& panel) { panel.create(); });
}

std::string obj_Menu_Modo_Dificultad::label() const {
    return lang(difficulty_label_text(int(Seleccion)));
}

int obj_Menu_Modo_Dificultad::label_colour() const {
    // The colour follows the global while the text follows Seleccion; they agree because both are
    // set together here.
    return difficulty_colour(global.Modo_Dificultad);
}

void obj_Menu_Modo_Dificultad::drawEnd() {
    OldMenuButton::drawEnd();
    eng::draw_set_font(game_font("font_SmallHitBox_Small"));
    eng::draw_set_halign(eng::fa_center);
    // Bottom alignment makes the heading end 4 pixels above y, whatever its height.
    eng::draw_set_valign(eng::fa_bottom);
    draw_text_outline_width_sombra(x + 48, y - 4, lang(81), 3);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

void obj_Menu_Modo_Dificultad::fields(eng::Archive& a) {
    OldMenuButton::fields(a);
    a("Seleccion", Seleccion);
}

}  // namespace game
