/*
 * Paints black, then the centred message, then a second black layer with opacity a. Raising a from
 * -1 to 1 leaves the text clear at first and then buries it.
 */
#include "core/fx_Transition_Unlock.hpp"

#include "core/fades.hpp"
#include "core/fonts.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

void fx_Transition_Unlock::create() {
    texto = lang(5002);
}

void fx_Transition_Unlock::drawEnd() {
    const double w = eng::room_width(), h = eng::room_height();
    fade_fill(0, 0, w, h, eng::c_black, 1);
    eng::draw_set_font(game_font("fontUnlock"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_colour(eng::c_white);
    eng::draw_text(w / 2, h / 2, texto);
    // Alignment is shared drawing state, so it goes back to left and top for whatever draws next.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    fade_fill(0, 0, w, h, eng::c_black, a);
    a += 0.005;
    if (a >= 1) eng::room_goto(rm::room_GameOver);
}

void fx_Transition_Unlock::fields(eng::Archive& ar) {
    eng::Instance::fields(ar);
    // The parameter is called ar here because a is the opacity member.
    ar("texto", texto)("a", a);
}

}  // namespace game
