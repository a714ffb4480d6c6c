/*
 * Reads one catalogue field and turns a non-number into -1.
 */
#include "items/item_icon.hpp"

#include "items/item_catalogue.hpp"

namespace game {

int item_icon(double item) {
    eng::Value a = get_item(item, ITEM_ICON);
    return a.is_number() ? int(a.num()) : -1;
}

}  // namespace game
