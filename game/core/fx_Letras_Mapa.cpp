/*
 * Slides, ages and removes itself in drawGui, so its life is counted in interface draws.
 */
#include "core/fx_Letras_Mapa.hpp"

#include "core/fonts.hpp"
#include "core/helpers.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

fx_Letras_Mapa::fx_Letras_Mapa() {
    persistent = true;
}

void fx_Letras_Mapa::drawGui() {
    // A banner made at y 20 or lower on the screen does not slide.
    if (y < 20) y = tween_to(y, 20, 10);
    // This is a countdown, not an opacity: the text calls never receive it, and 6 / 0.025 gives
    // 240 draws.
    Alpha -= 0.025;
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_font(game_font("fontCharacterTitle"));
    draw_text_shadow(x, y, Texto, 3);
    eng::draw_set_font(game_font("fontMapTextDescription"));
    draw_text_shadow(x, y + 26, Sub_Texto, 2);
    eng::draw_set_halign(eng::fa_left);
    if (Alpha <= 0) eng::instance_destroy(this);
}

void fx_Letras_Mapa::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Texto", Texto)("Sub_Texto", Sub_Texto)("Alpha", Alpha);
}

}  // namespace game
