/*
 * Joins the names from the character and boss catalogues into one line and draws it, asking for
 * boss -1 when there is no dungeon.
 */
#include "dungeon/transicion_Letras.hpp"

#include "bosses/boss_catalogue.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/character_catalogue.hpp"

namespace game {

std::string transicion_Letras::caption() {
    control_Dungeon* d = dungeon();
    const eng::Value boss = get_boss(d ? d->Dungeon_Boss : -1, BOSS_NAME);
    // A floor without a boss names it as a script prints nothing.
    return get_character(global.characterSelected, "name").str() + " VS " +
           (boss.is_nothing() ? std::string("undefined") : boss.str());
}

void transicion_Letras::draw() {
    eng::draw_set_font(game_font("fontTransition"));
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_halign(eng::fa_center);
    eng::draw_text(eng::world().room_width / 2, kCaptionY, caption());
    // Alignment is drawing state that outlives this call, so it goes back to left; the font and
    // colour stay as set here.
    eng::draw_set_halign(eng::fa_left);
}

}  // namespace game
