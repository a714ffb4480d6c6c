// The icon of an item as the menus show it.
#pragma once

namespace game {

// The icon sprite of an item (get_item field ITEM_ICON), -1 for an id without one.
int item_icon(double item);

}  // namespace game
