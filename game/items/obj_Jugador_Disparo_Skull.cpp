/*
 * The skull always keeps its heading toward the target and gets its backward burst from a negative
 * speed, which step() raises through 0 into the chase. The target is held as an id and resolved
 * anew each step, so an enemy that has gone is noticed and replaced by the nearest one left.
 */
#include "items/obj_Jugador_Disparo_Skull.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "items/parent_Bullet.hpp"
#include "items/weapon_common.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

void puff_and_end(eng::Instance& self) {
    create_effect(self, self.x, self.y, spr::sprFxSmoke, 0.5);
    eng::instance_destroy(&self);
}

}  // namespace

void obj_Jugador_Disparo_Skull::create() {
    sprite_index = spr::sprFlyingSkull;
    mask_index = spr::sprFlyingSkull;
    // 1.
    if (!player()) {
        eng::instance_destroy(this);
        return;
    }
    image_speed = 0.2;
    // The scatter comes before the search, so the nearest enemy and the heading are worked out
    // from the place where the skull really starts.
    x = x + eng::random_range(-8, 8);
    y = y + eng::random_range(-8, 8);
    if (eng::Instance* e = eng::instance_nearest(x, y, obj::parent_Enemigo)) {
        target = e->id;
        direction = eng::point_direction(x, y, e->x, e->y);
    } else {
        target = eng::noone;
        // With no enemy about, the heading is random, and the next step ends the skull in smoke
        // unless an enemy has appeared.
        direction = eng::random(360);
    }
    speed = -5;
    depth = -800;
}

void obj_Jugador_Disparo_Skull::step() {
    // 2.
    if (!player()) {
        puff_and_end(*this);
        return;
    }
    eng::Instance* t = eng::world().resolve(target);
    if (!t) {
        t = eng::instance_nearest(x, y, obj::parent_Enemigo);
        if (!t) {
            puff_and_end(*this);
            return;
        }
        target = t->id;
        direction = eng::point_direction(x, y, t->x, t->y);
    }
    if (speed < 1) speed = tween_to(speed, 1, 10);
    // The heading is renewed only once the skull moves forward. Until then it backs off along the
    // line fixed when the target was chosen.
    if (speed > 0) {
        speed = tween_to(speed, 4, 20);
        direction = eng::point_direction(x, y, t->x, t->y);
    }
    // 3. On an enemy: a shot of the player's ammunition on the spot, flying right at 2 px per frame.
    if (instance_place(x, y, obj::parent_Enemigo)) {
        // The position is copied first, so the shot does not depend on an instance that has
        // already been destroyed.
        const double sx = x, sy = y;
        eng::instance_destroy(this);
        bullet_spawn(sx, sy, 2, 2, 0);
    }
}

void obj_Jugador_Disparo_Skull::draw() {
    if (weapon_in_boss_intro()) return;  // 4
    eng::Instance::draw();
}

void obj_Jugador_Disparo_Skull::roomEnd() {
    eng::instance_destroy(this);
}

void obj_Jugador_Disparo_Skull::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("target", target);
}

}  // namespace game
