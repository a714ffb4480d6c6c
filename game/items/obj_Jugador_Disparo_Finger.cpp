/*
 * The draw pass does nearly all the work. Each frame it puts the instance on the player, has aim()
 * choose the wanted angle Angulo2, lets weapon_turn() swing Angulo toward it, and then hits what
 * lies on the line the sprite points along. AnguloSPD carries the swing from one frame to the
 * next, so it is saved with both angles. draw() destroys the instance when there is no player, and
 * does so before it calls aim(), which reads the player's facing without a check of its own.
 */
#include "items/obj_Jugador_Disparo_Finger.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/obj_Jugador_Disparo_Laser.hpp"
#include "items/weapon_common.hpp"
#include "player/controlador_Disparo.hpp"
#include "player/controlador_Movimiento.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

using eng::eq;

void obj_Jugador_Disparo_Finger::create() {
    Angulo = Angulo2 = AnguloSPD = 0;
    sprite_index = spr::sprDisparoFinger;
    snapshot();
}

void obj_Jugador_Disparo_Finger::step() {
    if (obj_Jugador* p = player()) depth = p->depth + 2;
}

// Sets only the wanted angle; the visible one follows in draw(). When either controller has a
// Device other than -1 but gives no angle, no branch applies and Angulo2 keeps its last value, so
// the finger holds its direction.
void obj_Jugador_Disparo_Finger::aim() {
    controlador_Disparo* fire = controlador_Disparo::get();
    if (!fire) {
        Angulo2 = 0;
        return;
    }
    controlador_Movimiento* move = controlador_Movimiento::get();
    if (eng::neq(fire->A, 0) && eng::neq(fire->Device, -1)) {
        // An angle of 0 counts as no input. The random part of up to one degree makes the target
        // tremble a little while a stick is held.
        Angulo2 = fire->A + eng::random(1);
    } else if (move && eng::neq(move->A, 0)) {
        Angulo2 = move->A + eng::random(1);
    } else if (eq(fire->Device, -1) && (!move || eq(move->Device, -1))) {
        switch (int(player()->image_Direction)) {
            case 1:
                Angulo2 = 0;
                break;
            case 2:
                Angulo2 = 180;
                break;
            case 3:
                Angulo2 = 90;
                break;
            case 4:
                Angulo2 = 270;
                break;
            default:
                break;
        }
    }
}

void obj_Jugador_Disparo_Finger::draw() {
    // 3.
    if (weapon_room_transition()) return;
    obj_Jugador* p = player();
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    x = double(p->x);
    y = double(p->y);
    visible = p->visible;
    sprite_index = spr::sprDisparoFinger;
    // 4, 5. The aim, and the swing toward it.
    aim();
    weapon_turn(Angulo, AnguloSPD, Angulo2);
    image_angle = Angulo;
    // 6.
    if (visible) eng::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, Angulo, eng::c_white, 1);
    // 7. The invisible beam.
    const double ex = x + obj_Jugador_Disparo_Laser::kLength * eng::dcos(Angulo);
    // y grows downward, so the sine is subtracted: at Angulo 90 the beam ends at (x, y - 301),
    // straight above the player.
    const double ey = y - obj_Jugador_Disparo_Laser::kLength * eng::dsin(Angulo);
    const double ox = x, oy = y;
    for (eng::Instance* e : enemies_on_line(*this, ox, oy, ex, ey, true)) {
        // A hit may end this instance or an enemy further on in the list, so both are tested again
        // on every turn of the loop.
        if (!alive()) return;
        if (!e->alive() || e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] > 0) continue;
        e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = 10;
        bullet_hit_enemy(*this, *e);
        // Puts the full 10 frames back whatever the hit left in the alarm. The idle test above
        // then spaces the hits on one enemy by that time.
        if (e->alive()) e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = 10;
        shake_camera(1, 1);
    }
    // 8.
    if (alive()) beam_props(*this, ox, oy, ex, ey);
}

void obj_Jugador_Disparo_Finger::destroy() {
    Objetivos.clear();
    parent_Bullet::destroy();
}

void obj_Jugador_Disparo_Finger::fields(eng::Archive& a) {
    parent_Bullet::fields(a);
    a("Angulo", Angulo)("Angulo2", Angulo2)("AnguloSPD", AnguloSPD);
}

}  // namespace game
