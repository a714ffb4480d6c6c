/*
 * The shot is made from the alarm and not in create(), so that it reads the dir and velocity the
 * maker sets after creation.
 */
#include "items/obj_Jugador_Disparo_Fuego.hpp"

#include "core/create_if_known.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "items/parent_Bullet.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Jugador_Disparo_Fuego::create() {
    dir = 0;
    alarm[0] = 1;
}

void obj_Jugador_Disparo_Fuego::alarmEvent(int n) {
    if (n != 0) return;
    if (player())
        if (parent_Bullet* shot = bullet_spawn(x, y, hspeed, vspeed, dir, double(obj::obj_Jugador_Disparo))) {
            shot->Fire = 1;
            if (player_has_item(276)) {
                // The stored range and the alarm already counting down are scaled together, so
                // that the two stay in proportion.
                shot->Delay_Antes_De_Caer *= 3;
                shot->alarm[0] = shot->alarm[0] * 3;
            }
        }
    // The spawner ends here whether or not a shot came of it.
    eng::instance_destroy(this);
}

void obj_Jugador_Disparo_Fuego::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("dir", dir);
}

eng::Instance* create_fire_shot(double x, double y) {
    return create_if_known(x, y, obj::obj_Jugador_Disparo_Fuego);
}

}  // namespace game
