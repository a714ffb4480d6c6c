/*
 * Turns the marker into a fight within one create() call. The early return comes before the random
 * draws, so a marker that is not needed leaves the room and the boss pool untouched.
 */
#include "loot/objCofreBossKey.hpp"

#include "assets.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/effects.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/pools.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

// Returned by reference so that the draw works on the run's own pool, not on a copy.
std::string& objCofreBossKey::mini_boss_pool() {
    return global.Mapa_Tipo <= 6 ? global.Mini_Bosses_Tower : global.Mini_Bosses_Basement;
}

void objCofreBossKey::create() {
    obj_Jugador* p = player();
    // The count includes this marker itself, hence more than 1.
    const bool another = eng::instance_number(obj::objCofreBossKey) > 1;
    if (another || (p && eng::eq(p->bosskey, 1)) || eng::instance_exists(obj::obj_BossKey)) {
        eng::instance_destroy(this);
        return;
    }
    eng::with(obj::obj_Enemigo_Spawner, [&](eng::Instance& marker) {
        if (!chance(kAmbushChance)) return;
        const double ex = marker.x + 12, ey = marker.y + 12;
        spawn(ex, ey, eng::irandom(kAmbushLastId));
        create_effect(*this, ex, ey, spr::sprFxSmoke, 0.4);
    });
    // A pool that has run dry (the tower begun anew with the pools kept) still gives a mini-boss: boss 1.
    const double id = boss_pool_draw(mini_boss_pool(), true);
    spawn_miniboss(x, y, id);
    doors_shut_all();
    eng::instance_destroy(this);
}

}  // namespace game
