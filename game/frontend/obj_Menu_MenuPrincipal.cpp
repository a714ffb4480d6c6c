/*
 * The action leads to the title room, and the drawing centres a two-line label on the sprite
 * wherever its origin lies.
 */
#include "frontend/obj_Menu_MenuPrincipal.hpp"

#include "core/fonts.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/road_art.hpp"
#include "rooms_index.hpp"

namespace game {

obj_Menu_MenuPrincipal::obj_Menu_MenuPrincipal() {
    sprite_index = road_spr::spr_Menu_Old_Button;
}

void obj_Menu_MenuPrincipal::action() {
    eng::room_goto(rm::room_Title);
}

void obj_Menu_MenuPrincipal::drawEnd() {
    const eng::SpriteInfo* s = eng::sprites().get(sprite_index);
    // Taking off the origin gives the left edge, and half the width leads to the middle: x 100,
    // origin 0 and width 96 give 148. Without sprite data the label centres on x and y.
    const double cx = x - (s ? s->xorig : 0) + (s ? s->width / 2.0 : 0);
    const double cy = y - (s ? s->yorig : 0) + (s ? s->height / 2.0 : 0);
    eng::draw_sprite(sprite_index, image_index, x, y);
    eng::draw_set_font(game_font("font_SmallHitBox_Small"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    draw_text_outline_width(cx, cy - 10, "MENU", 3);
    draw_text_outline_width(cx, cy + 7, "PRINCIPAL", 3);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

}  // namespace game
