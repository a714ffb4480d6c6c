#include "enemies/objEnemigoMummyLeftover.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "enemies/enemy_links.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objEnemigoMummyLeftover::create() {
    sprite_index = spr::sprMummyLeftover;
    depth = -double(y);
    alarm[0] = 300;
    netid = enemy_link::network_generate_id();
}

void objEnemigoMummyLeftover::alarmEvent(int n) {
    if (n != 0) return;
    if (enemy_link::network_is_online() && !enemy_link::network_is_host()) return;
    spawn(x, y, 68);
    eng::instance_destroy(this);
    fx_smoke_cloud(*this, x, y);
}

void objEnemigoMummyLeftover::step() {
    if (eng::instance_exists(obj::parent_Enemigo)) return;
    eng::instance_destroy(this);
    fx_smoke_cloud(*this, x, y);
}

void objEnemigoMummyLeftover::destroy() {
    enemy_link::send_object_destroy(netid, kIndex);
}

void objEnemigoMummyLeftover::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("netid", netid);
}

}  // namespace game
