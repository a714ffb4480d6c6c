/*
 * The sprite and its fixed label are drawn in the draw-end pass, over what the normal pass drew,
 * and the header's empty draw() keeps the sprite from being drawn twice.
 */
#include "frontend/obj_Menu_Exit.hpp"

#include "core/fonts.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/road_art.hpp"

namespace game {

obj_Menu_Exit::obj_Menu_Exit() {
    sprite_index = road_spr::spr_Menu_Old_Exit;
}

void obj_Menu_Exit::leftPressed() {
    eng::game_end();
}

void obj_Menu_Exit::drawEnd() {
    eng::draw_sprite(sprite_index, image_index, x, y);
    eng::draw_set_font(game_font("font_SmallHitBox_Small"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    draw_text_outline_width(x, y, "SALIR", 3);
    // Alignment is shared drawing state, so it goes back to left and top.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

}  // namespace game
