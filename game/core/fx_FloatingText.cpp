/*
 * Timer 0 only raises the destroy flag; draw does the rest, moving the text, changing its scale
 * and removing it. Quality 2 draws rippling letters one by one, and other levels draw the whole
 * line at a fixed size. Creation clears the text and colour, so the maker fills them in
 * afterwards.
 */
#include "core/fx_FloatingText.hpp"

#include <cmath>

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void fx_FloatingText::create() {
    text = "";
    color = eng::c_white;
    outline = 0;
    scale = 0;
    destroy = 0;
    alarm[0] = 120;
}

void fx_FloatingText::alarmEvent(int n) {
    if (n == 0) destroy = 1;
}

void fx_FloatingText::draw() {
    y = tween_to(y, ystart - 16, 15);
    eng::draw_set_font(game_font("font_Gold"));
    const bool rippling = eng::eq(global.Quality, 2);
    if (!rippling) {
        eng::draw_set_halign(eng::fa_center);
        if (eng::neq(outline, 0)) {
            draw_text_transformed_outline(x, y, text, 1, 1, 0, eng::c_black, color, 2);
        } else {
            eng::draw_set_colour(color);
            eng::draw_text(x, y, text);
        }
        eng::draw_set_halign(eng::fa_left);
    }
    const bool shrinking = eng::eq(destroy, 1);
    // Updated at every quality level because removal depends on it: below quality 2 the text keeps
    // its full size and vanishes once the unseen scale reaches 0.
    scale = tween_to(scale, shrinking ? 0 : 1, 10);
    if (shrinking && eng::eq(scale, 0)) eng::instance_destroy(this);
    if (!rippling) return;

    // Letter by letter, each riding its own phase of a one-pixel ripple a tenth of a second after the last.
    eng::draw_set_halign(eng::fa_left);
    const double t = eng::current_time_ms() / 1000.0;
    // Letters are placed from the left, so the pen starts half the line's width before x: a
    // 40-pixel line at x 100 starts at 80.
    double lx = x - eng::string_width(text) / 2;
    // Decoding first keeps a letter of several bytes in one piece.
    const std::u32string letters = eng::utf8_decode(text);
    for (size_t k = 0; k < letters.size(); ++k) {
        const std::string letter = eng::utf8_encode(std::u32string(1, letters[k]));
        const double i = double(k + 1);
        // Time is in seconds, so each letter makes one full wave a second, and the eleventh moves
        // in step with the first.
        const double ly = y + 3 + std::sin(2 * eng::kPi * (t + i / 10));
        eng::draw_set_colour(eng::c_black);
        // Four black copies a pixel apart and a fifth at 1.1 times the size form the outline,
        // whatever the outline field says; the coloured letter must come last to lie on top.
        eng::draw_text_transformed(lx + 1, ly, letter, scale, scale, 0);
        eng::draw_text_transformed(lx - 1, ly, letter, scale, scale, 0);
        eng::draw_text_transformed(lx, ly - 1, letter, scale, scale, 0);
        eng::draw_text_transformed(lx, ly + 1, letter, scale, scale, 0);
        eng::draw_text_transformed(lx, ly, letter, 1.1 * scale, 1.1 * scale, 0);
        eng::draw_set_colour(color);
        eng::draw_text_transformed(lx, ly, letter, scale, scale, 0);
        // The letter's unscaled width as the pen moves on by it, the gap to the next letter included.
        lx += eng::string_width(letter + letter) - eng::string_width(letter);
    }
}

void fx_FloatingText::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("text", text)("color", color)("outline", outline)("scale", scale)("destroy", destroy);
}

}  // namespace game
