// What the room layouts and furniture read and make outside their own folder: the player and its items, the
// floor controller's visited flag and cell code, enemies, pickups and bombs, the chests and item pools, the
// player's hurt routine and the HUD. Every such access goes through this one file, so each link is made in
// one place.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.hpp"

namespace eng {
class Instance;
}

namespace game::rooms_link {

// The player obj_Jugador, or null.
eng::Instance* player();
// The pet bonuses that spare the player the block monster, the pot monster and the pots' spiders (0 without
// a player).
double player_pet_bonus_block_monster();
double player_pet_bonus_pot_monster();
double player_pet_bonus_spider();
// player_has_item(id), player_has_pet(id) (false without a player or a floor controller).
bool player_has_item(double id);
bool player_has_pet(double id);
// The player's flying flag (0 without a player).
double player_flying();
// Item 82's heal: HP becomes min(HP + amount, HP_Max). Item 113's charge: Cargas + 1 while below Cargas_Max.
void player_heal(double amount);
void player_charge_one();
// scr_jugador_common_hurt(damage, source), run as the player: the knock-back hurt routine (nothing without a
// player; the routine itself does nothing while paused or while the player is invulnerable).
void player_hurt(double damage, eng::Instance& source);
// control_UI's timer 1 set to 10 frames: the HUD's hearts flash.
void hud_flash_hearts();
// spawn_rocket(n): homing rockets for the player.
void spawn_rocket(double n);

// The current cell's visited flag: 0 on the cell's first entry (the floor controller sets it only at Room
// Start, after the room's set-up), 1 afterwards, -1 without a floor controller.
double current_cell_visited();
// The current cell's code, -1 without a floor controller.
double current_cell_code();
// Appends a broken prop's record to the floor's room memory: its kind, its cell and its position.
void room_memory_append(double kind, double i, double j, double x, double y);

// An instance of an object type of another subsystem (pickups, lit bombs) at (x, y); recorded in
// stand_ins().made always, made only while the type is in the game.
eng::Instance* make(double x, double y, eng::ObjIndex type);
// The enemy of catalogue id `id` at (x, y): at full size at once (the block and pot monsters), or growing in
// from a quarter of its size (spawn, the pots' spiders). Null for an id without an enemy.
eng::Instance* enemy_create(double x, double y, double id);
eng::Instance* spawn(double x, double y, double id);
// An enemy's height above the floor (Altura); 0 for anything that is no enemy.
double enemy_height(const eng::Instance& enemy);
// The common enemy projectile at (x, y); null when it removed itself as it was made. Its heading (Direction)
// and drawing angle set to `dir`.
eng::Instance* enemy_fireball(double x, double y, double dir);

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
struct Made {
    double x = 0, y = 0;
    eng::ObjIndex type = -1;
};
struct StandIns {
    std::vector<ChestCall> chests;  // every create_chest and create_chest_big, in order
    std::vector<Made> made;         // every make, in order
};
StandIns& stand_ins();

}  // namespace game::rooms_link
