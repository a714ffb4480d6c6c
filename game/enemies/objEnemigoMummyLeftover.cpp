/*
 * Waits on a 300-frame alarm to become an enemy again, while each step checks whether the room
 * still holds an enemy at all. Whichever comes first destroys it, and destroy then sends its
 * netid.
 */
#include "enemies/objEnemigoMummyLeftover.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/net.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/object_destroy_message.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objEnemigoMummyLeftover::create() {
    sprite_index = spr::sprMummyLeftover;
    depth = -double(y);
    alarm[0] = 300;
    netid = network_generate_id();
}

void objEnemigoMummyLeftover::alarmEvent(int n) {
    if (n != 0) return;
    // A guest does not spawn its own copy. Its alarm is not set again, so step keeps watching
    // until something ends the leftover.
    if (network_is_online() && !network_is_host()) return;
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
    send_object_destroy(netid, kIndex);
}

void objEnemigoMummyLeftover::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("netid", netid);
}

}  // namespace game
