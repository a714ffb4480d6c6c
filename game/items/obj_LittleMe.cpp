/*
 * A small follower that trails the player and fires on order. step() steers it and copies the
 * player's look; an order arrives as the kAlarmOrder alarm and becomes a rocket or a shot.
 * kAlarmCooldown links the two: it turns away further orders and makes step() show the firing
 * sprite.
 */
#include "items/obj_LittleMe.hpp"

#include "assets.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "items/item_scripts.hpp"
#include "items/objPlayerClone.hpp"
#include "items/parent_Bullet.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_LittleMe::create() {
    spd = 3;
    int others = 0;
    // Counts the others already there, so the first gets pos 0 and the third pos 2.
    eng::with<obj_LittleMe>([&](obj_LittleMe& m) { others += &m != this; });
    pos = others;
    image_xscale = 0.75;
    image_yscale = 0.75;
    if (obj_Jugador* p = player()) sprite_index = p->sprite_index;
}

void obj_LittleMe::step() {
    // 1, 2. The engine moves it by speed and direction.
    depth = -y;
    obj_Jugador* p = player();
    if (!p) return;
    direction = eng::point_direction(x, y, p->x, p->y);
    // Each place in the row waits 16 - 8 = 8 px further out: pos 0 stops within 8 px of the
    // player, pos 2 within 24.
    const bool far = distance_to_instance(*p) > 8 + 8 * pos;
    speed = tween_to(speed, far ? spd : 0, 5);
    speed = speed * 0.95;
    // 3. The player's look, firing while the cooldown runs.
    image_speed = p->image_speed;
    if (alarm[kAlarmCooldown] > 0) {
        // An unknown direction word leaves s at -1, and the sprite then stays as it was.
        double s = -1;
        if (shootDirection == "right") s = p->spr_Disparando_Caminando_Derecha;
        if (shootDirection == "left") s = p->spr_Disparando_Caminando_Izquierda;
        if (shootDirection == "up") s = p->spr_Disparando_Caminando_Arriba;
        if (shootDirection == "down") s = p->spr_Disparando_Caminando_Abajo;
        if (s >= 0) sprite_index = int(s);
    } else {
        sprite_index = p->sprite_index;
    }
}

void obj_LittleMe::alarmEvent(int n) {
    if (n != kAlarmOrder) return;
    // 1, 2.
    if (alarm[kAlarmCooldown] > 0) return;
    alarm[kAlarmCooldown] = shootRate;
    // 3.
    if (eng::truthy(rockets) && eng::instance_number(obj::obj_Jugador_Rocket) == 0) {
        spawn_rocket(1);
        return;
    }
    // 4.
    const double angle = fire_word_angle(shootDirection);
    // A direction word without an angle comes back negative and is fired as 0, to the right.
    parent_Bullet* b = bullet_spawn(x, y, 2, 2, angle < 0 ? 0 : angle, obj::obj_Jugador_Disparo);
    if (!b) return;
    b->GhostBullet = ghost_bullets;
    b->Pierce = 2 * pierce_bullets;
    if (eng::truthy(ghost_bullets)) b->image_alpha = 0.5;
    if (eng::truthy(pierce_bullets)) b->image_blend = eng::make_colour_rgb(0, 255, 0);
    // The later tint wins, so a shot with both pierce_bullets and lazer is red but still pierces.
    if (eng::truthy(lazer)) b->image_blend = eng::make_colour_rgb(255, 0, 0);
    if (eng::truthy(shurikens)) b->sprite_index = spr::sprBulletShuriken;
}

void obj_LittleMe::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("ID", ID)("shootRate", shootRate)("shootDirection", shootDirection)("ghost_bullets", ghost_bullets)(
        "pierce_bullets", pierce_bullets)("lazer", lazer)("shurikens", shurikens)("rockets", rockets);
    a("spd", spd)("pos", pos);
}

}  // namespace game
