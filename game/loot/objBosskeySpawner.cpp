/*
 * Checks each step whether the jingle still plays; once it is silent, lays the key, or logs that
 * the pickup is not registered, and goes either way.
 */
#include "loot/objBosskeySpawner.hpp"

#include "assets.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"

namespace game {

void objBosskeySpawner::step() {
    if (eng::audio_is_playing(snd::sndBossKey)) return;
    if (eng::world().registry().get(obj::obj_BossKey))
        eng::instance_create(kKeyX, kKeyY, obj::obj_BossKey);
    else
        eng::log("objBosskeySpawner: the boss key pickup is not in the game; no key is laid");
    eng::instance_destroy(this);
}

}  // namespace game
