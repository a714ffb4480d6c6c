/*
 * Runs the item library: create splits the saved list of discovered items, step turns a press on
 * the grid into the selected item, and draw shows that item and its page. Texts and icons are
 * looked up in draw only when the selection or page differs from the one last cached, so the order
 * of step and draw does not matter to the caches. Discovery is read afresh in every draw and
 * decides between the real look and the black silhouette.
 */
#include "frontend/control_Biblioteca.hpp"

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_icon.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
constexpr double kIconX = 90, kIconY = 84;
constexpr double kTextX = 150, kWrap = 350;
}  // namespace

int control_Biblioteca::entries() const {
    return count_items();
}

// Neither marker can equal the starting item or page 0, so the first draw fills both caches.
void control_Biblioteca::create() {
    Item = 0;
    Pagina = 0;
    level.clear();
    string_explode(global.Items_Desbloqueados, "|", level);
    shown_item = -1;
    shown_page = -1;
}

void control_Biblioteca::step() {
    const double chosen = chosen_cell();
    // A negative answer means no cell was chosen, and the earlier selection stays.
    if (chosen >= 0) Item = chosen;
    label_page_buttons();
}

void control_Biblioteca::draw() {
    if (eng::neq(shown_item, Item)) {
        // An answer that is not text becomes an empty string, so the drawing below needs no check
        // of its own.
        const eng::Value name = get_item(Item, ITEM_NAME), desc = get_item(Item, ITEM_DESC_LONG);
        item_name = eng::string_upper(name.is_text() ? name.str() : std::string());
        item_desc = eng::string_upper(desc.is_text() ? desc.str() : std::string());
        item_icon_spr = item_icon(Item);
        shown_item = Item;
    }
    if (eng::neq(shown_page, Pagina)) {
        for (int k = 0; k < catalogue_grid::kCells; ++k) {
            // Page 2 covers ids 32 to 47, since 16 * 2 + 0 = 32. Ids past the last item store -1,
            // so no icon of the previous page survives in that cell.
            const double id = catalogue_grid::kCells * Pagina + k;
            page_icons[size_t(k)] = id < entries() ? item_icon(id) : -1;
        }
        shown_page = Pagina;
    }

    // The details.
    const bool known = discovered(Item);
    draw_display_case(kIconX, kIconY);
    if (item_icon_spr >= 0)
        eng::draw_sprite_ext(int(item_icon_spr), 0, kIconX, kIconY, 4, 4, 0,
                             known ? eng::c_white : eng::c_black, 1);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_font(game_font("fontCharacterName"));
    draw_text_outline_width(kTextX, 22, known ? item_name : "???", 3);
    if (known) {
        eng::draw_set_font(game_font("fontCharacterDescription8"));
        draw_text_outline_soft_ext_ext(kTextX, 50, item_desc, 1, eng::c_white, kWrap);
    }

    // The grid.
    for (int k = 0; k < catalogue_grid::kCells; ++k) {
        const double id = catalogue_grid::kCells * Pagina + k;
        // With 40 items, page 2 shows items in cells 0 to 7 and placeholders from cell 8 on, where
        // 32 + 8 reaches the count.
        if (id >= entries()) {
            draw_placeholder(k);
            continue;
        }
        draw_cell(k, eng::eq(id, Item) ? 1 : 0);
        const double icon = page_icons[size_t(k)];
        if (icon >= 0)
            eng::draw_sprite_ext(int(icon), 0, catalogue_grid::cell_x(k), catalogue_grid::cell_y(k), 2, 2, 0,
                                 discovered(id) ? eng::c_white : eng::c_black, 1);
    }

    draw_counter(kCounterX, kCounterY, lang(15), obtained(), entries());
}

// The markers are archived together with the texts and icons they vouch for; a marker restored
// alone would match and leave draw showing stale contents.
void control_Biblioteca::fields(eng::Archive& a) {
    CatalogueScreen::fields(a);
    a("shown_item", shown_item)("item_name", item_name)("item_desc", item_desc)("item_icon_spr",
                                                                                item_icon_spr);
    a("shown_page", shown_page)("page_icons", page_icons);
}

}  // namespace game
