/*
 * Two alarms drive the weapon: draw() reads the input and starts the swing, the end of the swing
 * starts the rest, and the end of the rest empties Objetivos so that the same enemies can be hit
 * again. draw() also sets the position, angle and scale with which step() looks for enemies, props
 * and spikes, so a change to the picture changes the reach. Angulo is both the direction and the
 * sign that there is one, since no swing starts at 0.
 */
#include "items/obj_Jugador_Disparo_Scythe.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/helpers.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/bullet_hit.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "player/controlador_Disparo.hpp"
#include "player/controlador_Movimiento.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

using eng::eq;

namespace {

// The sprite of the player's standing or running pose that looks along `a` (degrees).
int pose_facing(const obj_Jugador& p, double a, bool moving) {
    // fmod keeps the sign of its input, so 360 is added before the second pass: -30 becomes 330,
    // and 450 becomes 450 again and then 90.
    a = std::fmod(std::fmod(a, 360) + 360, 360);
    // The right-hand sector spans the jump from 360 to 0, so its two bounds are joined by "or"
    // where the other sectors use "and".
    if (a > 315 || a < 45) return int(moving ? p.spr_Corriendo_Derecha : p.spr_Parado_Derecha);
    if (a > 45 && a < 135) return int(moving ? p.spr_Corriendo_Arriba : p.spr_Parado_Arriba);
    if (a > 135 && a < 225) return int(moving ? p.spr_Corriendo_Izquierda : p.spr_Parado_Izquierda);
    if (a > 225 && a < 315) return int(moving ? p.spr_Corriendo_Abajo : p.spr_Parado_Abajo);
    return p.sprite_index;  // the exact diagonals change nothing
}

}  // namespace

void obj_Jugador_Disparo_Scythe::create() {
    sprite_index = spr::sprDisparoScythe;
    mask_index = spr::sprDisparoScythe;
    image_speed = 0;
    // 1.
    obj_Jugador* p = player();
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    // A higher Cadencia_Disparo shortens swing and rest alike: 50 gives 15 and 5 frames. The cut
    // stops at 8, reached at 80, so a swing never takes less than 12 frames nor a rest less than
    // 2.
    attackSpeed = 20 - std::min(8.0, p->Cadencia_Disparo / 10);
    attackDelay = 10 - std::min(8.0, p->Cadencia_Disparo / 10);
    // The settings below, the extra damage among them, are applied only after a snapshot that
    // succeeded.
    if (!snapshot()) return;
    targetListBased = 1;
    My_Fuerza += 4;
}

void obj_Jugador_Disparo_Scythe::draw() {
    obj_Jugador* p = player();
    // Without a player the scythe is neither moved nor drawn, but it is not destroyed either;
    // step() stands idle in the same case.
    if (!p) return;
    // 2.1.
    x = double(p->x);
    y = double(p->y);
    visible = p->visible;
    sprite_index = spr::sprDisparoScythe;
    // 2.2. The aim, between swings.
    controlador_Disparo* fire = controlador_Disparo::get();
    // The sticks are read only between swings, so moving one does not bend a sweep under way. With
    // a fire controller at rest the last Angulo stays; the movement stick counts only when there
    // is no fire controller.
    if (!swinging()) {
        if (fire) {
            if (eng::neq(fire->A, 0)) Angulo = fire->A;
        } else {
            controlador_Movimiento* move = controlador_Movimiento::get();
            Angulo = move && eng::neq(move->A, 0) ? double(move->A) : 0;
        }
    }
    // 2.3. The fire keys turn it, also during a swing; a swing starts once it has a direction.
    const bool up = eng::keyboard_check(int(p->tecla_Disparo_Arriba));
    const bool down = eng::keyboard_check(int(p->tecla_Disparo_Abajo));
    const bool left = eng::keyboard_check(int(p->tecla_Disparo_Izquierda));
    const bool right = eng::keyboard_check(int(p->tecla_Disparo_Derecha));
    if ((fire && eng::neq(fire->Device, -1)) || up || down || left || right) {
        // With several keys held the last match wins: up and left together give 180, and right
        // beats all the others.
        if (up) Angulo = 90;
        if (down) Angulo = 270;
        if (left) Angulo = 180;
        if (right) Angulo = 1;
        // Both alarms must be idle, so a held key starts the next swing only after the rest has
        // run out.
        if (eng::neq(Angulo, 0) && !swinging() && alarm[kAlarmRest] <= 0) {
            image_angle = Angulo;
            alarm[kAlarmSwing] = attackSpeed;
            eng::audio_play_sound(snd::sndSwordSwing, 0, false);
        }
    }
    const bool moving = eng::neq(p->Velocidad_H, 0) || eng::neq(p->Velocidad_V, 0);
    if (!swinging()) {
        // 2.4. At rest by the player's facing.
        switch (int(p->image_Direction)) {
            case 1:
                image_angle = 210;
                break;
            case 2:
                image_angle = 30;
                break;
            case 3:
                image_angle = 300;
                break;
            case 4:
                image_angle = 120;
                break;
            default:
                break;
        }
        image_xscale = 1;
        image_yscale = 1;
        depth = p->depth + 1;
    } else {
        // 2.5. The sweep from Angulo + 90 to Angulo - 90, its ghost, and the player turned to it.
        const double r = alarm[kAlarmSwing] / attackSpeed;
        // r falls from 1 toward 0 as the alarm runs down. With attackSpeed 20 and 10 frames left
        // it is 0.5, so the blade points exactly along Angulo at 1.2 times its size.
        image_angle = Angulo - 90 + 180 * r;
        image_xscale = 1 + 0.4 * r;
        image_yscale = 1 + 0.4 * r;
        // The ghost takes the blade's angle and scale of this frame and stays where it was made,
        // so a row of them traces the sweep. None is made when its type is not known.
        if (eng::Instance* g = create_if_known(x, y, obj::fx_Sprite_Alpha)) {
            g->sprite_index = spr::sprDisparoScytheWhite;
            g->image_angle = image_angle;
            g->image_xscale = image_xscale;
            g->image_yscale = image_yscale;
            g->image_alpha = 0.6;
            g->speed = 0;
            g->depth = p->depth;
        }
        // The pose follows Angulo, not the blade's current angle, so the player faces one way
        // through the whole sweep unless a fire key turns it.
        p->sprite_index = pose_facing(*p, Angulo, moving);
        depth = p->depth - 1;
    }
    // 2.6.
    if (visible)
        eng::draw_sprite_ext(sprite_index, swinging() ? 1 : 0, x, y, image_xscale, image_yscale, image_angle,
                             image_blend, image_alpha);
}

