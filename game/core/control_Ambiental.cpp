/*
 * Draws a room's particles, its colour wash and the darkness around the player, in that order, so
 * the darkness lies over the other two. Creation builds the particle system, and alarm 2 feeds it
 * one mote at a time by arming itself again. Draw eases the darkness in Alpha2 toward a target,
 * then lets items and the pet overrule it. The particle and surface handles are -1 while nothing
 * is held.
 */
#include "core/control_Ambiental.hpp"

#include "assets.hpp"
#include "core/colours.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/store/archive.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void control_Ambiental::create() {
    depth = -900;
    ps = eng::part_system_create();
    eng::part_system_depth(ps, depth);
    mote = eng::part_type_create();
    eng::part_type_shape(mote, eng::pt_shape_square);
    // The size shrinks by 0.00025 a frame, so it reaches nothing after 0.05 / 0.00025 = 200
    // frames. A mote given a longer life, up to 300, is gone from sight before it ends.
    eng::part_type_size(mote, 0.05, 0.05, -0.00025, 0);
    eng::part_type_colour2(mote, eng::c_white, kParticleGold);
    eng::part_type_alpha1(mote, 1);
    eng::part_type_speed(mote, 0.5, 0.5, 0, 0);
    // Every mote of the room turns by the same amount each frame.
    eng::part_type_direction(mote, 0, 359, eng::random_range(-1, 1), 0);
    eng::part_type_gravity(mote, 0, 270);
    eng::part_type_orientation(mote, 0, 0, 0, 0, true);
    eng::part_type_blend(mote, true);
    eng::part_type_life(mote, 100, 300);
    emitter = eng::part_emitter_create(ps);
    eng::part_emitter_region(ps, emitter, 0, eng::room_width(), 0, eng::room_height(),
                             eng::ps_shape_rectangle, eng::ps_distr_gaussian);
    // This delay and the turn rate above are drawn before the reseed, so they do not shift the
    // sequence that starts from the room's seed.
    alarm[2] = 10 + eng::random(20);
    // The room's own seed, as the room was built with it.
    reseed_for_current_cell();
    // The discarded draw counts: without it, every later draw from the room's seed would come one
    // place earlier.
    eng::random(1);
    Alpha = 0;
    Alpha2 = 0;
}

void control_Ambiental::alarmEvent(int n) {
    if (n != 2) return;
    // At the lowest quality the motes stop for the rest of the room.
    if (eng::eq(global.Quality, 0)) return;
    if (eng::part_system_exists(ps)) eng::part_emitter_burst(ps, emitter, mote, 1);
    alarm[2] = 10 + eng::random(20);
}

// Room end and clean-up both come here. The existence tests and the reset to -1 make a second call
// do nothing.
void control_Ambiental::free_resources() {
    if (eng::part_system_exists(ps)) eng::part_system_destroy(ps);
    if (eng::part_type_exists(mote)) eng::part_type_destroy(mote);
    if (eng::surface_exists(surf)) eng::surface_free(surf);
    ps = mote = emitter = surf = -1;
}

void control_Ambiental::roomEnd() {
    free_resources();
}
void control_Ambiental::cleanUp() {
    free_resources();
}

