// What the room layouts and furniture read and make outside their own folder: the player, the floor
// controller's visited flag and cell code, and the chests and item pools of the loot and items code. Every
// such access goes through this one file, so each link is made in one place.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Instance;
}

namespace game::rooms_link {

// The player obj_Jugador, or null.
eng::Instance* player();
// The pet bonuses that spare the player the block monster and the pot monster (0 without a player).
double player_pet_bonus_block_monster();
double player_pet_bonus_pot_monster();

// The current cell's visited flag: 0 on the cell's first entry (the floor controller sets it only at Room
// Start, after the room's set-up), 1 afterwards, -1 without a floor controller.
double current_cell_visited();
// The current cell's code, -1 without a floor controller.
double current_cell_code();

// chest_pools("room"): the small-chest kind a layout's chest cell gets, "gold" or "blue".
std::string chest_pools(std::string_view key);
// create_chest(x, y, kind): the small loot chest of that kind at (x, y).
void create_chest(double x, double y, const std::string& kind);
// create_chest_big(x, y, item): the item chest obj_Cofre_General holding `item`; answers it (null while its
// type is not in the game).
eng::Instance* create_chest_big(double x, double y, double item);
// get_random_item_from_pool(key): an item drawn from the run's pool, taken out of every pool.
double get_random_item_from_pool(std::string_view key);

// What the stand-ins of links whose owners are not in the build yet record and answer; tests read and set it.
struct ChestCall {
    double x = 0, y = 0;
    std::string kind;  // "gold", "blue"...; for an item chest "item"
    double item = -1;  // the item chest's item
};
struct StandIns {
    std::vector<ChestCall> chests;  // every create_chest and create_chest_big, in order
};
StandIns& stand_ins();

}  // namespace game::rooms_link
