/*
 * Draws the screen of held items and reads its input in the same pass: drawGui paints the panel,
 * cells, buttons and texts and tests the pointer against each pressable part as it goes. create
 * copies the held ids into pItems, the page number picks a stretch of that list, and the cells
 * cache their id and icon the first time they are drawn. clear_selection empties those caches and
 * the page's count, so it has to follow a change of page or list. A drop takes the item from the
 * player and rebuilds the list; leaving ends the pause before the viewer destroys itself.
 */
#include "player/objItemViewer.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/gamepad_MenuNav.hpp"
#include "items/item_catalogue.hpp"
#include "player/gamepad.hpp"
#include "player/inventory.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "texts/lang.hpp"

namespace game {

using eng::eq;

namespace {

// NEXT stands where a 24th cell would: 77 + 62 * 5 = 387 and 90 + 62 * 3 = 276. A page of more
// than 23 cells would put one under it.
constexpr double kNextX = 387, kNextY = 276;
// A cell takes presses in a square 48 wide while the centres are 62 apart, so 14 pixels lie
// between neighbours and one press cannot hit two.
constexpr double kCellHalf = 24;
constexpr double kDropX = 445, kDropY = 214, kExitX = 445, kExitY = 276;
// The areas start at 433, right of the last column's hit edge at 387 + 24 = 411, so one press
// cannot select a cell and also drop or leave.
constexpr double kWideLeft = 433, kWideRight = 637, kDropTop = 190, kDropBottom = 238, kExitTop = 252,
                 kExitBottom = 300;
constexpr int kPlainPlate = 13;  // the button picture's frame without a symbol
// The viewer's panel holds the cells, the selected item's texts and the two wide buttons, whose pictures
// are drawn narrower than their hit areas so that they stand inside the panel's right edge.
constexpr double kPanelLeft = 36, kPanelTop = 24, kPanelRight = 628, kPanelBottom = 318;
constexpr double kShelfLeft = 46, kShelfTop = 60, kShelfRight = 418, kShelfBottom = 310;  // the cells' inset
constexpr double kWideScaleX = 0.8, kWideScaleY = 0.9;
const int kPanelEdge = eng::make_colour_rgb(20, 12, 28), kPanelFill = eng::make_colour_rgb(30, 34, 58),
          kPanelLine = eng::make_colour_rgb(64, 72, 112), kShelfFill = eng::make_colour_rgb(22, 24, 42);

// Painted from the outside in: the fill is 2 pixels smaller on each side and so leaves the edge
// colour showing as a border. Another order would cover it.
void draw_panel() {
    eng::draw_set_alpha(0.94);
    eng::draw_set_colour(kPanelEdge);
    eng::draw_rectangle(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, false);
    eng::draw_set_colour(kPanelFill);
    eng::draw_rectangle(kPanelLeft + 2, kPanelTop + 2, kPanelRight - 2, kPanelBottom - 2, false);
    eng::draw_set_colour(kPanelLine);
    eng::draw_rectangle(kPanelLeft + 4, kPanelTop + 4, kPanelRight - 4, kPanelBottom - 4, true);
    eng::draw_set_colour(kShelfFill);
    eng::draw_rectangle(kShelfLeft, kShelfTop, kShelfRight, kShelfBottom, false);
    // Alpha and colour stay set for whatever is drawn next, so both are put back.
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
}
constexpr int kNameColour = eng::c_orange;

// An unset binding is refused before its value is used as a button number. The first pad found
// pressing ends the search, so two pads in one frame make one confirm.
bool pad_confirm() {
    if (!is_binding(global.GP_SHOOT_DOWN)) return false;
    for (int pad = 0; pad < eng::gamepad_get_device_count(); ++pad)
        if (eng::gamepad_is_connected(pad) &&
            eng::gamepad_button_check_pressed(pad, int(global.GP_SHOOT_DOWN)))
            return true;
    return false;
}

}  // namespace

// Cells count from 1, six to a row: cell 8 has column 7 % 6 = 1 and so x 139.
double objItemViewer::cell_x(int k) {
    return 77 + 62 * ((k - 1) % 6);
}
// The integer division gives the row: cell 6 is still in row 0 (y 90), cell 7 starts row 1 (y
// 152).
double objItemViewer::cell_y(int k) {
    return 90 + 62 * ((k - 1) / 6);
}

bool objItemViewer::drop_offered() {
    return !eng::truthy(global.Modo_Challenge_Activo) && !network_is_online();
}

void objItemViewer::create() {
    depth = -100;
    build_list();
    max_page = std::floor(double(pItems.size()) / kItemsPerPage);
    clear_selection();
    // The ITEMS button's slot (460, 260) lies inside EXIT's area, so without this wait another
    // press at the same spot could close the viewer at once.
    alarm[kAlarmExitGrace] = 50;
    lang95 = lang(95);
    lang96 = lang(96);
    lang36 = lang(36);
    lang7031 = lang(7031);
    if (!eng::instance_exists(obj::gamepad_MenuNav)) eng::instance_create<gamepad_MenuNav>(0, 0);
}

void objItemViewer::cleanUp() {
    eng::with(obj::gamepad_MenuNav, [](eng::Instance& n) { eng::instance_destroy(n); });
}

// Without a held list the result is empty. Skipping the zeros shifts positions, so an index into
// pItems is not an index into the held list; that is why a drop goes by id.
void objItemViewer::build_list() {
    pItems.clear();
    if (const std::vector<double>* held = held_items())
        for (double id : *held)
            if (!eq(id, 0)) pItems.push_back(id);
}

// The -2 entries make drawGui read the cells again, and the -1 makes it count the page again.
void objItemViewer::clear_selection() {
    Selected = -1;
    itemID.fill(-2);
    itemIcon.fill(-2);
    selectedName.clear();
    selectedDesc.clear();
    dsListSize = -1;
}

void objItemViewer::drawGui() {
    const bool confirm = pad_confirm();
    const double mx = eng::device_mouse_x_to_gui(0), my = eng::device_mouse_y_to_gui(0);
    const bool press = eng::device_mouse_check_button_pressed(0, eng::mb_left) || confirm;
    auto near = [&](double cx, double cy) {
        return std::abs(mx - cx) < kCellHalf && std::abs(my - cy) < kCellHalf;
    };
    auto centred = [](double x, double y, const std::string& s) {
        eng::draw_set_halign(eng::fa_center);
        eng::draw_set_valign(eng::fa_middle);
        draw_text_outline_soft(x, y, s);
        eng::draw_set_halign(eng::fa_left);
        eng::draw_set_valign(eng::fa_top);
    };

    draw_panel();
    // 1, 2. NEXT.
    eng::draw_sprite_ext(spr::spr_Boton_Ingame, kPlainPlate, kNextX, kNextY, 0.9, 0.9, 0, eng::c_white, 1);
    eng::draw_set_font(game_font("font_SmallHitBox_Smaller"));
    centred(kNextX, kNextY, lang7031);
    if (press && near(kNextX, kNextY)) {
        // Past the last page it wraps to 0. The count is worked out again just below, so the new
        // page's cells are drawn in this same frame.
        current_page = current_page + 1 > max_page ? 0 : current_page + 1;
        clear_selection();
    }
    // 3.
    if (eq(dsListSize, -1)) dsListSize = double(pItems.size()) - kItemsPerPage * current_page;
    // 4. The cells of the page.
    const int first = int(kItemsPerPage * current_page);
    // The count may exceed a page: with 30 items, page 0 has 30 and is capped at 23 cells, page 1
    // has 30 - 23 = 7.
    for (int k = 1; k <= std::min<double>(kItemsPerPage, dsListSize); ++k) {
        const size_t at = size_t(first + k - 1);
        if (at >= pItems.size()) break;
        // The catalogue is asked for the icon once per cell, not in each frame.
        if (eq(itemID[size_t(k)], -2)) {
            itemID[size_t(k)] = pItems[at];
            itemIcon[size_t(k)] = get_item(pItems[at], ITEM_ICON).num();
        }
        const double cx = cell_x(k), cy = cell_y(k);
        eng::draw_sprite_ext(spr::spr_Boton_Ingame, kPlainPlate, cx, cy, 0.9, 0.9, 0, eng::c_white, 1);
        if (!eq(itemIcon[size_t(k)], -1))
            eng::draw_sprite_ext(int(itemIcon[size_t(k)]), 0, cx, cy, 1.5, 1.5, 0, eng::c_white, 1);
        if (eq(Selected, k)) {
            eng::draw_set_colour(eng::c_white);
            eng::draw_circle(cx, cy, 23, true);
        }
        // The ring was tested above, so it appears from the next frame; the texts are drawn
        // further down and change in this one.
        if (press && near(cx, cy)) {
            Selected = k;
            selectedName = get_item(itemID[size_t(k)], ITEM_NAME).str();
            selectedDesc = get_item(itemID[size_t(k)], ITEM_DESC_LONG).str();
        }
    }
    // 5. DROP and EXIT.
    const bool drop = drop_offered();
    if (drop)
        eng::draw_sprite_ext(spr::spr_Boton_Ingame_Large, 0, kDropX, kDropY, kWideScaleX, kWideScaleY, 0,
                             eng::c_white, 1);
    eng::draw_sprite_ext(spr::spr_Boton_Ingame_Large, 0, kExitX, kExitY, kWideScaleX, kWideScaleY, 0,
                         eng::c_white, 1);
    eng::draw_set_font(game_font("font_SmallHitBox_Small"));
    eng::draw_set_valign(eng::fa_middle);
    if (drop) {
        // DROP is dimmed while no cell is selected, matching the test that ignores its press then.
        eng::draw_set_alpha(eq(Selected, -1) ? 0.5 : 1);
        draw_text_outline_soft(kDropX, kDropY, lang95);
        eng::draw_set_alpha(1);
    }
    draw_text_outline_soft(kExitX, kExitY, lang36);
    eng::draw_set_valign(eng::fa_top);
    // 6. The selected item: its name ends at y 70, its description starts at y 72.
    if (!selectedName.empty()) {
        eng::draw_set_font(game_font("font_GoldDouble"));
        eng::draw_set_valign(eng::fa_bottom);
        draw_text_outline_soft_ext_ext(425, 70, selectedName, 2, kNameColour, 200);
        eng::draw_set_valign(eng::fa_top);
    }
    if (!selectedDesc.empty()) {
        eng::draw_set_font(game_font("fontMapTextDescription"));
        draw_text_outline_soft_ext_ext(425, 72, selectedDesc, 1, eng::c_white, 200);
    }
    eng::draw_set_colour(eng::c_white);
    // 7. DROP.
    const bool in_drop = mx > kWideLeft && mx < kWideRight && my > kDropTop && my < kDropBottom;
    if (drop && press && in_drop && !eq(Selected, -1)) {
        // Selected counts within the page: cell 3 of page 1 is entry 23 + 3 - 1 = 25.
        const size_t at = size_t(first) + size_t(Selected) - 1;
        if (at < pItems.size()) {
            // The id is copied out first, since the list is emptied before the item is taken away.
            const double item = pItems[at];
            pItems.clear();
            player_lose_item(item);
            build_list();
            clear_selection();
        }
    }
    // 8. EXIT, after the first 50 frames.
    const bool in_exit = mx > kWideLeft && mx < kWideRight && my > kExitTop && my < kExitBottom;
    if (!(alarm[kAlarmExitGrace] > 0) && press && in_exit) {
        resume_and_save_settings();
        eng::instance_destroy(this);
        // The viewer has just been destroyed, so nothing more is drawn for it.
        return;
    }
    // 9.
    if (pItems.empty()) {
        eng::draw_set_font(game_font("font_GoldDouble"));
        centred(250, 200, lang96);
    }
}

void objItemViewer::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    // The cell caches and the selection only make sense with the list and page they were read
    // from, so they are archived together.
    a("pItems", pItems)("items_per_page", items_per_page)("current_page", current_page)("max_page", max_page);
    a("dsListSize", dsListSize)("Selected", Selected)("itemID", itemID)("itemIcon", itemIcon);
    a("selectedName", selectedName)("selectedDesc", selectedDesc)("lang95", lang95)("lang96", lang96);
    a("lang36", lang36)("lang7031", lang7031);
}

}  // namespace game
