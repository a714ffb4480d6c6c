/*
 * Draws the coin at frame 2 with the coin bank beside it.
 */
#include "frontend/obj_UI_Monedas.hpp"

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/text_draw.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/road_art.hpp"

namespace game {

obj_UI_Monedas::obj_UI_Monedas() {
    sprite_index = road_spr::spr_UI_Monedas;
}

void obj_UI_Monedas::create() {
    image_index = 2;
    image_speed = 0;
}

void obj_UI_Monedas::drawEnd() {
    eng::draw_sprite(sprite_index, image_index, x, y);
    const eng::SpriteInfo* s = eng::sprites().get(sprite_index);
    // Half the sprite's size, or 0 when the bank has no entry for it. For a sprite 32 wide the
    // text ends at x + 34, and longer numbers grow to the left.
    const double hw = s ? s->width / 2.0 : 0, hh = s ? s->height / 2.0 : 0;
    eng::draw_set_font(game_font("font_SmallHitBox_Small"));
    eng::draw_set_halign(eng::fa_right);
    eng::draw_set_valign(eng::fa_middle);
    draw_text_outline(x + 18 + hw, y - 1 + hh, string_comma(eng::string(global.Monedas_General)));
    // Alignment is shared drawing state, so it is put back for whatever draws next.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

}  // namespace game
