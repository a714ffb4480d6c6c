// The item tooltip: a small dark panel with an item's icon, name and long description, opened by a tap or
// click on an item lying on a pedestal or in a chest. At most one is open; the first left press after its
// first 30 frames closes it, wherever it lands.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objItemInfo : public eng::Instance {
public:
    TOWER_OBJECT(objItemInfo)

    void globalLeftPressed() override;
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    double icon = -1;  // -1 draws no content
    std::string name = "undefined";
    std::string description = "undefined";
};

// Replaces any open tooltip by one for item id, at the room position (310, 168).
void show_item_info(double id);

// Where the panel draws its parts, for a panel at (x, y) in room coordinates.
struct ItemInfoLayout {
    double box_left, box_top, box_right, box_bottom;  // the dark rectangle, opacity 0.6
    double icon_x, icon_y;                            // the icon's first frame
    double name_x, name_y;                            // the name, red, top-centred
    double desc_x, desc_y;                            // the description, white, top-centred
    double desc_wrap;                                 // the description's wrap width
};
ItemInfoLayout item_info_layout(double x, double y);

}  // namespace game
