/*
 * Carries a press to its action through Activado, and draws the label, with or without the sprite,
 * from the sprite's size and the hooks that subclasses override.
 */
#include "frontend/old_menu_button.hpp"

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/store/archive.hpp"
#include "objects.hpp"

namespace game {

void OldMenuButton::leftPressed() {
    if (tests_lock() && eng::eq(global.Comprobar_Primera_Vez, 1)) return;
    // The fade must exist before the next step: with none alive, step() would act at once.
    eng::instance_create(0, 0, obj::fx_Transition_Out);
    Activado = 1;
}

void OldMenuButton::step() {
    // Each press acts once, as the current buttons do.
    if (eng::neq(Activado, 1) || eng::instance_exists(obj::fx_Transition_Out)) return;
    // Cleared before action(), so later steps do not repeat it.
    Activado = 0;
    action();
}

int OldMenuButton::label_colour() const {
    return eng::c_white;
}

void OldMenuButton::drawEnd() {
    const std::string text = label();
    const eng::SpriteInfo* s = eng::sprites().get(sprite_index);
    const double half_w = s ? s->width / 2.0 : 0, half_h = s ? s->height / 2.0 : 0;
    const double ox = s ? s->xorig : 0, oy = s ? s->yorig : 0;
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    if (label_on_sprite()) {
        eng::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, eng::c_white, label_alpha());
        eng::draw_set_font(game_font("font_SmallHitBox_Small"));
        eng::draw_set_alpha(label_alpha());
        // x - ox is the sprite's left edge, so adding half the width gives its centre whatever the
        // origin: 64 wide with origin 32 puts the label at x.
        draw_text_outline_width_sombra_color(x - ox + half_w, y - oy + half_h, text, 3, label_colour());
        // The alpha is shared drawing state and must not stay lowered.
        eng::draw_set_alpha(1);
    } else if (!text.empty()) {
        eng::draw_set_font(game_font("font_SmallHitBox_Mid"));
        // Here the origin is not subtracted: x itself counts as the left edge.
        draw_text_outline_width_sombra(x + half_w, 316, text, 3);
    }
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

void OldMenuButton::fields(eng::Archive& a) {
    // Archived, so a press still waiting for its fade is part of the stored state.
    a("Activado", Activado);
}

}  // namespace game
