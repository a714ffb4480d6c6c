/*
 * Draws the tower-mode panel in a single pass: the sentence at the instance's own position, then a
 * heading at a fixed place on the screen. Nothing is cached.
 */
#include "frontend/control_Intro_ModoTorre.hpp"

#include "core/fonts.hpp"
#include "core/text_draw.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

const char* const kTowerModeSentence =
    "Sube piso a piso por la torre y derrota a todos los enemigos que te salgan al paso hasta llegar a la "
    "sala de Murkmaw.";

void control_Intro_ModoTorre::draw() {
    eng::draw_set_font(game_font("font_SmallHitBox_Small"));
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    // The line spacing comes from the height of the current font, so the font must be set before
    // this.
    const double sep = eng::string_height("ACB") + 6;
    eng::draw_set_colour(eng::c_black);
    // Black copies reach up to 2 pixels out in eight directions and form the outline; the white
    // text has to follow, or they would cover it.
    for (int d = 0; d <= 2; ++d)
        for (int k = 0; k < 8; ++k) {
            const int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
            eng::draw_text_ext(x + dx[k] * d, y + dy[k] * d, kTowerModeSentence, sep, 600);
        }
    eng::draw_set_colour(eng::c_white);
    eng::draw_text_ext(x, y, kTowerModeSentence, sep, 600);

    eng::draw_set_font(game_font("font_SmallHitBox_Big"));
    eng::draw_set_halign(eng::fa_center);
    draw_text_outline_width(166, 90, "Modo#Torre", 3);
    eng::draw_set_halign(eng::fa_left);
}

}  // namespace game
