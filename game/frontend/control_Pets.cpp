/*
 * Runs the pets screen: create reloads the unlocked list from the save file, step selects or
 * equips a pet, and draw shows the details and the page's grid. A pet's entry in the list is its
 * level, with 0 or less meaning locked, and it decides the silhouette, the level text and whether
 * the pet can be equipped. Names and icons are cached per selection and page, while levels are
 * read in every draw, so a level change shows without refreshing the caches.
 */
#include "frontend/control_Pets.hpp"

#include <algorithm>

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/pet_catalogue.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
constexpr double kIconX = 90, kIconY = 84;
constexpr double kTextX = 150, kWrap = 350;
constexpr int kOrange = 4235519;
}  // namespace

// Level 1 costs 200 and level 4 costs 500.
double pet_level_price(double level) {
    return 100 + 100 * level;
}

// 4 defeats leave 7 to go; from 11 on the answer stays 0.
double pet_defeats_left(double kills) {
    return std::max(0.0, 11 - kills);
}

int control_Pets::entries() const {
    return count_pets();
}

void control_Pets::create() {
    Item = 0;
    Pagina = 0;
    // The global is refreshed from the file before it is split, so the levels shown here are the
    // saved ones.
    global.Pets_Desbloqueados = save_read_pets_unlocked();
    level.clear();
    string_explode(global.Pets_Desbloqueados, "|", level);
    shown_item = -1;
    shown_page = -1;
}

void control_Pets::step() {
    const double chosen = chosen_cell();
    if (chosen >= 0) {
        // Compares with the selection from before this press, so Item must be assigned afterwards;
        // otherwise the first press would already equip. Pet 0 is selected on arrival, so one
        // press equips it if it is unlocked. A locked pet can be selected but not equipped.
        if (eng::eq(chosen, Item) && entry(chosen) > 0) {
            global.Jugador_Pet = chosen;
            save_write_pet();
        }
        Item = chosen;
    }
    label_page_buttons();
}

void control_Pets::draw() {
    if (eng::neq(shown_item, Item)) {
        const eng::Value name = get_pet(Item, PET_NAME), ability = get_pet(Item, PET_DESCRIPTION),
                         icon = get_pet(Item, PET_SPRITE);
        pet_name_text = eng::string_upper(name.is_text() ? name.str() : std::string());
        pet_ability = eng::string_upper(ability.is_text() ? ability.str() : std::string());
        // A text answer is no sprite; -1 makes the drawing below skip the icon.
        pet_icon = icon.is_text() ? -1 : icon.num();
        shown_item = Item;
    }
    if (eng::neq(shown_page, Pagina)) {
        for (int k = 0; k < catalogue_grid::kCells; ++k) {
            const double id = catalogue_grid::kCells * Pagina + k;
            const eng::Value icon = id < entries() ? get_pet(id, PET_SPRITE) : eng::Value();
            // The id is tested again because the empty value used past the last pet must not be
            // taken for a sprite number.
            page_icons[size_t(k)] = id < entries() && !icon.is_text() ? icon.num() : -1;
        }
        shown_page = Pagina;
    }

    // The details.
    const double lvl = entry(Item);
    const bool unlocked = lvl > 0;
    draw_display_case(kIconX, kIconY);
    if (pet_icon >= 0)
        eng::draw_sprite_ext(int(pet_icon), 0, kIconX, kIconY, 3, 3, 0,
                             unlocked ? eng::c_white : eng::c_black, 1);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_font(game_font("fontCharacterName"));
    const std::string name = unlocked ? pet_name_text : "???";
    draw_text_outline_width(kTextX, 22, name, 3);
    if (unlocked) {
        const std::string lvl_text = eng::string_upper(" (lvl " + eng::string_int(lvl) + ")");
        // The level follows directly after the name, so the name's width has to be measured while
        // its font is still set. Red marks the top level, lime the levels below it.
        draw_text_outline_color(kTextX + eng::string_width(name), 22, lvl_text,
                                lvl >= kPetMaxLevel ? eng::c_red : eng::c_lime);
    }
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_font(game_font("fontCharacterDescription8"));
    draw_text_outline_soft_ext_ext(kTextX, 50, eng::string_upper(lang(3006)), 1, eng::c_white, kWrap);
    eng::draw_set_font(game_font("fontCharacterDescription8"));
    // The ability is revealed only at the top level; an unlocked pet of level 1 to 4 shows the
    // same question marks as a locked one.
    if (lvl >= kPetMaxLevel)
        draw_text_outline_soft_ext_ext(kTextX, 72, pet_ability, 1, kOrange, kWrap);
    else
        draw_text_outline_soft_ext_ext(kTextX, 72, "???", 1, eng::c_white, kWrap);
    eng::draw_set_colour(eng::c_white);

    // The grid.
    for (int k = 0; k < catalogue_grid::kCells; ++k) {
        const double id = catalogue_grid::kCells * Pagina + k;
        if (id >= entries()) {
            draw_placeholder(k);
            continue;
        }
        // The equipped test comes first, so a pet that is both equipped and selected gets frame 3,
        // not 1.
        const int frame = eng::eq(id, global.Jugador_Pet) ? 3 : eng::eq(id, Item) ? 1 : 0;
        draw_cell(k, frame);
        const double icon = page_icons[size_t(k)];
        if (icon >= 0)
            eng::draw_sprite_ext(int(icon), 0, catalogue_grid::cell_x(k), catalogue_grid::cell_y(k), 1.5, 1.5,
                                 0, entry(id) > 0 ? eng::c_white : eng::c_black, 1);
    }

    draw_counter(kCounterX, kCounterY, lang(3005), obtained(), entries());
}

// The page and item markers travel with their cached contents, so after a restore draw does not
// trust a marker whose texts or icons are missing.
void control_Pets::fields(eng::Archive& a) {
    CatalogueScreen::fields(a);
    a("shown_item", shown_item)("pet_name_text", pet_name_text)("pet_ability", pet_ability)("pet_icon",
                                                                                            pet_icon);
    a("shown_page", shown_page)("page_icons", page_icons);
}

}  // namespace game
