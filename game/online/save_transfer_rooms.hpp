// The save transfer's screen `room_Saving` (Export and Import, Back) and the options screen's Migrate
// button, with their object types for the game's registry.
#pragma once
#include <vector>

#include "engine/core/room.hpp"

namespace eng {
class Registry;
}

namespace game {

void register_save_transfer_objects(eng::Registry& reg);
// Fills in `room_Saving` and adds Migrate to the options screen (after the road has filled it in).
void install_save_transfer_rooms(std::vector<eng::RoomDef>& rooms);

namespace saving_place {
constexpr double kMigrate[2] = {544, 110};  // on the options screen
constexpr double kExport[2] = {230, 170};
constexpr double kImport[2] = {410, 170};
constexpr double kBack[2] = {320, 314};
}  // namespace saving_place

}  // namespace game
