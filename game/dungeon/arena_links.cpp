/*
 * Free functions that pass a request on to the engine, the globals or the game's own makers, or
 * note it in one shared StandIns record. Player, enemy, spawn, pool and effect calls go straight
 * through. Messages and adverts are only recorded, while rewards are both recorded and written to
 * the pedestals. The crown takes either path, depending on whether its type is registered.
 */
#include "dungeon/arena_links.hpp"

#include "bosses/spawn_boss.hpp"
#include "core/effects.hpp"
#include "core/globals.hpp"
#include "dungeon/arena_art.hpp"
#include "dungeon/arena_fields.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "items/item_pools.hpp"
#include "objects.hpp"

namespace game::arena_link {

// Built on the first call and kept until the program ends, so what one caller records stays
// visible to the others.
StandIns& stand_ins() {
    static StandIns s;
    return s;
}

eng::Instance* player() {
    return eng::instance_find(obj::obj_Jugador, 0);
}

bool enemy_alive() {
    return eng::instance_exists(obj::parent_Enemigo);
}

void spawn(double x, double y, double id) {
    game::spawn(x, y, id);
}

void spawn_boss(double x, double y, double id) {
    game::spawn_boss(x, y, id);
}

double arcade_item() {
    return get_random_item_from_pool("arcade");
}

void start_effect(const eng::Instance& self, double x, double y) {
    create_effect(self, x, y, spr::sprPedestalBurst, 0.5);
}

void set_reward(eng::ObjIndex pedestal, double id) {
    // Recorded before the search, so the list grows even when no pedestal of this type exists.
    stand_ins().rewards.push_back(id);
    for (eng::Instance* i : eng::world().list(pedestal))
        if (auto* f = dynamic_cast<RewardPedestalFields*>(i)) f->ID = id;
}

double reward(eng::ObjIndex pedestal) {
    for (eng::Instance* i : eng::world().list(pedestal))
        if (auto* f = dynamic_cast<RewardPedestalFields*>(i)) return f->ID;
    return -1;
}

namespace {
// Both crown functions branch on this test, so they agree: without a registered type, create_crown
// sets the very flag that crown_exists reads.
bool crown_in_game() {
    return eng::world().registry().get(obj::objMurkmawCrown) != nullptr;
}
}  // namespace

bool crown_exists() {
    return crown_in_game() ? eng::instance_exists(obj::objMurkmawCrown) : stand_ins().crown_lying;
}

void create_crown(double x, double y) {
    stand_ins().crowns += 1;
    if (crown_in_game())
        eng::instance_create(x, y, obj::objMurkmawCrown);
    else
        stand_ins().crown_lying = true;
}

bool network_is_online() {
    return eng::truthy(global.NETWORKING);
}
// Looks at the role alone and not at NETWORKING, so a caller about to send has to ask
// network_is_online as well.
bool network_is_host() {
    return eng::eq(global.NETWORK_HOST, 1);
}

void pack_send_multi(const std::string& header, const MessageFields& fields) {
    stand_ins().sent.emplace_back(header, fields);
}

bool ads_on() {
    return eng::eq(global.NO_ANUNCIOS, 0) && eng::eq(global.Ads_Active, 1);
}

void show_ingame_ad() {
    stand_ins().ads_shown += 1;
    eng::log("advert \"ingameAd\" asked for; no advertising service in this build");
}

}  // namespace game::arena_link
