#include "dungeon/control_BossRush.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "dungeon/arena_art.hpp"
#include "dungeon/arena_links.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void control_BossRush::create() {
    pedestal_create(spr::sprBossRushPedestal);
    global.bossRush_Boss = 0;
    arena_link::set_reward(obj::obj_Cofre_BossRush, arena_link::arcade_item());
}

void control_BossRush::step() {
    if (arena_link::enemy_alive()) return;
    if (pedestal()) return;
    if (eng::eq(std::fmod(current_boss, 10), 0) && eng::eq(ad_available, 1) && arena_link::ads_on()) {
        arena_link::show_ingame_ad();
        ad_available = 0;
    }
    if (eng::eq(treasure_available, 1)) {
        arena_link::set_reward(obj::obj_Cofre_BossRush, arena_link::arcade_item());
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
    if (current_boss > max_boss) {
        if (!arena_link::crown_exists()) arena_link::create_crown(cx, cy);
        return true;
    }
    // An index past the list (a damaged snapshot) calls nothing and counts on toward the crown.
    const size_t k = size_t(current_boss);
    if (current_boss >= 0 && k < boss_list.size())
        arena_link::spawn_boss(cx - kBossLeft, cy - kBossUp, boss_list[k]);
    current_boss += 1;
    global.bossRush_Boss = current_boss;
    ad_available = 1;
    treasure_available = 1;
    counter = 0;
    arena_link::start_effect(*this, x, y);
    return true;
}

void control_BossRush::fields(eng::Archive& a) {
    pedestal_fields(a);
    a("boss_list", boss_list)("max_boss", max_boss)("current_boss", current_boss);
    a("ad_available", ad_available)("treasure_available", treasure_available);
}

}  // namespace game
