/*
 * Runs all the flying friends through one shared body, with the differences held in a constant
 * Kind record that each class returns from kind(). Each step picks a target afresh, steers and
 * moves, and only then considers an attack, so movement does not depend on the conditions for
 * attacking. ram() and shoot() share one alarm as their cooldown and start it only when they
 * really act.
 */
#include "items/parent_Jugador_Friend.hpp"

#include <cmath>

#include "assets.hpp"
#include "bosses/obj_Jefe_GlowSlime.hpp"
#include "core/create_if_known.hpp"
#include "core/net.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/parent_Bullet.hpp"
#include "items/weapon_common.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

using K = parent_Jugador_Friend::Kind;
// Lower than any distance can be, so the range test in step() always passes.
constexpr double kAlways = -1e9;

// The values follow the order of Kind's fields. Rammers have no fire period and -1 as shot sprite;
// shooters have ram damage 0, which is what sends step() to shoot().
const K kRed{1, kAlways, false, 1, false, 0, 0, -1, spr::sprCthulhuRed};
const K kBlue{1, 24, false, 0, false, 60, 6, spr::sprCthulhuBlueShot, spr::sprCthulhuBlue};
const K kGreen{1, 1, false, 0, false, 10, 0, spr::sprCthulhuGreenSpray, spr::sprCthulhuGreen};
const K kYellow{0.5, 1, false, 2, true, 0, 0, -1, spr::sprCthulhuYellow};
const K kGold{0.5, 1, true, 2, true, 0, 0, -1, spr::sprCthulhuGold};

double sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

}  // namespace

const K& parent_Jugador_Friend::kind() const {
    return kRed;
}
const K& obj_Jugador_Friend_Mini_Cthulhu::kind() const {
    return kRed;
}
const K& obj_Jugador_Friend_Blue_Cthulhu::kind() const {
    return kBlue;
}
const K& obj_Jugador_Friend_Green_Cthulhu::kind() const {
    return kGreen;
}
const K& obj_Jugador_Friend_Yellow_Cthulhu::kind() const {
    return kYellow;
}
const K& obj_Jugador_Friend_Gold_Cthulhu::kind() const {
    return kGold;
}

void parent_Jugador_Friend::create() {
    if (network_is_online() && !network_is_host()) {
        // Leaves before a network id is generated or an alarm is set.
        eng::instance_destroy(this);
        return;
    }
    const K& k = kind();
    netid = network_generate_id();
    Aceleracion = 0.1;
    Velocidad_H = Velocidad_V = 0;
    Velocidad_Max = k.max_speed;
    Objetivo = eng::noone;
    sprite_index = k.sprite;
    image_speed = 0.2;
    if (k.player_only) alarm[kAlarmCoin] = 600;
}

// Starting from none each time means a dead enemy's id is not carried over. Without enemies the
// player becomes the target, so the friend flies back to it.
void parent_Jugador_Friend::choose_target() {
    Objetivo = eng::noone;
    if (!kind().player_only)
        if (eng::Instance* e = eng::instance_nearest(x, y, obj::parent_Enemigo)) {
            Objetivo = e->id;
            return;
        }
    if (obj_Jugador* p = player()) Objetivo = p->id;
}

void parent_Jugador_Friend::step() {
    // 1.
    if (weapon_room_transition()) return;
    // 2, 3.
    choose_target();
    depth = -y - 50;
    // 4.
    const K& k = kind();
    if (eng::Instance* t = eng::world().find(Objetivo)) {
        const double dir = eng::point_direction(x, y, t->x, t->y);
        image_angle = dir;
        // Inside the threshold no thrust is added, but the speed is kept too: the blue eye coasts
        // on when it is within 24.
        if (distance_to_instance(*t) > k.threshold) {
            Velocidad_H += eng::dcos(dir) * Aceleracion;
            Velocidad_V -= eng::dsin(dir) * Aceleracion;
        }
    } else {
        // With nobody to follow it glides to rest: a speed of 1 becomes 0.9, then 0.81.
        Velocidad_H *= 0.9;
        Velocidad_V *= 0.9;
    }
    // 5.
    Velocidad_H = eng::clamp(Velocidad_H, -Velocidad_Max, Velocidad_Max);
    // Each axis is capped by itself, so a diagonal flight with a cap of 1 can reach about 1.41.
    Velocidad_V = eng::clamp(Velocidad_V, -Velocidad_Max, Velocidad_Max);
    x += Velocidad_H;
    y += Velocidad_V;
    // 6.
    if (weapon_paused() || !weapon_sticks_exist() || !player()) return;
    // 7.
    if (k.ram_damage > 0)
        ram();
    else
        shoot();
}

