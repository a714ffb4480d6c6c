/*
 * Forwards the item code's requests to the run's globals, the floor controller and the player
 * scripts. Functions that answer a reference hand out the global itself, so assigning through one
 * changes the run at once; the others compute a value at the call. The floor reads ask dungeon()
 * first and turn to the single StandIns object only when no controller exists.
 */
#include "items/item_links.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/text_draw.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/types.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/random/random.hpp"
#include "items/item_catalogue.hpp"
#include "items/player_item_fields.hpp"
#include "player/inventory.hpp"
#include "player/level_up.hpp"
#include "texts/lang.hpp"

namespace game::items_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

double& purse() {
    return global.Jugador_Monedas;
}

double& item_count_cache() {
    return global.Numero_De_Items;
}
std::vector<double>& boss_items() {
    return global.BOSS_ITEMS;
}
std::vector<double>& passive_items() {
    return global.PASSIVE_ITEMS;
}
double unique_map_seed() {
    return global.UNIQUE_MAP_SEED;
}
double& active_item() {
    return global.Jugador_Item_Usable;
}
bool network_is_online() {
    return eng::truthy(global.NETWORKING);
}
bool network_is_host() {
    return eng::eq(global.NETWORK_HOST, 1);
}

// Callers must test for null: it comes back when there is neither a controller nor the
// floor_controller flag. A real controller wins over the flag.
std::vector<double>* held_items() {
    if (control_Dungeon* d = dungeon()) return &d->Jugador_Items;
    StandIns& s = stand_ins();
    return s.floor_controller ? &s.Jugador_Items : nullptr;
}
double current_cell_seed() {
    if (control_Dungeon* d = dungeon()) {
        // int() cuts toward zero before the bounds test, so -0.5 reads as cell 0, while -1 or
        // kDungeonSize is outside and answers 0.
        int i = int(global.Posicion_i), j = int(global.Posicion_j);
        bool inside = i >= 0 && j >= 0 && i < kDungeonSize && j < kDungeonSize;
        return inside ? d->Dungeon_Seed[i][j] : 0;
    }
    return stand_ins().floor_controller ? stand_ins().cell_seed : 0;
}

std::string lang(double id) {
    // The game:: prefix matters in these wrappers: a bare lang() would find this function again
    // and recurse without end.
    return game::lang(int(id));
}

void draw_text_outline_soft_ext(double x, double y, const std::string& text, double offset, int colour) {
    game::draw_text_outline_soft_ext(x, y, text, offset, colour);
}

void draw_text_outline_soft_ext_ext(double x, double y, const std::string& text, double offset, int colour,
                                    double wrap_width) {
    game::draw_text_outline_soft_ext_ext(x, y, text, offset, colour, wrap_width);
}

// The player's inventory scripts.
double player_get_item(double id, bool show_text) {
    return game::player_get_item(id, show_text ? 1 : 0);
}
bool player_lose_item_random() {
    return game::player_lose_item_random();
}

void player_level_up() {
    game::player_level_up();
}

}  // namespace game::items_link
