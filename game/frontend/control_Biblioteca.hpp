// The item library's controller: the details panel of the selected item (its icon at 4x, black while
// undiscovered, its name or "???", its long description), the grid of the page's 16 items at 2x, the choice
// of an item by a press on its cell, the counter of discovered items and the page button's label.
#pragma once
#include <array>
#include <string>

#include "frontend/catalogue_screen.hpp"
#include "objects.hpp"

namespace game {

class control_Biblioteca : public CatalogueScreen {
public:
    TOWER_OBJECT(control_Biblioteca)

    // The cached details of the selected item (shown_item -1: refresh in the next draw) and the cached icons
    // of the page (shown_page -1: refresh).
    double shown_item = -1;
    std::string item_name, item_desc;
    double item_icon_spr = -1;
    double shown_page = -1;
    std::array<double, 16> page_icons{};

    int entries() const override;
    bool discovered(double id) const { return entry(id) > 0; }
    // The details are read again in the next draw (the purchase button asks for this).
    void clear_details() { shown_item = -1; }

    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
