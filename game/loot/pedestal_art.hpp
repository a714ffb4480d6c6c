// The pedestals' art: the plinth of every pedestal kind (frame 0 with an offer, 1 empty), the choice chest,
// the three consumables stands, the mystery item's question mark and the health shop's heart container.
#pragma once

namespace game {

void register_pedestal_sprites();

}  // namespace game
