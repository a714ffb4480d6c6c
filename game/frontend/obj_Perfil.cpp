#include "frontend/obj_Perfil.hpp"

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/save_file.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/services/dialog.hpp"
#include "engine/store/archive.hpp"
#include "frontend/road_art.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {}

std::string nickname_from_answer(const std::string& answer) {
    return eng::string_copy(eng::string_upper(eng::string_lettersdigits(answer)), 1, 10);
}

obj_Perfil::obj_Perfil() {
    sprite_index = road_spr::spr_Perfil;
}

void obj_Perfil::create() {
    // Written back at once, so the key exists from the first visit on (and a damaged one is mended).
    global.Nombre = save_read_nickname();
    save_write_nickname(global.Nombre);
    w = 0;
}

void obj_Perfil::leftPressed() {
    Pre_Nombre = global.Nombre;
    request = eng::get_string_async(lang(6), "");
    w = 1;
}

void obj_Perfil::asyncEvent(const eng::AsyncEvent& e) {
    if (e.kind != eng::AsyncKind::Dialog || eng::neq(w, 1) || eng::neq(e.num("id", -1), request)) return;
    // A cancelled or empty answer leaves the box waiting.
    if (eng::neq(e.num("status"), 1) || e.str("result").empty()) return;
    const std::string name = nickname_from_answer(e.str("result"));
    global.Nombre = name.empty() ? Pre_Nombre : name;
    // The lock is lifted even when the old, possibly empty, nickname stays.
    global.Comprobar_Primera_Vez = 0;
    save_write_nickname(global.Nombre);
    w = 0;
}

void obj_Perfil::drawEnd() {
    if (sprite_index >= 0) eng::draw_sprite(sprite_index, 0, x, y);
    eng::draw_set_font(game_font("font_UI"));
    eng::draw_set_halign(eng::fa_right);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_colour(eng::c_white);
    eng::draw_text(x + 127, y + 12, global.Nombre.empty() ? lang(9) : global.Nombre);
    eng::draw_set_colour(eng::c_orange);
    eng::draw_text(x + 117, y + 24, string_comma(eng::string(global.Monedas_General)));
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

void obj_Perfil::fields(eng::Archive& a) {
    a("w", w)("Pre_Nombre", Pre_Nombre)("request", request);
}

}  // namespace game
