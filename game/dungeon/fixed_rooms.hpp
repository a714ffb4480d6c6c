// The contents of the fixed rooms beyond their doors: the start room, the three shops, the sacrifice room,
// the mimic room, the Yellow Slime's and the ruler's arenas, the treasure room and the previous run's room.
// Each gets its instance 0 (a torch; its user event 0 is run once more, and does nothing) before the doors,
// and its other instances after the room set-up: the shops' pedestals, set up from the floor controller's
// arrays, and price stands; the framed spikes and decorations; torches and decorations that light and dress
// the room. Runs after install_dungeon_rooms.
#pragma once
#include "game.hpp"

namespace game {

void install_fixed_rooms(RoomTable& rooms);

// Where the shops' three item pedestals (slots 0, 1, 2, left to right) and four price stands stand.
constexpr double kShopPedestalY = 144, kShopStandY = 198;
constexpr double kShopPedestalX[3] = {264, 312, 360};
constexpr double kShopStandX[4] = {240, 288, 336, 384};
// The treasure room's pedestal and mystery-item stand, and the previous run's pedestal.
constexpr double kTreasureX = 288, kTreasureY = 156, kMysteryX = 336, kMysteryY = 156;
constexpr double kPastItemX = 312, kPastItemY = 156;
// The middle of a room, where the special rooms' fixtures stand; the choice room's three chests.
constexpr double kRoomMiddleX = 312, kRoomMiddleY = 168;
constexpr double kChoiceChestX[3] = {264, 312, 360};

}  // namespace game