void obj_Jugador_Disparo_Scythe::step() {
    // 3. The hits of a swing, with the scythe's shape of this frame.
    if (!player() || !swinging()) return;
    std::vector<eng::Instance*> touching = instance_place_list(x, y, obj::parent_Enemigo);
    if (!touching.empty() &&
        std::find(Objetivos.begin(), Objetivos.end(), double(touching.front()->id)) == Objetivos.end()) {
        for (eng::Instance* e : touching) {
            // A hit may end the scythe or another enemy of the list, so neither is used again
            // without a test.
            if (!alive()) return;
            if (!e->alive()) continue;
            // Read before the hit, because the enemy may be gone after it. An enemy with Altura
            // above 2 is still hit, only without the sound.
            const bool grounded = !(eng::as<parent_Enemigo>(e) && eng::as<parent_Enemigo>(e)->Altura > 2);
            bullet_hit_enemy(*this, *e);
            if (grounded) eng::audio_play_sound(snd::sndSwordHit, 0, false);
        }
    }
    if (!alive()) return;
    // Props are not checked against Objetivos, so one that is still touched is passed on again at
    // each step of the swing.
    if (eng::Instance* prop = instance_place(x, y, obj::parent_Destruible)) {
        create_effect(*this, x, y - 4, spr::sprFxHit, 0.5);
        eng::audio_play_sound(snd::sndSwordHit, 0, false);
        bullet_hit_destructable(*this, *prop);
    }
    if (!alive() || !player_has_item(53)) return;
    if (eng::Instance* spikes = instance_place(x, y, obj::obj_Pinchos)) {
        create_effect(*this, x, y - 4, spr::sprFxHit, 0.5);
        eng::audio_play_sound(snd::sndSwordHit, 0, false);
        bullet_hit_spikes(*this, *spikes);
    }
}

// With the default 20 and 10 frames a new swing can begin about 30 frames after the last one
// began. Objetivos is cleared at the end of the rest and not of the swing, so the list outlasts
// every hit of its swing.
void obj_Jugador_Disparo_Scythe::alarmEvent(int n) {
    if (n == kAlarmSwing) alarm[kAlarmRest] = attackDelay;  // 4
    if (n == kAlarmRest) Objetivos.clear();
}

void obj_Jugador_Disparo_Scythe::destroy() {
    Objetivos.clear();
    parent_Bullet::destroy();
}

void obj_Jugador_Disparo_Scythe::fields(eng::Archive& a) {
    parent_Bullet::fields(a);
    a("Angulo", Angulo)("attackSpeed", attackSpeed)("attackDelay", attackDelay);
}

}  // namespace game
