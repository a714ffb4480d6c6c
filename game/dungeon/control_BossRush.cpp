/*
 * Steps through a fixed boss list, one call per full stand on the pedestal. While an enemy lives,
 * step does nothing. Calling a boss raises two flags, and the first quiet step after the fight
 * uses them to renew the reward and perhaps offer an advert. current_boss drives the whole
 * sequence and is mirrored in global.bossRush_Boss.
 */
#include "dungeon/control_BossRush.hpp"

#include <cmath>

#include "bosses/spawn_boss.hpp"
#include "core/effects.hpp"
#include "core/globals.hpp"
#include "dungeon/arena_art.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "items/item_pools.hpp"
#include "loot/reward_pedestal.hpp"
#include "objects.hpp"
#include "online/online_services.hpp"

namespace game {

void control_BossRush::create() {
    pedestal_create(spr::sprBossRushPedestal);
    global.bossRush_Boss = 0;
    set_reward(obj::obj_Cofre_BossRush, get_random_item_from_pool("arcade"));
}

void control_BossRush::step() {
    if (eng::instance_exists(obj::parent_Enemigo)) return;
    // Ending the step here keeps the flags raised by a boss call for after the fight; otherwise
    // the reward would be replaced at once.
    if (pedestal()) return;
    // True after the 10th, 20th and 30th call. The flag, still 0 at the start, rules out index 0
    // and limits the offer to once per fight.
    if (eng::eq(std::fmod(current_boss, 10), 0) && eng::eq(ad_available, 1) && ads_on()) {
        ad_show("ingameAd");
        ad_available = 0;
    }
    if (eng::eq(treasure_available, 1)) {
        set_reward(obj::obj_Cofre_BossRush, get_random_item_from_pool("arcade"));
        treasure_available = 0;
    }
}

bool control_BossRush::pedestal() {
    if (!player_contact()) {
        counter = 0;
        return false;
    }
    if (counter <= kHold) {
        counter += 1;
        return false;
    }
    const double cx = eng::room_width() / 2, cy = eng::room_height() / 2;
    // Index 32 still calls the last boss; at 33 the crown branch takes over. counter is not
    // cleared there, so continued contact repeats the check every step.
    if (current_boss > max_boss) {
        if (!eng::instance_exists(obj::objMurkmawCrown)) eng::instance_create(cx, cy, obj::objMurkmawCrown);
        return true;
    }
    // An index past the list (a damaged snapshot) calls nothing and counts on toward the crown.
    const size_t k = size_t(current_boss);
    if (current_boss >= 0 && k < boss_list.size()) spawn_boss(cx - kBossLeft, cy - kBossUp, boss_list[k]);
    current_boss += 1;
    global.bossRush_Boss = current_boss;
    ad_available = 1;
    treasure_available = 1;
    counter = 0;
    create_effect(*this, x, y, spr::sprPedestalBurst, 0.5);
    return true;
}

void control_BossRush::fields(eng::Archive& a) {
    pedestal_fields(a);
    a("boss_list", boss_list)("max_boss", max_boss)("current_boss", current_boss);
    a("ad_available", ad_available)("treasure_available", treasure_available);
}

}  // namespace game
