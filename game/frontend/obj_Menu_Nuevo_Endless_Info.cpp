/*
 * Shows the saved endless level of the current difficulty and makes it the level the run starts
 * from.
 */
#include "frontend/obj_Menu_Nuevo_Endless_Info.hpp"

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/run_setup.hpp"
#include "texts/lang.hpp"

namespace game {

// Also called by the difficulty button after each change, so it must stay fit to run repeatedly on
// a live panel.
void obj_Menu_Nuevo_Endless_Info::create() {
    level = save_read_endless_level(global.Modo_Dificultad);
    global.Endless_Mob_Level = level;
}

void obj_Menu_Nuevo_Endless_Info::drawEnd() {
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_font(game_font("fontCharacterItem"));
    // The colour is looked up at each draw, while the level is the one read in create.
    draw_text_outline_color(x, y, eng::string_upper(lang(4000) + eng::string(level)),
                            difficulty_colour(global.Modo_Dificultad));
    eng::draw_set_font(game_font("fontCharacterDescription8"));
    draw_text_outline_color(x, y + 40, lang(4001), eng::c_white);
    eng::draw_set_halign(eng::fa_left);
}

void obj_Menu_Nuevo_Endless_Info::fields(eng::Archive& a) {
    a("level", level);
}

}  // namespace game
