#include "frontend/objCharacterInfo.hpp"

#include "assets.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/character_catalogue.hpp"
#include "frontend/objCharacterSelect.hpp"
#include "items/item_icon.hpp"

namespace game {

namespace {

// Text over a black copy `offset` pixels right and down at `shade` opacity.
void shadowed(double x, double y, const std::string& text, int colour, double shade, double offset,
              double sep = -1, double wrap = -1) {
    // The shadow goes first so that the text covers it. Opacity returns to 1 before the coloured
    // copy, and the colour ends at white for whatever is drawn next.
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(shade);
    eng::draw_text_ext(x + offset, y + offset, text, sep, wrap);
    eng::draw_set_alpha(1);
    eng::draw_set_colour(colour);
    eng::draw_text_ext(x, y, text, sep, wrap);
    eng::draw_set_colour(eng::c_white);
}
}  // namespace

void objCharacterInfo::drawEnd() {
    if (eng::eq(global.characterSelected, -1)) return;
    const double id = global.characterSelected;
    // Locked unless a card with this id says otherwise, so a character whose card is gone also
    // shows as locked.
    unlocked = 0;
    eng::world().with<objCharacterSelect>([&](objCharacterSelect& card) {
        if (eng::eq(card.playerID, id) && eng::eq(card.unlocked, 1)) unlocked = 1;
    });
    const bool playable = eng::eq(unlocked, 1);

    eng::draw_set_font(game_font("fontCharacterItem"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    const std::string name = playable ? eng::string_upper(get_character(id, "name").str()) : "???";
    shadowed(312, 240, name, playable ? eng::c_orange : eng::c_red, 0.9, 2);

    eng::draw_set_font(game_font("fontCharacterDescription8"));
    eng::draw_set_halign(eng::fa_left);
    // One line of the small font, used both to push the text down and as its line spacing; the
    // unlock hint gets two pixels more per line.
    const double h = eng::string_height("ABC");
    if (playable)
        shadowed(x + 180, y - 4 + h, eng::string_upper(get_character(id, "description").str()), eng::c_white,
                 0.77, 2, h, 170);
    else
        shadowed(x + 180, y - 4 + h, eng::string_upper(get_character(id, "unlock").str()), eng::c_grey, 0.77,
                 2, h + 2, 170);

    CharacterStart start = get_character(id, *this);
    // -1 marks an empty slot. A character with one starting item leaves the second at -1, and
    // items after the second are not shown.
    double item[2] = {-1, -1};
    if (start.has_items())
        for (size_t k = 0; k < 2 && k < start.items.size(); ++k) item[k] = start.items[k];
    const double slot_x[2] = {x + 52, x + 112};
    for (int k = 0; k < 2; ++k) {
        // Item id 0 is a real item, hence the test for 0 or above. A locked character's items stay
        // hidden, with both slots at half opacity.
        const bool shown = item[k] >= 0 && playable;
        eng::draw_sprite_ext(spr::spr_UI_Item, 1, slot_x[k], y - 10, 2, 2, 0, eng::c_white, shown ? 1 : 0.5);
        if (!shown) continue;
        const int icon = item_icon(item[k]);
        // The icon is drawn 30 pixels right and down from the slot's position; an item without an
        // icon leaves the slot plain.
        if (icon >= 0) eng::draw_sprite_ext(icon, 1, slot_x[k] + 30, y - 10 + 30, 2, 2, 0, eng::c_white, 1);
    }

    // The order here fixes both the icon and its place in the table below, so the two arrays must
    // change together.
    const double flags[6] = {unlocked, murkmaw, basement, portal, skeleton, mimic};
    const double at[6][2] = {{x - 40, y - 10}, {x - 10, y - 10}, {x - 40, y + 20},
                             {x - 10, y + 20}, {x + 20, y - 10}, {x + 20, y + 20}};
    // Each mark owns two frames, the first for 1 and the second for anything else, including the
    // initial -1. For portal, k is 3, so it shows frame 6 or 7.
    for (int k = 0; k < 6; ++k)
        eng::draw_sprite(spr::sprAdventureProgressIcons, eng::eq(flags[k], 1) ? 2 * k : 2 * k + 1, at[k][0],
                         at[k][1]);
}

void objCharacterInfo::fields(eng::Archive& a) {
    a("unlocked", unlocked)("murkmaw", murkmaw)("basement", basement)("portal", portal)("skeleton", skeleton);
    a("mimic", mimic);
    // The panel also acts as a CharacterPerformer, so that part's state is archived along with the
    // marks.
    performer_fields(a);
}

}  // namespace game
