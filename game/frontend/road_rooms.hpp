// The screens on the road of a player: the logo, the title, the mode select and its endless and daily-run
// screens, the character and challenge selects, the game-over screen, the options and gamepad mapping
// rooms, the item library and the pets shop, with what each places and the room code each runs; and their
// object types for the game's registry.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/room.hpp"

namespace eng {
class Registry;
}

namespace game {

void register_road_objects(eng::Registry& reg);
// Fills in the road's rooms. Decorative enemies are placed only when the registry knows their types.
void install_road_rooms(std::vector<eng::RoomDef>& rooms, const eng::Registry& reg);

// The set-up of a front-end screen's room, for the screens of every subsystem.
namespace road_room {
// The room `index` of the table (grown to hold it) as a front-end screen: the whole 640 x 360 room in
// view, on the colour `background`.
eng::RoomDef& screen(std::vector<eng::RoomDef>& rooms, int index, int background);
// One instance of `obj` placed in `r` at (x, y); `code` runs on it at its creation.
void place(eng::RoomDef& r, eng::ObjIndex obj, double x, double y,
           std::function<void(eng::Instance&)> code = {});
}  // namespace road_room

// Where the road's screens put their buttons (room coordinates of the 640 x 360 screens); the gamepad's
// cursor points of each screen fall on these.
namespace road_place {
constexpr double kTitleContinue[2] = {199, 216};  // Continue's box reaches down over its label
constexpr double kTitlePlay[2] = {368, 185};
constexpr double kModeAdventure[2] = {77, 206};
constexpr double kModeBack[2] = {320, 314};
constexpr double kModeDifficulty[2] = {470, 113};
constexpr double kModeSeed[2] = {552, 113};
constexpr double kSelectPlay[2] = {585, 300};
constexpr double kSelectBack[2] = {55, 300};
constexpr double kGameOverPlay[2] = {490, 70};
constexpr double kGameOverBack[2] = {563, 70};
constexpr double kOptionsAudio[2] = {130, 222};
constexpr double kOptionsAutosave[2] = {226, 222};
constexpr double kOptionsQuality[2] = {334, 222};
constexpr double kOptionsMap[2] = {426, 222};
constexpr double kOptionsRestore[2] = {520, 222};
constexpr double kOptionsBack[2] = {320, 314};
constexpr double kOptionsCode[2] = {440, 85};  // the promotional code
// The mapping wizard: its two lines centred on this point.
constexpr double kMappingWizard[2] = {320, 160};
constexpr double kShopBuy[2] = {576, 224};
constexpr double kShopPage[2] = {576, 300};
constexpr double kShopBack[2] = {90, 160};
}  // namespace road_place

}  // namespace game
