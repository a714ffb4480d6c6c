/*
 * Runs a lit bomb from its drop to the bang. The fuse is the sprite animation: create() starts it,
 * and its end calls animationEnd(), which leaves the damage to a new objBombExplosion and adds
 * what the held items bring. In between, step() moves the bomb by its own damped velocity plus
 * pulls worked out anew each step, while contacts shift its position directly. Bullet Bombs is
 * noted at creation; the other items are looked up when they matter.
 */
#include "loot/objBomb.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/objBombExplosion.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {
// Stopping first keeps one copy of the sound however many bombs start it at once.
void restart_sound(int snd) {
    eng::audio_stop_sound(snd);
    eng::audio_play_sound(snd, 0, false);
}
}  // namespace

void objBomb::create() {
    sprite_index = spr::sprBomb;
    image_speed = kFuseSpeed;
    xscale = yscale = 1.5;
    hSpeed = vSpeed = 0;
    cluster = 0;
    orb_shoot = player() && player_has_item(ITEM_BULLET_BOMBS) ? 1 : 0;
    restart_sound(snd::sndBombDrop);
    restart_sound(snd::sndBombWick);
    if (player_has_item(ITEM_ONE_FRAME_BOMB)) image_index = image_number() - 1;
    netid = network_generate_id();
    if (network_is_online() && network_is_host())
        pack_send_multi("bombSpawn", {{"netid", netid}, {"x", double(x)}, {"y", double(y)}});
}

void objBomb::explode_soon() {
    image_index = image_number() - 1;
}

void objBomb::step() {
    depth = -y;
    if (player_has_item(ITEM_MAGNETIC_BOMBS)) {
        eng::world().with(obj::parent_Enemigo, [&](eng::Instance& e) {
            const double dir = eng::point_direction(e.x, e.y, x, y);
            const double dx = eng::lengthdir_x(0.5, dir), dy = eng::lengthdir_y(0.5, dir);
            if (e.place_free(e.x + dx, e.y)) e.x += dx;
            if (e.place_free(e.x, e.y + dy)) e.y += dy;
        });
    }
    if (eng::irandom(1) == 0) {
        const double spd = 0.4 + eng::random(0.3);
        if (fx_Sprite* spark = create_effect(*this, x, y - 12, spr::sprBombSpark, spd)) {
            spark->hspeed = -eng::random_range(0.1, 0.6);
            spark->vspeed = -eng::random_range(0.1, 0.6);
            spark->image_blend = eng::choose({eng::c_red, eng::c_orange, eng::c_yellow, eng::c_white});
        }
    }
    // The pulls add up: every Floating Skull A at any distance, and the nearest enemy with the pet.
    double px = 0, py = 0;
    // A pull shifts the position for this step and never enters hSpeed or vSpeed, so it cannot
    // build up: two skulls on the same side give 0.7 pixels a step, on opposite sides nothing.
    auto pull = [&](const eng::Instance& toward) {
        const double dir = eng::point_direction(x, y, toward.x, toward.y);
        px += eng::lengthdir_x(0.35, dir);
        py += eng::lengthdir_y(0.35, dir);
    };
    eng::world().with(obj::obj_FloatingSkull, [&](eng::Instance& skull) {
        auto* e = dynamic_cast<parent_Enemigo*>(&skull);
        if (e && eng::eq(e->ID, ENEMY_FLOATING_SKULL_A)) pull(skull);
    });
    if (player_has_pet(PET_JUMPING_BOMB))
        if (eng::Instance* e = eng::instance_nearest(x, y, obj::parent_Enemigo)) pull(*e);
    // Each axis is tested alone, so a bomb blocked sideways still slides along the wall.
    if (place_free(x + hSpeed + px, y)) x += hSpeed + px;
    if (place_free(x, y + vSpeed + py)) y += vSpeed + py;
    // Damping after the move lets a push at speed v carry about 10 v: a bomblet thrown at 2 goes 2
    // + 1.8 + 1.62 and so on, near 20 pixels in open space.
    hSpeed *= 0.9;
    vSpeed *= 0.9;
}

