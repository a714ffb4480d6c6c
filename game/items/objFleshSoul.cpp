/*
 * Moves a steered soul and damages what lies between it and the player. The fire inputs change its
 * velocity through the two free functions, and step() applies it before testing the tether, so
 * hits use the new position. Objetivos lists the enemies to pass over, and alarm 0 empties it so
 * that they can be hit again. Drawing follows the same line from soul to player.
 */
#include "items/objFleshSoul.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/bullet_hit.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/obj_Jugador_Disparo_Estatico.hpp"
#include "items/weapon_common.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void objFleshSoul::create() {
    sprite_index = spr::sprFleshSoul;
    mask_index = spr::sprFleshSoul;
    // 1.
    Velocidad_H = Velocidad_V = 0;
    Aceleracion = 0.5;
    Angulo_Rotacion = 0;
    alarm[0] = 60;
    // The motion fields and alarm come first, so they are set even when snapshot() fails and
    // targetListBased is left alone.
    if (!snapshot()) return;
    targetListBased = 1;
}

void objFleshSoul::step() {
    // 2.
    obj_Jugador* p = player();
    if (weapon_paused() || !weapon_sticks_exist() || !p) return;
    steered_shot_move(*this, Velocidad_H, Velocidad_V, 1.5, Angulo_Rotacion);
    // 2.3. The tether from the soul to the player, by the boxes it crosses.
    const double px = p->x, py = p->y;
    std::vector<eng::Instance*> crossing = enemies_on_line(*this, x, y, px, py, false);
    for (eng::Instance* e : crossing) {
        // The list was gathered before any hit, and a hit may end the soul or a later enemy, so
        // both are tested again on each pass.
        if (!alive()) return;
        if (!e->alive() || std::find(Objetivos.begin(), Objetivos.end(), double(e->id)) != Objetivos.end())
            continue;
        bullet_hit_enemy(*this, *e, false);
        // Each hit restarts the wait for the whole list: hits at frames 0 and 6 free both enemies
        // at about frame 16, not the first at 10.
        alarm[0] = 10;
    }
    if (!alive()) return;
    // 2.4. Every prop it crosses.
    if (auto props = collision_line_list(this, x, y, px, py, obj::parent_Destruible, false, true))
        for (eng::Instance* prop : *props) {
            if (!alive()) return;
            if (!prop->alive()) continue;
            // The effect appears at the soul, not at the prop that was struck.
            create_effect(*this, x, y, spr::sprFxHit, 0.5);
            play_prop_hit_sound();
            bullet_hit_destructable(*this, *prop);
        }
}

void objFleshSoul::alarmEvent(int n) {
    if (n == 0) Objetivos.clear();  // 3
}

void objFleshSoul::draw() {
    // 4. The red tether, then the soul turned by its spin.
    obj_Jugador* p = player();
    if (!p) return;
    eng::draw_set_colour(eng::c_red);
    eng::draw_set_alpha(0.2);
    // The three faint lines overlap into a glow: with ordinary blending the middle reaches 1 - 0.8
    // x 0.8 x 0.8, about 0.49 opacity, under the solid line drawn next.
    for (double w : {5.0, 4.0, 2.5}) eng::draw_line_width(x, y, p->x, p->y, w);
    eng::draw_set_alpha(1);
    eng::draw_line_width(x, y, p->x, p->y, 1);
    eng::draw_set_colour(eng::c_white);
    eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, Angulo_Rotacion,
                         image_blend, image_alpha);
}

void objFleshSoul::roomEnd() {
    Objetivos.clear();
}

void objFleshSoul::fields(eng::Archive& a) {
    parent_Bullet::fields(a);
    a("Velocidad_H", Velocidad_H)("Velocidad_V", Velocidad_V)("Aceleracion", Aceleracion);
    a("Angulo_Rotacion", Angulo_Rotacion);
}

void flesh_soul_steer(eng::Instance& soul, double dh, double dv) {
    if (auto* s = dynamic_cast<objFleshSoul*>(&soul)) {
        // No limit is applied here; step() passes 1.5 to the move. At the default acceleration a
        // dh of 1 adds 0.5. Any other kind of instance is ignored.
        s->Velocidad_H += dh * s->Aceleracion;
        s->Velocidad_V += dv * s->Aceleracion;
    }
}

void flesh_soul_set_velocity(eng::Instance& soul, double vh, double vv) {
    if (auto* s = dynamic_cast<objFleshSoul*>(&soul)) {
        s->Velocidad_H = vh;
        s->Velocidad_V = vv;
    }
}

}  // namespace game
