// The item icons: one 16 x 16 picture for every item of a run, the god-shop weapons, the character's own
// item and the banner-only ids, painted by our own code.
#pragma once
#include <string>
#include <vector>

#include "engine/gfx/image.hpp"

namespace game {

// The ids that have an icon, in ascending order.
const std::vector<int>& item_icon_ids();
// Paints the icon of id (a blank picture for an id without one).
eng::Image paint_item_icon(int id);
// Adds every icon sprite to the sprite bank (16 x 16, origin at the middle) and paints it; safe to repeat.
void register_item_icons();
// All icons side by side in rows of `columns`, each `scale` pixels per icon pixel with a gap between them.
eng::Image item_icon_contact_sheet(int columns = 24, int scale = 3);

}  // namespace game
