/*
 * Forwards the loot code's calls to the player, item, enemy, HUD and network code, and keeps a
 * record of hurts, flashes and co-op messages. Hurts and flashes are both recorded and carried
 * out, while messages are only recorded. The wrappers hold no rules of their own beyond null
 * checks and conversions.
 */
#include "loot/loot_links.hpp"

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/steam.hpp"
#include "dungeon/player_floor_fields.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"
#include "frontend/frontend_fields.hpp"
#include "frontend/progression.hpp"
#include "items/item_scripts.hpp"
#include "items/parent_Bullet.hpp"
#include "items/player_item_fields.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/level_up.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_hit.hpp"
#include "texts/lang.hpp"

namespace game::loot_link {

StandIns& stand_ins() {
    // One record serves the whole program, created at the first call, so every caller sees the
    // same lists.
    static StandIns s;
    return s;
}

LootPlayer player() {
    obj_Jugador* p = game::player();
    if (!p) return {};
    // All five pointers lead to the same obj_Jugador, seen through its different field groups.
    // They are set together or all null, so testing the struct once covers each of them.
    return {p, p, p, p, p};
}

bool player_has_item(double id) {
    // The game:: prefix is needed here and in the wrappers below: without it the call would find
    // this function itself and recurse without end.
    return game::player_has_item(id);
}
bool player_has_pet(double id) {
    return game::player_has_pet(id);
}

bool challenge_check(double id) {
    return game::challenge_check(id);
}

void player_hurt(const LootPlayer& p, double damage, eng::Instance& source) {
    // The hurt is recorded even when there is no player to take it.
    stand_ins().hurts.emplace_back(damage, source.id);
    if (p) scr_jugador_common_hurt(*p.body, damage, &source);
}

// The flash colour of the other player characters (a local companion, a remote avatar) is theirs to keep;
// until they are in the game it is only recorded.
void player_flash(eng::Instance& who, double frames, int colour) {
    // A running flash keeps its remaining time, but the colour below is replaced regardless.
    if (who.alarm[kPlayerFlashAlarm] <= 0) who.alarm[kPlayerFlashAlarm] = frames;
    if (auto* p = dynamic_cast<obj_Jugador*>(&who)) p->flashColor = colour;
    stand_ins().flashes.emplace_back(who.id, colour);
}

void player_level_up() {
    game::player_level_up();
}
bool charge_item(double n) {
    return game::charge_item(n);
}
void spawn_rocket(double n) {
    game::spawn_rocket(n);
}

void bullet_spawn(double x, double y, double horizontal, double vertical, double angle) {
    game::bullet_spawn(x, y, horizontal, vertical, angle);
}

EnemyFields enemy_fields(eng::Instance& enemy) {
    // The pointers lead into the enemy itself, so writes change it directly and they must not be
    // kept after it is gone.
    auto* e = dynamic_cast<parent_Enemigo*>(&enemy);
    return e ? EnemyFields{&e->HP, &e->ID} : EnemyFields{};
}

void hud_flash_hearts() {
    if (eng::Instance* hud = eng::instance_find(obj::control_UI, 0)) hud->alarm[1] = 10;
}

std::string lang(double id) {
    return game::lang(int(id));
}
void steam_unlock(const std::string& name) {
    game::steam_unlock(name);
}

bool network_is_online() {
    return eng::truthy(global.NETWORKING);
}
bool network_is_host() {
    return eng::eq(global.NETWORK_HOST, 1);
}

std::string network_generate_id() {
    // The counter goes up before use: at 7, the new id ends in 8. The NETID prefix separates ids
    // made under different NETIDs.
    global.NETWORK_COMMON_ID += 1;
    return eng::string(global.NETID) + "." + eng::string(global.NETWORK_COMMON_ID);
}

// Until the co-op layer frames and sends messages, they are only recorded.
void pack_send_multi(const std::string& header, const MessageFields& fields) {
    stand_ins().sent.emplace_back(header, fields);
}

}  // namespace game::loot_link
