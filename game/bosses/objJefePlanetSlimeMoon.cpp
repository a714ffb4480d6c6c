/*
 * Moves a homing shot by its speed alone: a negative speed carries it away from the player it is
 * aimed at, and easing that speed upward turns the retreat into the chase. No separate state is
 * kept.
 */
#include "bosses/objJefePlanetSlimeMoon.hpp"

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "core/effects.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

void objJefePlanetSlimeMoon::create() {
    sprite_index = spr::sprJefePlanetSlimeMoon;
    obj_Jugador* p = player();
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    image_speed = 0.2;
    x += eng::random_range(-8, 8);
    y += eng::random_range(-8, 8);
    // Aimed after the jitter, so the line starts from the moon's real position.
    direction = eng::point_direction(x, y, p->x, p->y);
    speed = kBackOff;
    netid = network_generate_id();
}

void objJefePlanetSlimeMoon::step() {
    obj_Jugador* p = player();
    if (!p) {
        eng::instance_destroy(this);
        return;
    }
    if (speed < 1) speed = tween_to(speed, 1, 10);
    // While it backs off the direction stays as set in `create`; re-aiming starts only above 0. At
    // a speed between 0 and 1 both easings act in the same step.
    if (speed > 0) {
        speed = tween_to(speed, kCruise, 20);
        direction = eng::point_direction(x, y, p->x, p->y);
    }
}

void objJefePlanetSlimeMoon::draw() {
    if (eng::world().room() == rm::room_Transicion_Jefe) return;
    eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                         image_blend, image_alpha);
}

void objJefePlanetSlimeMoon::destroy() {
    eng::audio_play_sound(snd::sndRockDestroy, 0, false);
    create_effect(*this, x, y, spr::sprEnemyDeathFlash, 0.5);
}

void objJefePlanetSlimeMoon::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("netid", netid);
}

}  // namespace game
