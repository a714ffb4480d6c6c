/*
 * Draws the selected challenge's name and description in capitals, each as a translucent black
 * copy two pixels off and then the coloured text. The choice comes from global.characterSelected,
 * the same global the character panel reads, so nothing is stored here between frames.
 */
#include "frontend/objChallengeInfo.hpp"

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/challenge_catalogue.hpp"
#include "frontend/progression.hpp"

namespace game {

namespace {}

void objChallengeInfo::drawEnd() {
    // -1 means that nothing is selected yet, and the catalogue is not asked.
    if (eng::eq(global.characterSelected, -1)) return;
    const double id = global.characterSelected;
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_font(game_font("fontCharacterItem"));
    const std::string name = eng::string_upper(get_challenge(id, "name").str());
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.77);
    eng::draw_text(312 + 2, 290 + 2, name);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(check_challenge_unlocked(id) ? eng::c_lime : eng::c_aqua);
    eng::draw_text(312, 290, name);

    eng::draw_set_font(game_font("fontCharacterDescription8"));
    eng::draw_set_valign(eng::fa_top);
    // Measured after the font is set, since the height depends on it; the description starts one
    // such line below y + 28.
    const double h = eng::string_height("ABC");
    const std::string text = eng::string_upper(get_challenge(id, "description").str());
    const double cx = eng::room_width() / 2;
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.77);
    eng::draw_text_ext(cx + 2, y + 28 + h + 2, text, -1, 350);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
    eng::draw_text_ext(cx, y + 28 + h, text, -1, 350);
    // Only the horizontal alignment needs resetting, as the vertical one is already at the top.
    eng::draw_set_halign(eng::fa_left);
}

}  // namespace game
