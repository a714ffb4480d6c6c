// What the pickups, orbs, bombs and blasts reach outside their own folder: the local player's counters and
// hurt rule, the held items and pet, the challenge rules, enemies' health, the HUD, the player's shots and
// rockets, achievements, texts and the co-op layer. Every such access goes through this one file, so that
// each link is made in one place and the owner of the real thing replaces the body here.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.hpp"
#include "player/obj_Jugador.hpp"

namespace game::loot_link {

// The local player obj_Jugador with the field groups the loot code reads and writes.
struct LootPlayer {
    obj_Jugador* body = nullptr;
    PlayerItemFields* items = nullptr;  // HP, HP_Max, Experience, ExperienceMax, Cargas, Delay_Invencibilidad
    CharacterPerformer* performer = nullptr;  // keys, bombs
    CharacterPlayerFields* hearts = nullptr;  // the special-heart stack HP_Extra, HP_Extra_Q, HP_Extra_S
    PlayerFloorFields* floor = nullptr;       // bosskey
    explicit operator bool() const {
        return body != nullptr && items != nullptr && performer != nullptr && hearts != nullptr &&
               floor != nullptr;
    }
};
LootPlayer player();
// The player's timers the loot code reads and sets.
constexpr int kPlayerFlashAlarm = 2;
constexpr int kPlayerInvulnerableAlarm = 3;

// player_has_item(id): the id stands in control_Dungeon.Jugador_Items. player_has_pet(id): the player's pet
// at level 5 or more is id (0 without a player).
bool player_has_item(double id);
bool player_has_pet(double id);
// challenge_check(id): a challenge run is active and id is its challenge.
bool challenge_check(double id);

// scr_jugador_common_hurt(damage, source), run as the local player.
void player_hurt(const LootPlayer& p, double damage, eng::Instance& source);
// A player character's flash: its timer 2 set to `frames` unless it runs, and its flash colour (the local
// player's flashColor).
void player_flash(eng::Instance& who, double frames, int colour);
// player_level_up(), charge_item(n), spawn_rocket(n).
void player_level_up();
bool charge_item(double n);
void spawn_rocket(double n);
// bullet_spawn(x, y, horizontal, vertical, angle): one player shot of the player's ammunition.
void bullet_spawn(double x, double y, double horizontal, double vertical, double angle);

// An enemy's health HP and catalogue id ID (both null for an instance that is no parent_Enemigo).
struct EnemyFields {
    double* HP = nullptr;
    double* ID = nullptr;
};
EnemyFields enemy_fields(eng::Instance& enemy);

// control_UI's timer 1 set to 10 frames: the HUD's hearts flash red.
void hud_flash_hearts();

// lang(id), steam_unlock(name).
std::string lang(double id);
void steam_unlock(const std::string& name);

// Co-op: the role, a new network id, one message with its fields in order.
bool network_is_online();
bool network_is_host();
std::string network_generate_id();
using MessageFields = std::vector<std::pair<std::string, eng::Value>>;
void pack_send_multi(const std::string& header, const MessageFields& fields);

// What the links whose owners are not in the build yet did, and the values they stand for. Tests set and
// read them directly.
struct StandIns {
    std::vector<std::pair<double, int>> flashes;   // (instance id, colour) of every player_flash
    std::vector<std::pair<double, double>> hurts;  // (damage, source id) of every player_hurt
    std::vector<std::pair<std::string, MessageFields>> sent;
};
StandIns& stand_ins();

}  // namespace game::loot_link
