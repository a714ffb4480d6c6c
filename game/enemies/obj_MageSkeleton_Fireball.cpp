/*
 * Carries a shot from its aim to its removal. Creation sets the defaults, picks a target and aims
 * once; the maker then overwrites what it needs, and step moves the shot and bends `Direction` for
 * the next frame. A lost target, a wall, the lifetime alarm and the room's edge all end in
 * instance_destroy, so the closing effects and the network message sit in one place, destroy.
 */
#include "enemies/obj_MageSkeleton_Fireball.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fxTrail.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "enemies/object_destroy_message.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/inventory.hpp"

namespace game {

obj_MageSkeleton_Fireball* enemy_shot(double x, double y, int sprite) {
    auto* s = eng::instance_create<obj_MageSkeleton_Fireball>(x, y);
    // Set once the instance exists, because create puts sprBulletEnemy there itself.
    if (s) s->sprite_index = sprite;
    return s;
}

void obj_MageSkeleton_Fireball::create() {
    sprite_index = spr::sprBulletEnemy;
    netid = network_generate_id();
    Velocidad = 1.75;
    DirectionSpeed = 0;
    image_speed = 0.12;
    scale = 0;
    follow = 0;
    destroy_with_solid = 0;
    Fuerza = 2;
    Objetivo = eng::noone;
    // The decoy is tested first, so while one exists it draws the shot even with a player in the
    // room.
    if (eng::instance_exists(obj::obj_Dummy))
        Objetivo = obj::obj_Dummy;
    else if (eng::instance_exists(obj::obj_Jugador))
        Objetivo = obj::obj_Jugador;
    if (eng::eq(Objetivo, eng::noone)) return;  // no target: the first step ends the shot
    // Narrows the target from an object type to one instance, the player nearest to the muzzle.
    // From then on step checks that player alone, and the shot ends if that one is gone.
    if (network_is_online() && network_is_host() && eng::eq(Objetivo, obj::obj_Jugador))
        if (eng::Instance* p = eng::instance_nearest(x, y, obj::parent_Jugador)) Objetivo = p->id;
    if (eng::Instance* t = eng::resolve(Objetivo)) Direction = eng::point_direction(x, y, t->x, t->y);
    image_angle = Direction;
    // With pet 61 one shot in ten is removed as soon as it is made.
    if (player_has_pet(61) && chance(10)) eng::instance_destroy(this);
}

void obj_MageSkeleton_Fireball::step() {
    if (eng::truthy(global.Pausado)) return;
    // The target is looked up anew in each unpaused step, before any movement, though its position
    // is not used: the aim was fixed at creation.
    if (!eng::resolve(Objetivo)) {
        eng::instance_destroy(this);
        return;
    }
    x = x + eng::dcos(Direction) * Velocidad;
    // The sine is subtracted because y grows downward: at direction 90 a shot with speed 1.75
    // rises by 1.75 pixels.
    y = y - eng::dsin(Direction) * Velocidad;
    Direction += DirectionSpeed;
    // Tested at the place just moved to, and only for shots whose maker set the flag; others pass
    // through walls.
    if (eng::truthy(destroy_with_solid) && !place_free(x, y)) {
        eng::instance_destroy(this);
        return;
    }
    const int s = sprite_index;
    if (s == spr::sprBone || s == spr::sprBigBone || s == spr::sprSkeletonMageProjectile)
        image_angle = image_angle + 6;
    // Turns by a sixtieth of the remaining angle, so a shot 90 degrees off course bends 1.5
    // degrees this frame and less as it lines up. It homes on obj_Jugador, whatever `Objetivo`
    // holds.
    if (eng::truthy(follow))
        if (eng::Instance* p = eng::instance_find(obj::obj_Jugador, 0))
            Direction += eng::angle_difference(eng::point_direction(x, y, p->x, p->y), Direction) / 60;
    if (s == spr::sprSkeletonMageProjectile) {
        if (fx_Sprite* t = create_effect(*this, x, y, s, 0.25)) {
            t->image_blend = eng::make_colour_hsv(eng::random(255), 255, 255);
            t->image_alpha = eng::random_range(0.5, 1);
            // The copy takes the spin angle of this frame, so the trail shows the bolt as it stood
            // here.
            t->image_angle = image_angle;
        }
    } else if (s == spr::sprThrowableSkull && chance(50)) {
        if (auto* tr = eng::instance_create<fxTrail>(x, y)) {
            tr->color = eng::make_colour_rgb(118, 66, 138);
            tr->color2 = tr->color;
        }
        if (fx_Sprite* sp = create_effect(*this, x, y, spr::sprEnemySpark, 0.5)) {
            sp->image_xscale = 0.5;
            sp->image_yscale = 0.5;
        }
    }
}

void obj_MageSkeleton_Fireball::endStep() {
    // Growing by 0.07 a frame, the shot reaches full size on the 15th. There is no pause test
    // here, so it grows during a pause too.
    scale = approach(scale, 1, 0.07);
}

void obj_MageSkeleton_Fireball::alarmEvent(int n) {
    // Ending the homing leaves `Direction` as it is, so the bolt flies on along its last heading.
    if (n == kAlarmLifetime)
        eng::instance_destroy(this);
    else if (n == kAlarmStopFollowing)
        follow = 0;
}

void obj_MageSkeleton_Fireball::outsideRoom() {
    eng::instance_destroy(this);
}

void obj_MageSkeleton_Fireball::destroy() {
    // Only the plain bullet bursts with a sound; the network message below goes out for every
    // sprite.
    if (sprite_index == spr::sprBulletEnemy) {
        for (int k = 0; k < 2; ++k) create_effect(*this, x, y, spr::sprFxHit, 0.5);
        eng::audio_play_sound(snd::sndBulletImpact, 0, false);
    }
    send_object_destroy(netid, kIndex);
}

void obj_MageSkeleton_Fireball::draw() {
    if (sprite_index < 0) return;
    // The alpha is a fixed 1, so image_alpha has no effect on a shot.
    eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale * scale, image_yscale * scale,
                         image_angle, image_blend, 1);
}

void obj_MageSkeleton_Fireball::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Objetivo", Objetivo)("Direction", Direction)("Velocidad", Velocidad)("DirectionSpeed", DirectionSpeed)(
        "follow", follow)("destroy_with_solid", destroy_with_solid)("Fuerza", Fuerza)("scale", scale)("netid",
                                                                                                      netid);
}

}  // namespace game
