/*
 * Turns a pointer press into a catalogue id and draws the pieces that the catalogue screens have
 * in common. A press goes through chosen_cell to cell_at for a cell from 0 to 15, and Pagina then
 * shifts that cell to an id. The progress texts in level are read through entry, which also feeds
 * the obtained count. The drawing helpers take what they show as arguments and keep no state.
 */
#include "frontend/catalogue_screen.hpp"

#include "assets.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "objects.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

namespace catalogue_grid {

double cell_x(int k) {
    return kLeft + kPitch * (k % kColumns) + kPressReach;
}
double cell_y(int k) {
    return kTop + kPitch * (k / kColumns) + kPressReach;
}
// Equal to cell_y in the first row; for k = 8 the press centre is 204 + 76 + 30 = 310, while the
// cell is drawn at 298.
double press_y(int k) {
    return kTop + kPressPitch * (k / kColumns) + kPressReach;
}

// Areas are 60 px wide and 64 px apart, so a press in the 4 px gap between columns, or exactly on
// an edge, hits no cell.
int cell_at(double x, double y) {
    for (int k = 0; k < kCells; ++k)
        if (x > cell_x(k) - kPressReach && x < cell_x(k) + kPressReach && y > press_y(k) - kPressReach &&
            y < press_y(k) + kPressReach)
            return k;
    return -1;
}

}  // namespace catalogue_grid

// The bounds are checked before the cast to an index, and a fractional id is cut down: 2.7 reads
// slot 2.
double CatalogueScreen::entry(double id) const {
    if (id < 0 || id >= double(level.size())) return 0;
    double v = 0;
    return eng::parse_real(level[size_t(id)], v) ? v : 0;
}

// With 351 entries there are 22 pages, so +1 from page 21 gives 22, which is past the end and
// becomes 0; -1 from page 0 gives 21. The wrap lands on the first or last page whatever the size
// of the step.
void CatalogueScreen::turn_page(int by) {
    Pagina += by;
    if (Pagina > pages() - 1) Pagina = 0;
    if (Pagina < 0) Pagina = pages() - 1;
}

std::string CatalogueScreen::page_label() const {
    return lang(17) + "#" + eng::string_int(Pagina + 1) + "/" + eng::string_int(pages());
}

// A pad button counts as a click at the mouse position, because the cell is looked up from the
// pointer in both cases. A GP_SHOOT_DOWN of -1 means no button is assigned, and the pads are then
// skipped.
double CatalogueScreen::chosen_cell() const {
    bool pressed = eng::mouse_check_button_pressed(eng::mb_left);
    for (int dev = 0; !pressed && dev < eng::gamepad_get_device_count(); ++dev)
        pressed = eng::gamepad_is_connected(dev) && eng::neq(global.GP_SHOOT_DOWN, -1) &&
                  eng::gamepad_button_check_pressed(dev, int(global.GP_SHOOT_DOWN));
    if (!pressed) return -1;
    const int k = catalogue_grid::cell_at(eng::mouse_x(), eng::mouse_y());
    if (k < 0) return -1;
    // On page 21 of 351 entries, cell 14 gives 350, the last id, and cell 15 gives 351, which is
    // refused.
    const double id = catalogue_grid::kCells * Pagina + k;
    return id < entries() ? id : -1;
}

void CatalogueScreen::label_page_buttons() const {
    const std::string label = page_label();
    eng::world().with(obj::obj_Biblioteca_Nuevo_Pagina, [&](eng::Instance& i) {
        if (auto* b = eng::as<parent_Menu_Nuevo>(&i)) b->menu_text = label;
    });
}

int CatalogueScreen::obtained() const {
    int n = 0;
    for (size_t k = 0; k < level.size(); ++k)
        if (entry(double(k)) > 0) ++n;
    return n;
}

void CatalogueScreen::fields(eng::Archive& a) {
    a("Item", Item)("Pagina", Pagina)("level", level);
}

// The cast gives null when the instance found is not a CatalogueScreen, so callers must test the
// result.
CatalogueScreen* catalogue_screen() {
    const eng::ObjIndex type =
        eng::room() == rm::room_Biblioteca ? obj::control_Biblioteca : obj::control_Pets;
    return dynamic_cast<CatalogueScreen*>(eng::instance_find(type, 0));
}

void draw_cell(int k, int frame) {
    eng::draw_sprite_ext(spr::spr_Boton_Biblioteca, frame, catalogue_grid::cell_x(k),
                         catalogue_grid::cell_y(k), 2, 2, 0, eng::c_white, 1);
}

void draw_display_case(double x, double y) {
    eng::draw_sprite_ext(spr::spr_Boton_Biblioteca, 3, x, y, 2.6, 2.6, 0, eng::c_white, 1);
}

void draw_placeholder(int k) {
    eng::draw_sprite_ext(spr::spr_Boton_Biblioteca, 0, catalogue_grid::cell_x(k), catalogue_grid::cell_y(k),
                         2, 2, 0, eng::c_black, 0.4);
}

void draw_counter(double x, double y, const std::string& heading, int obtained, int total) {
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_font(game_font("fontCharacterName"));
    draw_text_outline(x, y, eng::string_upper(heading));
    draw_text_outline(x, y + 16, eng::string_upper(lang(16)));
    draw_text_outline(x, y + 36, eng::string_int(obtained) + "/" + eng::string_int(total));
    eng::draw_set_halign(eng::fa_left);
}

// A bank equal to the price counts as enough and gives green.
int price_colour(double bank, double price) {
    return bank < price ? 255 : 65280;
}

void draw_panel(double x1, double y1, double x2, double y2) {
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.8);
    eng::draw_rectangle(x1, y1, x2, y2, false);
    // Alpha and colour are put back so that what is drawn next is neither see-through nor black.
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
}

}  // namespace game