void control_Ambiental::draw() {
    const Globals& g = global;
    const double rw = eng::room_width(), rh = eng::room_height();
    const bool best = eng::eq(g.Quality, 2);

    if (eng::part_system_exists(ps)) {
        // At the best quality the system is drawn by hand below, so its automatic drawing must be
        // off or the motes would appear twice.
        eng::part_system_automatic_draw(ps, !best);
        if (best) {
            // Checked in every frame, so the surface is made on first need and again if it has
            // been lost.
            if (!eng::surface_exists(surf)) surf = eng::surface_create(int(rw), int(rh));
            if (eng::surface_set_target(surf)) {
                // Clearing to full transparency removes the last frame's motes, which would
                // otherwise leave trails.
                eng::draw_clear_alpha(0, 0);
                eng::part_system_drawit(ps);
                eng::surface_reset_target();
                eng::draw_surface(surf, 0, 0);
            }
        }
    }

    if (best && (eng::eq(g.Mapa_Tipo, 11) || eng::eq(g.Mapa_Tipo, 12))) {
        dir += 2;
        if (dir > 360) dir -= 360;
        // The weights swing within fixed ranges: a from 0 to 1, b from 0 to 0.25, c from 0.5 to 1.
        // At a phase of 0 they are 1, 0.125 and 0.75: purple moved an eighth toward fuchsia, then
        // mixed three quarters of the way up from black.
        const double a = 0.5 + 0.5 * eng::dcos(3.12 * dir);
        const double b = 0.125 - 0.125 * eng::dsin(1.73 * dir);
        const double c = 0.75 - 0.25 * eng::dsin(1.73 * dir);
        const int top = eng::merge_colour(
            0, eng::merge_colour(eng::merge_colour(Bcolor1, eng::c_purple, a), eng::c_fuchsia, b), c);
        const int bottom = eng::merge_colour(eng::c_white, eng::c_grey, eng::eq(g.Mapa_Tipo, 11) ? 0.3 : 0.6);
        const double alpha = eng::draw_get_alpha();
        eng::draw_set_alpha(0.4);
        eng::gpu_set_blendmode(eng::bm_add);
        eng::draw_rectangle_colour(0, 0, rw, rh, top, top, bottom, bottom, false);
        eng::gpu_set_blendmode(eng::bm_normal);
        eng::draw_set_alpha(alpha);
    }

    obj_Jugador* player = game::player();
    if (!player) return;
    const double px = player->x, py = player->y;
    eng::Instance* shadow = eng::instance_nearest(px, py, obj::obj_Shadow_Spawn);
    // Darkness closes in faster than it lifts. From 0 near a shadow it goes 0.2, 0.36, 0.488; from
    // 1 with Alpha at 0 it goes back 0.95, 0.9025. With no shadow in the room the second rule
    // applies.
    if (shadow && eng::point_distance(px, py, shadow->x, shadow->y) < 48)
        Alpha2 += (1 - Alpha2) / 5;
    else
        Alpha2 += (Alpha - Alpha2) / 20;
    // Order decides between these: item 132 beats item 123, and the pet beats both. They write
    // Alpha2 itself, so easing resumes from the forced value.
    if (player_has_item(123)) Alpha2 = 0;
    if (player_has_item(132)) Alpha2 = 0.95;
    if (eng::truthy(player->Pet_Bonus_Boss_ShadowSlime)) Alpha2 = 0;

    const int colour = eng::draw_get_colour();
    const double alpha = eng::draw_get_alpha();
    eng::draw_set_colour(0x000000);
    eng::draw_set_alpha(Alpha2);
    // The strips meet without overlapping, since a doubled translucent strip would show darker.
    // With the player at (100, 100) the left one ends at x 51, the top one covers y 0 to 51 from x
    // 52 on, the bottom one starts at y 148, and the right one starts at x 148 between them. That
    // leaves 52 to 147 on both axes for the light sprite.
    eng::draw_rectangle(0, 0, px - 49, rh, false);
    eng::draw_rectangle(px - 48, 0, rw, py - 49, false);
    eng::draw_rectangle(px - 48, py + 48, rw, rh, false);
    eng::draw_rectangle(px + 48, py - 48, rw, py + 47, false);
    eng::draw_sprite_ext(spr::spr_Luz, 0, px, py, 1, 1, 0, eng::c_white, Alpha2);
    eng::draw_set_colour(colour);
    eng::draw_set_alpha(alpha);
}

void control_Ambiental::fields(eng::Archive& a) {
    a("Alpha", Alpha)("Alpha2", Alpha2)("dir", dir)("Bcolor1", Bcolor1);
}

}  // namespace game
