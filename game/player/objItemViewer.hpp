// The item viewer: a paged screen of the items the player holds, 23 to a page, opened from the pause menu's
// ITEMS button while the game is paused. A cell pressed selects its item and shows its name and long
// description; DROP (offline and outside challenge runs) drops the selected item; NEXT turns the page; EXIT
// (after the first 50 frames) ends the pause. Device 0 (the mouse or the first touch) and a gamepad's
// confirm at the pointer drive it; the menu navigator moves the pointer between its buttons.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objItemViewer : public eng::Instance {
public:
    TOWER_OBJECT(objItemViewer)

    static constexpr int kItemsPerPage = 23;
    static constexpr int kAlarmExitGrace = 0;

    std::vector<double> pItems;  // the held items but the empty entries, in the held list's order
    double items_per_page = kItemsPerPage;
    double current_page = 0, max_page = 0;
    double dsListSize = -1;  // entries from the current page on; -1: to be worked out before the cells draw
    double Selected = -1;    // the selected cell of the page, 1 to 23
    std::array<double, kItemsPerPage + 1> itemID{}, itemIcon{};  // per cell, -2 not read yet
    std::string selectedName, selectedDesc;
    std::string lang95, lang96, lang36, lang7031;

    void create() override;
    void cleanUp() override;
    void drawGui() override;
    void fields(eng::Archive& a) override;

    // The centre of cell k (1 to 23) of a page.
    static double cell_x(int k);
    static double cell_y(int k);
    // Whether DROP is offered: offline and outside a challenge run.
    static bool drop_offered();

private:
    void build_list();
    void clear_selection();
};

}  // namespace game
