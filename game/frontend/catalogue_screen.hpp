// What the item library and the pets shop share: a catalogue in pages of 16 cells (two rows of eight, 64 px
// apart), a selected entry, the list of entries split from the save file's progress text, the press areas
// of the cells, the page turn and the page button's label.
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"

namespace game {

// Where the screens draw and test their cells (room coordinates of the 640 x 360 screens).
namespace catalogue_grid {
constexpr int kColumns = 8, kRows = 2, kCells = kColumns * kRows;
constexpr double kLeft = 36, kTop = 204, kPitch = 64;
// The press area of the second row lies 76 px below the first, though its cells are drawn 64 px below.
constexpr double kPressPitch = 76, kPressReach = 30;
// The centre of the drawn cell k (0 to 15) and the centre of its press area.
double cell_x(int k);
double cell_y(int k);
double press_y(int k);
// The cell whose press area holds (x, y), bounds excluded; -1 for none.
int cell_at(double x, double y);
}  // namespace catalogue_grid

class CatalogueScreen : public eng::Instance {
public:
    double Item = 0;                 // the selected entry
    double Pagina = 0;               // the page shown: entries 16 x Pagina to 16 x Pagina + 15
    std::vector<std::string> level;  // the progress entries, one per catalogue id

    // How many entries the catalogue holds (351 items, 95 pets) and its pages, floor(n / 16) + 1.
    virtual int entries() const = 0;
    int pages() const { return entries() / catalogue_grid::kCells + 1; }
    // Entry `id` of `level` as a number (0 when missing or not a number).
    double entry(double id) const;
    // The next page (+1) or the previous one (-1), from the last back to the first and the other way.
    void turn_page(int by);
    // The page button's label: "PAGE", a line break, the page from 1, "/" and the number of pages.
    std::string page_label() const;
    // A frame in which the left button or GP_SHOOT_DOWN on any connected pad was pressed: the entry id of
    // the cell whose press area holds the pointer (cells past the last entry take no input), else -1.
    double chosen_cell() const;
    // Sets every page button's label; call every step.
    void label_page_buttons() const;
    // The count of entries above 0 in `level`.
    int obtained() const;

    void fields(eng::Archive& a) override;
};

// The screen controller of the room: control_Biblioteca in the item library, control_Pets anywhere else.
CatalogueScreen* catalogue_screen();

// Where the counter and the purchase panel stand.
constexpr double kCounterX = 570, kCounterY = 16;
constexpr double kPanelLeft = 300, kPanelTop = 128, kPanelRight = 634, kPanelBottom = 196;

// The gold-rimmed cell (frame 3) behind the big icon of the details.
void draw_display_case(double x, double y);
// The cell background under a grid icon (spr_Boton_Biblioteca, frame 0 normal, 1 selected, 3 equipped) and
// the dim placeholder of a cell past the last entry.
void draw_cell(int k, int frame);
void draw_placeholder(int k);
// The counter: `heading` and "OBTAINED" over "n/total", centred at x.
void draw_counter(double x, double y, const std::string& heading, int obtained, int total);
// A price in red (255) while the bank is short of it, else in green (65280).
int price_colour(double bank, double price);
// A black panel at alpha 0.8.
void draw_panel(double x1, double y1, double x2, double y2);

}  // namespace game
