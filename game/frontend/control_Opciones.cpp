/*
 * Paints the options board and its heading around the instance's position, and saves the settings
 * once, on leaving the room, rather than at each change.
 */
#include "frontend/control_Opciones.hpp"

#include "core/fonts.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/road_art.hpp"
#include "texts/lang.hpp"

namespace game {

void control_Opciones::create() {
    depth = 50;
}

void control_Opciones::draw() {
    eng::draw_sprite_ext(road_spr::spr_Opciones_Fondo, 0, x, y, 2, 2, 0, eng::c_white, 1);
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_font(game_font("fontCharacterItem"));
    draw_text_outline_width(x, y - 78, eng::string_upper(lang(7003)), 3);
    // The alignment is shared drawing state, so it is put back to left for whatever draws next.
    eng::draw_set_halign(eng::fa_left);
}

void control_Opciones::roomEnd() {
    save_write_settings();
}

}  // namespace game
