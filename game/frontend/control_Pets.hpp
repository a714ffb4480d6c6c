// The pets shop's controller: the details panel of the selected pet (its icon at 3x, a silhouette while
// locked, its name and level, how to equip it, its ability at level 5), the grid of the page's 16 pets at
// 1.5x (the equipped pet's cell marked over the selected one's), choosing a pet by a press on its cell and
// equipping it by a second press, the counter of unlocked pets and the page button's label.
//
// Every pet is drawn at the same scale, big or small: a big pet's own larger picture shows its size.
#pragma once
#include <array>
#include <string>

#include "frontend/catalogue_screen.hpp"
#include "objects.hpp"

namespace game {

constexpr double kPetMaxLevel = 5;

class control_Pets : public CatalogueScreen {
public:
    TOWER_OBJECT(control_Pets)

    double shown_item = -1;  // the pet whose details are cached (-1: refresh in the next draw)
    std::string pet_name_text, pet_ability;
    double pet_icon = -1;
    double shown_page = -1;  // the page whose icons are cached
    std::array<double, 16> page_icons{};

    int entries() const override;

    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

// The level-up price of a pet at `level` (1 to 4): 100 + 100 x level.
double pet_level_price(double level);
// The defeats a locked pet still needs: 11 less its kill counter, never below 0.
double pet_defeats_left(double kills);

}  // namespace game
