/*
 * Replaces only the drawing and leaves action() to the base class. The two label lines are centred
 * on the button's own position, 7 pixels above and below it.
 */
#include "frontend/obj_Menu_ModoTorre.hpp"

#include "core/fonts.hpp"
#include "core/text_draw.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/road_art.hpp"

namespace game {

obj_Menu_ModoTorre::obj_Menu_ModoTorre() {
    sprite_index = road_spr::spr_Menu_Old_ModoTorre;
}

void obj_Menu_ModoTorre::drawEnd() {
    eng::draw_sprite(sprite_index, image_index, x, y);
    eng::draw_set_font(game_font("font_SmallHitBox_Small"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    draw_text_outline_width(x, y - 7, "MODO", 3);
    draw_text_outline_width(x, y + 7, "TORRE", 3);
    // Puts the shared text alignment back for whatever is drawn next.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

}  // namespace game