void objBomb::endStep() {
    xscale = approach(xscale, 1, 0.07);
    yscale = approach(yscale, 1, 0.07);
}

void objBomb::onBomb(objBomb& other) {
    step_away(eng::point_direction(other.x, other.y, x, y), 0.2);
}

void objBomb::onPlayer(eng::Instance& who) {
    step_away(eng::point_direction(who.x, who.y, x, y), 0.2);
}

void objBomb::step_away(double dir, double dist) {
    const double dx = eng::lengthdir_x(dist, dir), dy = eng::lengthdir_y(dist, dir);
    if (place_free(x + dx, y)) x += dx;
    if (place_free(x, y + dy)) y += dy;
}

void objBomb::animationEnd() {
    auto* blast = eng::instance_create<objBombExplosion>(x, y);
    if (blast && player_has_item(ITEM_BIG_BAD_BOMBS)) {
        blast->image_xscale = blast->image_xscale * 2;
        blast->image_yscale = blast->image_yscale * 2;
    }
    // The blast's create() has just started this sound too; the restart leaves one copy playing.
    restart_sound(snd::snd_Bomb);
    // The code below still reads x, y, cluster, orb_shoot and netid, so it relies on the instance
    // outliving this call until the event returns.
    eng::instance_destroy(this);
    if (eng::eq(global.Quality, 2)) {
        for (int k = 0; k < 10; ++k) {
            const double sx = x + eng::random_range(-6, 6), sy = y + eng::random_range(-6, 6);
            auto* mark = eng::instance_create<fx_Sprite_Persistent>(sx, sy);
            if (!mark) continue;
            mark->sprite_index = spr::sprBlood;
            mark->image_blend = eng::make_colour_rgb(20, 20, 20);
            mark->image_alpha = 0.8;
            const double s = eng::random_range(0.25, 0.7);
            mark->image_xscale = s;
            mark->image_yscale = s;
            mark->image_angle = eng::random_range(-20, 20);
        }
    }
    if (player_has_item(ITEM_CLUSTER_BOMBS) && !eng::truthy(cluster)) {
        for (int k = 0; k < 4; ++k) {
            auto* b = eng::instance_create<objBomb>(x, y);
            if (!b) continue;
            // Set after the bomblet's create(), which resets cluster to 0; without it bomblets
            // would breed bomblets without end.
            b->cluster = 1;
            const double dir = eng::random(360);
            b->hSpeed = eng::lengthdir_x(2, dir);
            b->vSpeed = eng::lengthdir_y(2, dir);
            b->image_xscale = 0.75;
            b->image_yscale = 0.75;
            // Up to 10 frames, about 67 steps at 0.15 a step, come off each fuse, which spreads
            // the four blasts out in time.
            b->image_index += eng::irandom(10);
        }
    }
    if (eng::truthy(orb_shoot) && player()) {
        const double a = eng::random(360);
        // Five shots evenly round the circle: a start of 10 gives 10, 82, 154, 226 and 298
        // degrees.
        for (int k = 0; k < 5; ++k) bullet_spawn(x, y, 1, 1, a + 72 * k);
    }
    if (network_is_online()) pack_send_multi("bombExplosion", {{"netid", netid}});
    // Counted after this bomb is destroyed and its bomblets are made, so the hiss goes on while
    // another bomb still burns.
    if (eng::instance_number(obj::objBomb) == 0) eng::audio_stop_sound(snd::sndBombWick);
}

void objBomb::roomEnd() {
    eng::audio_stop_sound(snd::sndBombWick);
}

void objBomb::draw() {
    // The same wobble widens and flattens: w of 0.1 turns scale 1 into 1.1 wide and 0.9 high.
    const double w = wave(-0.1, 0.1, 0.5, 0);
    eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale * xscale + w,
                         image_yscale * yscale - w, 0, image_blend, image_alpha);
}

void objBomb::fields(eng::Archive& a) {
    a("hSpeed", hSpeed)("vSpeed", vSpeed)("xscale", xscale)("yscale", yscale)("cluster", cluster)(
        "orb_shoot", orb_shoot)("netid", netid);
}

}  // namespace game
