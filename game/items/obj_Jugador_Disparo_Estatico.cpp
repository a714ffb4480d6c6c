/*
 * Moves the orb by a damped velocity that outside calls push or set, then strikes what it touches
 * and draws it as a ring of blades. Objetivos and alarm 0 together limit repeat hits: the list
 * remembers enemies and the alarm's end empties it. The two steered_shot functions take any
 * parent_Bullet, with the velocity, limit and spin owned by the caller.
 */
#include "items/obj_Jugador_Disparo_Estatico.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/bullet_hit.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/weapon_common.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

using eng::eq;

// The move comes before damping and clamping, so a velocity set from outside acts once in full: 3
// with a limit of 1 moves 3 px, then becomes 2.85 and is cut to 1.
void steered_shot_move(parent_Bullet& self, double& vh, double& vv, double limit, double& spin) {
    // Motion, damping and the clamps.
    self.x = self.x + vh;
    self.y = self.y + vv;
    vh = eng::clamp(vh * 0.95, -limit, limit);
    vv = eng::clamp(vv * 0.95, -limit, limit);
    const eng::View& v = eng::view();
    // Only the position is held at the view's edge; the velocity is kept and fades by damping.
    self.x = eng::clamp(self.x, v.x, v.x + v.w);
    self.y = eng::clamp(self.y, v.y, v.y + v.h);
    // Inside a chaos zone every hit deals 1 more and nothing else.
    if (eng::instance_number(obj::obj_Jugador_Chaos_Zone) > 0 &&
        self.distance_to_object(obj::obj_Jugador_Chaos_Zone) < 64)
        self.My_Fuerza = 1;
    spin += 2;
    self.image_angle = spin;
}

// The first enemy decides for the whole group: if it is listed and the window still runs, none is
// hit; otherwise all are, listed or not.
void steered_shot_hits(parent_Bullet& self, const std::vector<eng::Instance*>& touching, bool knockback) {
    if (touching.empty()) return;
    const bool known = std::find(self.Objetivos.begin(), self.Objetivos.end(),
                                 double(touching.front()->id)) != self.Objetivos.end();
    if (known && self.alarm[0] > 0) return;
    for (eng::Instance* e : touching) {
        if (!self.alive()) return;
        if (!e->alive()) continue;
        bullet_hit_enemy(self, *e, knockback);
        // Each hit restarts the window, so it counts from the latest one.
        self.alarm[0] = 10;
    }
}

void obj_Jugador_Disparo_Estatico::create() {
    sprite_index = spr::sprStaticOrb;
    mask_index = spr::sprStaticOrb;
    Sprite = spr::sprStaticOrbBlade;
    // 1.
    Velocidad_H = Velocidad_V = 0;
    Aceleracion = 0.5;
    Expandir = 0;
    Angulo_Rotacion = 0;
    // This first window lasts only until a hit replaces it with 10.
    alarm[kAlarmHitWindow] = 60;
    if (!snapshot()) return;
    targetListBased = 1;
}

void obj_Jugador_Disparo_Estatico::step() {
    // 2.
    if (weapon_paused() || !weapon_sticks_exist() || !player()) return;
    steered_shot_move(*this, Velocidad_H, Velocidad_V, 1, Angulo_Rotacion);
    steered_shot_hits(*this, instance_place_list(x, y, obj::parent_Enemigo), true);
    // An enemy hit can end the orb, so it is asked again before props and spikes.
    if (!alive()) return;
    if (eng::Instance* prop = instance_place(x, y, obj::parent_Destruible)) {
        create_effect(*this, x + Velocidad_H, y + Velocidad_V - 4, spr::sprFxHit, 0.5);
        play_prop_hit_sound();
        bullet_hit_destructable(*this, *prop);
    }
    if (!alive() || !player_has_item(53)) return;
    if (eng::Instance* spikes = instance_place(x, y, obj::obj_Pinchos)) {
        create_effect(*this, x + Velocidad_H, y + Velocidad_V - 4, spr::sprFxHit, 0.5);
        play_prop_hit_sound();
        bullet_hit_spikes(*this, *spikes);
    }
}

void obj_Jugador_Disparo_Estatico::endStep() {
    // 3. Growing after a use, then easing back.
    if (eq(Expandir, 0)) {
        image_xscale = tween_to(image_xscale, 1, 10);
        image_yscale = tween_to(image_yscale, 1, 10);
        return;
    }
    // Easing toward 4 lets the scale pass 3 without slowing to a halt there. At 3 the flag drops,
    // the charge is refilled and later frames shrink the orb back to 1.
    image_xscale = tween_to(image_xscale, 4, 7);
    image_yscale = tween_to(image_yscale, 4, 7);
    if (image_xscale >= 3) {
        Expandir = 0;
        if (obj_Jugador* p = player()) p->Cargas = p->Cargas_Max;
    }
}

void obj_Jugador_Disparo_Estatico::alarmEvent(int n) {
    // Emptying the list lets the orb strike the same enemies again.
    if (n == kAlarmHitWindow) Objetivos.clear();  // 4
}

void obj_Jugador_Disparo_Estatico::draw() {
    // 5. Six blades on a circle; the orb's own sprite is only its shape.
    const double s = image_xscale;
    // The blades sit 60 degrees apart at 16 px times the scale, so 48 px out at scale 3; the extra
    // 90 degrees turns each along the circle.
    for (int i = 0; i < 6; ++i) {
        const double a = Angulo_Rotacion + 60 * i;
        eng::draw_sprite_ext(int(Sprite), 0, x + eng::lengthdir_x(16 * s, a), y + eng::lengthdir_y(16 * s, a),
                             s, s, a + 90, image_blend, image_alpha);
    }
}

void obj_Jugador_Disparo_Estatico::roomEnd() {
    // The list holds instance ids, which are not carried over into the next room.
    Objetivos.clear();  // 6
}

void obj_Jugador_Disparo_Estatico::fields(eng::Archive& a) {
    parent_Bullet::fields(a);
    a("Velocidad_H", Velocidad_H)("Velocidad_V", Velocidad_V)("Aceleracion", Aceleracion);
    a("Angulo_Rotacion", Angulo_Rotacion)("Expandir", Expandir)("Sprite", Sprite);
}

// A push of 1 adds 0.5 at the starting acceleration; an instance of another type is left
// untouched.
void static_orb_steer(eng::Instance& orb, double dh, double dv) {
    if (auto* o = dynamic_cast<obj_Jugador_Disparo_Estatico*>(&orb)) {
        o->Velocidad_H += dh * o->Aceleracion;
        o->Velocidad_V += dv * o->Aceleracion;
    }
}

void static_orb_set_velocity(eng::Instance& orb, double vh, double vv) {
    if (auto* o = dynamic_cast<obj_Jugador_Disparo_Estatico*>(&orb)) {
        o->Velocidad_H = vh;
        o->Velocidad_V = vv;
    }
}

// Only raises the flag; endStep() does the growing and the refill.
void static_orb_expand() {
    eng::with<obj_Jugador_Disparo_Estatico>([](obj_Jugador_Disparo_Estatico& o) { o.Expandir = 1; });
}

}  // namespace game
