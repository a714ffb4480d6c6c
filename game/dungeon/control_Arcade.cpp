/*
 * Runs the arcade rounds as a loop between step and one alarm. Contact with the pedestal opens a
 * round and sets the alarm to 1; each alarm then makes one spawn and arms the next until the quota
 * is used. When the quota is met and no enemy is left, step closes the round, hardens the next one
 * and sets the reward. Between rounds the alarm is kept from running out, so ronda_activa decides
 * whether spawns can happen.
 */
#include "dungeon/control_Arcade.hpp"

#include <vector>

#include "bosses/spawn_boss.hpp"
#include "core/effects.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "dungeon/arena_art.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/arcade_rounds.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "items/item_pools.hpp"
#include "loot/reward_pedestal.hpp"
#include "objects.hpp"
#include "online/online_services.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void control_Arcade::create() {
    pedestal_create(spr::sprArcadePedestal);
    alarm[kSpawnAlarm] = kHeldSpawn;
}

// An online guest runs no round: the host sends the enemies and the reward item.
bool control_Arcade::runs_rounds() const {
    return !(network_is_online() && eng::eq(global.NETWORK_HOST, 0));
}

void control_Arcade::step() {
    if (!runs_rounds()) return;
    // The quota test comes first because the arena can be empty between two spawns. round_end sets
    // the spawn count to 0, so this does not fire again on the next step.
    if (Enemies_This_Round >= Enemies_Per_Round && !eng::instance_exists(obj::parent_Enemigo)) round_end();
    pedestal();
}

void control_Arcade::round_end() {
    control_Dungeon* d = dungeon();
    const double r = d ? d->Ronda : 0;
    ronda_activa = 0;
    // The interval goes 120, 113, 106 and so on; after 14 rounds it is 22, and the 15th reduction
    // would give 15, so it stops at 20.
    Max_Time_Enemies = eng::max(Min_Time_Enemies, Max_Time_Enemies - Time_Reduction);
    if (r > 40) Enemies_Per_Round += 2;
    // Replaces the old budget instead of adding to it. Ending round 23 gives 3, so the first three
    // spawns placed in round 24 are bosses; up to round 20 the result is 0 or less and there are
    // none.
    bossNumber = r - 20;
    // One chance in five of a single extra enemy, kept for all later rounds.
    Enemies_Per_Round += eng::choose({0.0, 0.0, 0.0, 0.0, 1.0});
    Enemies_This_Round = 0;
    alarm[kSpawnAlarm] = Max_Time_Enemies;  // held until the next round starts
    for (double after : {9.0, 19.0, 29.0, 39.0, 49.0})
        if (eng::eq(r, after) && ads_on()) ad_show("ingameAd");
    // Drawn once and used twice, so the host's pedestal and the message name the same item.
    const double item = get_random_item_from_pool("arcade");
    set_reward(obj::obj_Cofre_Arcade, item);
    if (network_is_online() && network_is_host())
        pack_send_multi("arcadeChestID", {{"id", eng::Value(item)}});
}

void control_Arcade::pedestal() {
    if (eng::eq(ronda_activa, 0) && player_contact()) {
        if (counter > kHold) {
            // Also switches off the hold at the end of this method, which would otherwise raise
            // the alarm of 1 set below.
            ronda_activa = 1;
            if (control_Dungeon* d = dungeon()) d->Ronda += 1;
            alarm[kSpawnAlarm] = 1;
            create_effect(*this, x, y, spr::sprPedestalBurst, 0.5);
            counter = 0;
        } else {
            counter += 1;
        }
    } else {
        counter = 0;
    }
    // Between rounds the spawn timer is held: raised here as fast as it counts down.
    if (eng::eq(ronda_activa, 0)) alarm[kSpawnAlarm] += 1;
}

void control_Arcade::alarmEvent(int n) {
    if (n != kSpawnAlarm || !runs_rounds()) return;
    spawn_one();
}

void control_Arcade::spawn_one() {
    const obj_Jugador* p = player();
    if (!p) return;  // spawning stops
    // Counted before a marker is sought, so a spawn that finds no place still uses up its turn and
    // the round can end.
    Enemies_This_Round += 1;
    // With a quota of 5, spawns 1 to 4 arm the next one and the fifth leaves the alarm unset.
    if (Enemies_This_Round < Enemies_Per_Round) alarm[kSpawnAlarm] = Max_Time_Enemies;
    control_Dungeon* d = dungeon();
    double id = get_arcade_enemy(d ? d->Ronda : 0);

    std::vector<eng::Instance*> markers = eng::world().list(obj::obj_Enemigo_Spawner);
    eng::list_shuffle(markers);
    const double px = p->x, py = p->y;
    eng::Instance* at = nullptr;
    // The first far enough marker of a shuffled list is a random pick among those that qualify.
    for (eng::Instance* m : markers)
        if (eng::point_distance(m->x, m->y, px, py) >= kSpawnClearance) {
            at = m;
            break;
        }
    if (!at) return;  // lost, but counted

    // Reached only once a marker was found, so a lost spawn does not spend the boss budget.
    if (bossNumber > 0) {
        id = BOSS_ID_OFFSET + eng::choose({kBudgetBosses[0], kBudgetBosses[1], kBudgetBosses[2],
                                           kBudgetBosses[3], kBudgetBosses[4], kBudgetBosses[5],
                                           kBudgetBosses[6], kBudgetBosses[7], kBudgetBosses[8]});
        bossNumber -= 1;
    }
    const double sx = at->x + 12, sy = at->y + 12;
    // The offset marks bosses within one number range, so list entry 0 still counts as a boss; it
    // is taken off again before the call.
    if (id < BOSS_ID_OFFSET)
        spawn(sx, sy, id);
    else
        spawn_boss(sx, sy, id - BOSS_ID_OFFSET);
}

void control_Arcade::fields(eng::Archive& a) {
    pedestal_fields(a);
    a("Min_Time_Enemies", Min_Time_Enemies)("Max_Time_Enemies", Max_Time_Enemies)("Time_Reduction",
                                                                                  Time_Reduction);
    a("Enemies_Per_Round", Enemies_Per_Round)("Enemies_This_Round", Enemies_This_Round)("bossNumber",
                                                                                        bossNumber);
    a("ronda_activa", ronda_activa);
}

}  // namespace game
