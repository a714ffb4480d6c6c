/*
 * Moves a flame by its own speed and heading: each step advances along Direction, then turns it
 * while the kAlarmTurning alarm still counts. Create sets a straight flight to the right, so a
 * maker wanting another path must change the fields afterwards.
 */
#include "enemies/obj_Jefe_Fuego.hpp"

#include "assets.hpp"
#include "core/net.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Jefe_Fuego::create() {
    sprite_index = spr::sprEnemyFire;
    Velocidad = 2;
    Velocidad_Direction = 0;
    image_speed = 0.2;
    alarm[kAlarmTurning] = 120;
    Fuerza = 1;
    life = -1;
    Direction = 0;
    netid = network_generate_id();
}

void obj_Jefe_Fuego::step() {
    // A life of 3 ends on the third step; 0 or less is never counted down.
    if (life > 0) {
        life -= 1;
        if (life <= 0) {
            eng::instance_destroy(this);
            return;
        }
    }
    if (!game::player()) return;
    x = x + eng::dcos(Direction) * Velocidad;
    // Subtracted because y grows downward: heading 90 at speed 2 takes y from 100 to 98.
    y = y - eng::dsin(Direction) * Velocidad;
    if (alarm[kAlarmTurning] > 0) Direction += Velocidad_Direction;
}

void obj_Jefe_Fuego::outsideRoom() {
    eng::instance_destroy(this);
}

void obj_Jefe_Fuego::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Velocidad", Velocidad)("Velocidad_Direction", Velocidad_Direction)("Direction", Direction)(
        "Fuerza", Fuerza)("life", life)("netid", netid);
}

}  // namespace game