void parent_Jugador_Friend::ram() {
    if (alarm[kAlarmAttack] > 0) return;
    auto* e = dynamic_cast<parent_Enemigo*>(instance_place(x, y, obj::parent_Enemigo));
    // An enemy higher than 2 is out of reach. The cooldown has not started yet, so it can be hit
    // as soon as it comes down.
    if (!e || e->Altura > 2) return;
    hit_splatter_at(e->x, e->y, *e);
    const K& k = kind();
    alarm[kAlarmAttack] = 30;
    if (k.bounce) {
        // Reverses each axis at full speed, whatever it was: 0.3 becomes -0.5 for a cap of 0.5. An
        // axis at rest stays at 0.
        Velocidad_H = -sign(Velocidad_H) * Velocidad_Max;
        Velocidad_V = -sign(Velocidad_V) * Velocidad_Max;
    }
    // At no health the enemy dies at once, with its rewards.
    e->hurt(k.ram_damage, parent_Enemigo::HurtFlash::Restart, 4, -1, true);
}

void parent_Jugador_Friend::shoot() {
    obj_Jugador* p = player();
    eng::Instance* t = eng::world().find(Objetivo);
    // The player can be the fallback target for following, but must not be shot at.
    if (!t || (p && t == p) || alarm[kAlarmAttack] > 0) return;
    // Fire is held while this boss regenerates, without spending the cooldown.
    if (t->is(obj::obj_Jefe_GlowSlime))
        if (auto* glow = dynamic_cast<const obj_Jefe_GlowSlime*>(t); glow && glow->regenerating()) return;
    const K& k = kind();
    alarm[kAlarmAttack] = k.fire_period;
    double hs = k.shot_speed, vs = k.shot_speed;
    if (hs <= 0) {
        // Two separate draws, so the spray also strays from the aimed angle: at 45 degrees, 2 and
        // 0.5 give about 1.41 across and 0.35 up.
        hs = eng::random_range(0.5, 2);
        vs = eng::random_range(0.5, 2);
    }
    bullet_spawn(x, y, hs, vs, eng::point_direction(x, y, t->x, t->y), obj::obj_Jugador_Disparo,
                 k.shot_sprite);
}

void parent_Jugador_Friend::alarmEvent(int n) {
    if (n != kAlarmCoin || !kind().player_only) return;
    create_if_known(x, y, obj::obj_Moneda);
    // An alarm runs out once, so it is set again for the next coin.
    alarm[kAlarmCoin] = 600;
}

void parent_Jugador_Friend::onFriend(parent_Jugador_Friend& other) {
    const double dir = eng::point_direction(other.x, other.y, x, y);
    const double push = eng::random(0.1);
    // The push goes into the speed, not the position, so the cap in step() still limits it.
    Velocidad_H += eng::dcos(dir) * push;
    Velocidad_V -= eng::dsin(dir) * push;
}

void parent_Jugador_Friend::draw() {
    eng::draw_sprite_ext(spr::spr_Sombras, 1, x, y + 12, 1, 1, image_angle, eng::c_black, 0.3);
    eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                         image_blend, image_alpha);
}

void parent_Jugador_Friend::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("netid", netid)("Aceleracion", Aceleracion)("Velocidad_H", Velocidad_H)("Velocidad_V", Velocidad_V);
    a("Velocidad_Max", Velocidad_Max)("Objetivo", Objetivo);
}

eng::Instance* create_companion(double x, double y, eng::ObjIndex type) {
    eng::Instance* f = create_if_known(x, y, type);
    return f && f->alive() ? f : nullptr;
}

}  // namespace game
