// What the item code reads and writes outside itself: the run's globals, the floor controller's records, the
// player's inventory scripts, the network role and the text lookup. Every such access goes through this one
// file, so that each link is made in one place.
#pragma once
#include <string>
#include <vector>

namespace game::items_link {

// global.Jugador_Monedas: the run's purse.
double& purse();
// global.Numero_De_Items: the cached item count (-1 = count again).
double& item_count_cache();
// global.BOSS_ITEMS and global.PASSIVE_ITEMS (element 0 = -1 while not filled).
std::vector<double>& boss_items();
std::vector<double>& passive_items();
// global.UNIQUE_MAP_SEED.
double unique_map_seed();
// global.Jugador_Item_Usable: the held active item, -1 none.
double& active_item();
// network_is_online() and network_is_host().
bool network_is_online();
bool network_is_host();

// control_Dungeon.Jugador_Items, or null when there is no floor controller.
std::vector<double>* held_items();
// control_Dungeon.Dungeon_Seed at (global.Posicion_i, global.Posicion_j); 0 without a floor controller.
double current_cell_seed();

// lang(id): the text of that id in the current language.
std::string lang(double id);

// Outlined text: black copies `offset` pixels away in the four directions, then the text in colour, with
// the current font and alignment; the second wraps at `wrap_width` with lines as tall as "ABC".
void draw_text_outline_soft_ext(double x, double y, const std::string& text, double offset, int colour);
void draw_text_outline_soft_ext_ext(double x, double y, const std::string& text, double offset, int colour,
                                    double wrap_width);

// The player's inventory scripts, run as the local player.
double player_get_item(double id, bool show_text);
bool player_lose_item_random();
void player_level_up();

// The values behind the links whose owners are not in the build yet. Tests set them directly. The floor
// fields are read from control_Dungeon when one exists, else from here (worlds without the controller).
struct StandIns {
    bool floor_controller = false;  // whether to act as if control_Dungeon existed
    std::vector<double> Jugador_Items{0};
    double cell_seed = 0;
};
StandIns& stand_ins();

}  // namespace game::items_link
