/*
 * Draws one challenge card of the carousel, with its number and completion text when it is in
 * front. The card art and the stamp are drawn for each card, then draw_card() returns early unless
 * selected() holds. Completion is asked from the progression store at each draw, while alarm 0
 * keeps a copy in unlocked.
 */
#include "frontend/objChallengeSelect.hpp"

#include <cstdio>

#include "assets.hpp"
#include "core/fonts.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/progression.hpp"
#include "texts/lang.hpp"

namespace game {

// Ids count from 0: id 0 gives "#01" and id 19 gives "#20". The two digits are a minimum width, so
// 99 gives "#100".
std::string challenge_number_label(double id) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "#%02d", int(id) + 1);
    return buf;
}

void objChallengeSelect::alarmEvent(int n) {
    if (n == 0) unlocked = check_challenge_unlocked(playerID) ? 1 : 0;
}

void objChallengeSelect::draw_card(double dx, double dy, double scale) {
    const bool complete = check_challenge_unlocked(playerID);
    eng::draw_sprite_ext(spr::sprChallengeIcon, complete ? 1 : 0, dx, dy, scale, scale, 0, eng::c_white,
                         alpha);
    if (complete)
        eng::draw_sprite_ext(spr::sprChallengeComplete, 0, dx, dy, scale, scale, 0, eng::c_white, alpha);
    if (!selected()) return;
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_font(game_font("fontCharacterName"));
    // Its "#" is the sign itself, not a line break.
    const std::string number = challenge_number_label(playerID);
    // Raw mode is drawing state that outlasts this call, so it is switched off again right after
    // the number; otherwise later texts would lose their "#" line breaks.
    eng::draw_set_text_raw(true);
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.77);
    eng::draw_text(dx + 2, dy - 40 + 2, number);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
    eng::draw_text(dx, dy - 40, number);
    eng::draw_set_text_raw(false);
    if (complete) {
        eng::draw_set_font(game_font("fontCharacterDescription8"));
        const std::string& done = lang(6504);
        eng::draw_set_colour(eng::c_black);
        eng::draw_set_alpha(0.77);
        // Two shadow copies, one and two pixels off, give this small text a thicker edge than the
        // number has.
        eng::draw_text(dx + 1, dy + 30 + 1, done);
        eng::draw_text(dx + 2, dy + 30 + 2, done);
        eng::draw_set_alpha(1);
        eng::draw_set_colour(eng::c_red);
        eng::draw_text(dx, dy + 30, done);
        eng::draw_set_colour(eng::c_white);
    }
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

}  // namespace game
