/*
 * Each step picks a target, turns the flight direction toward it and tests for enemies touched; a
 * hit ends the rocket and takes one from the player's count. The blast, the camera shake and the
 * network message sit in destroy(), so they do not depend on what ended it. Only step() lowers
 * Rockets, so a rocket that ends without a hit costs nothing here.
 */
#include "items/obj_Jugador_Rocket.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/obj_Jugador_Disparo_Fuego.hpp"
#include "items/weapon_common.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

// One call in four leaves a puff. While an enemy is chased step() calls this twice, so the chance
// per step is 1 - 0.75 * 0.75, about 44 percent.
void smoke(const eng::Instance& self) {
    if (eng::irandom(3) != 0) return;
    create_effect(self, self.x, self.y, spr::sprFxSmoke, eng::random_range(0.2, 0.3));
}

}  // namespace

void obj_Jugador_Rocket::create() {
    sprite_index = spr::sprDisparoRocket;
    mask_index = spr::sprDisparoRocket;
    // 1.
    spd = 3;
    target = eng::noone;
    Angulo = Angulo2 = AnguloSPD = 0;
    if (!snapshot()) return;
    targetListBased = 0;
    destroyable = 1;
    damageMultiplier = player_has_item(252) ? 5 : 2.5;
    netid = network_generate_id();
}

void obj_Jugador_Rocket::step() {
    // 2.
    if (weapon_paused() || weapon_room_transition()) return;
    obj_Jugador* p = player();
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    depth = -y;
    // 2.2. The nearest enemy, else the player.
    eng::Instance* t = eng::instance_nearest(x, y, obj::parent_Enemigo);
    // Online the nearest player may be someone else. It is then followed right up to its position,
    // since the 10 px exception holds only for the local player.
    if (!t) t = network_is_online() ? eng::instance_nearest(x, y, obj::parent_Jugador) : p;
    if (!t) t = p;
    target = t->id;
    const bool at_player = t == p;
    // 2.3. Steering, except right on the player: it flies on through and loops back.
    if (!(at_player && eng::point_distance(x, y, p->x, p->y) < 10)) {
        smoke(*this);
        speed = tween_to(speed, spd, 20);
        // Angulo is loaded from the real flight direction each step, so AnguloSPD is the only part
        // of the turn that carries over.
        Angulo = direction;
        Angulo2 = eng::point_direction(x, y, t->x, t->y);
        weapon_turn(Angulo, AnguloSPD, Angulo2);
        direction = Angulo;
        image_angle = Angulo;
    }
    // 2.4. Every enemy touching it is hit; then it is spent.
    if (at_player) return;
    smoke(*this);
    std::vector<eng::Instance*> touching = instance_place_list(x, y, obj::parent_Enemigo);
    if (touching.empty()) return;
    for (eng::Instance* e : touching)
        if (alive() && e->alive()) bullet_hit_enemy(*this, *e);
    if (alive()) eng::instance_destroy(this);
    // Taken once for the whole contact: a rocket that touches three enemies at the same time still
    // costs one.
    p->Rockets -= 1;
}

// The direction runs from the other rocket to this one, so this one moves outward: at x 10 beside
// another at x 0 on the same height, it goes to 10.5.
void obj_Jugador_Rocket::onRocket(obj_Jugador_Rocket& other) {
    const double d = eng::point_direction(other.x, other.y, x, y);
    x = x + eng::lengthdir_x(0.5, d);
    y = y + eng::lengthdir_y(0.5, d);
}

void obj_Jugador_Rocket::destroy() {
    // 4.
    eng::audio_sound_pitch(eng::audio_play_sound(snd::snd_Bomb, 0, false), eng::random_range(1.7, 2.1));
    create_effect(*this, x, y, spr::sprBombExplosion, 0.5);
    shake_camera(2, 2);
    if (player_has_item(249)) create_fire_shot(x, y);
    Objetivos.clear();
    parent_Bullet::destroy();
    // Only the host announces the end, naming the rocket by the netid it drew in create().
    if (network_is_online() && network_is_host()) pack_send_multi("rocketDestroyed", {{"netid", netid}});
}

void obj_Jugador_Rocket::fields(eng::Archive& a) {
    parent_Bullet::fields(a);
    a("spd", spd)("target", target)("Angulo", Angulo)("Angulo2", Angulo2)("AnguloSPD", AnguloSPD);
}

}  // namespace game
