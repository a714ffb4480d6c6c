// What the enemy code reaches outside itself and that another issue owns: the player's own fields beyond
// the item fields, the pickups, chests and bombs, the player's shots, the co-op layer, the room furniture
// and the HUD. Every such access goes through this one file, so each link is made in one place and the
// owner of the real thing replaces the body here.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/core/value.hpp"

namespace game {
struct PlayerItemFields;
}

namespace game::enemy_link {

// ---- the player (obj_Jugador) ----
// The one local player, or null.
eng::Instance* player();
// Its item fields (health, strength, knock-back, pierce, charges), or null without a player.
PlayerItemFields* player_fields();
// player_has_item(id), player_has_pet(id).
bool player_has_item(double id);
bool player_has_pet(double id);
// The player's per-kill and per-hit numbers: Fuerza_Temporal, temp_Fuerza, Bonus_Mob_Doctor_Q,
// Bonus_Mob_Thief_Q. Without a player they read 0 and writes go nowhere.
double& player_strength_bonus();
double& player_temp_strength();
double& player_mob_doctor();
double& player_mob_thief();
// The pet-ability flags enemies read (Pet_Bonus_<name>: 1 when that pet is equipped at level 5 or more).
enum class PetBonus {
    Medusa,
    MiniMedusa,
    ThiefSlime,
    Minitosis,
    Boss_OrangeSlime,
    Boss_BlackSlime,
    Boss_GlowSlime,
    Boss_Creep
};
bool player_pet_bonus(PetBonus b);
// control_UI's timer 1: the HUD hearts flash (a heal).
void hud_flash_hearts();

// ---- pickups, chests, bombs (the pickups issue) ----
// An instance of a pickup, bomb, blast or chest type at (x, y): made when the type is in the game, and
// counted in stand_ins().made either way. Answers it, or null.
eng::Instance* make(double x, double y, eng::ObjIndex type);
// create_chest(x, y, chest_pools("enemy")): a small chest of a kind drawn for an enemy's loot.
void create_enemy_chest(double x, double y);
// create_chest_big(x, y, item): an item chest holding that item.
void create_chest_big(double x, double y, double item);
// A bomb blast (objBombExplosion) at (x, y), scaled, hurting the player or not.
void bomb_explosion(double x, double y, double scale, bool hurt_player);

// ---- the room furniture (the room layouts issue) ----
// A floor spike (obj_Pinchos_Suelo) that rises `delay` frames from now and removes itself once it is fully
// raised, hurting enemies (and sparing the player) when `hit_enemies`.
void floor_spike(double x, double y, double delay, bool hit_enemies);
// Whether a floor spike is up (its Damage is not 0), and whether it hurts enemies (hit_enemies).
bool floor_spike_up(const eng::Instance& spike);
bool floor_spike_hits_enemies(const eng::Instance& spike);

// ---- effects of the player's weapons (the beams issue) ----
// fxMiniLazer from (x1, y1) to (x2, y2).
void mini_beam(double x1, double y1, double x2, double y2);

// ---- the bosses (the bosses issue) ----
// The Glow Slime regenerates (its Regenerando is 1).
bool boss_regenerating(const eng::Instance& glow_slime);
// A segment of the Eater Slime whose head still lives (objJefeBigsnakePart with its hitParent there).
bool snake_part_shielded(const eng::Instance& part);

// ---- co-op (the online issue) ----
bool network_is_online();
bool network_is_host();
std::string network_generate_id();
using MessageFields = std::vector<std::pair<std::string, eng::Value>>;
void pack_send_multi(const std::string& header, const MessageFields& fields);
// Online, on the host: "objectDestroy" with the net id and object index of an enemy projectile or
// leftover that is gone, so the guests remove their copy.
void send_object_destroy(const std::string& netid, eng::ObjIndex object);

// What the links whose owners are not in the build yet did, and the values they stand for. Tests set and
// read them directly.
struct StandIns {
    double scratch = 0;                 // the target of writes made without a player
    std::map<eng::ObjIndex, int> made;  // instances asked for through make(), by type
    int enemy_chests = 0;
    std::vector<double> big_chests;  // the items they hold
    int explosions = 0;
    int floor_spikes = 0;
    int mini_beams = 0;
    std::vector<std::pair<std::string, MessageFields>> sent;
    double net_counter = 0;
};
StandIns& stand_ins();

}  // namespace game::enemy_link
