/*
 * Carries a floor pickup from creation to removal. Creation starts a hop and a no-collect
 * countdown, and kind_create hides the pickup until kind_step finds no room transition running.
 * Player contacts from onPlayer and onLocalPlayer meet in collect, which asks the kind's take to
 * accept and apply the gain, then gives feedback, runs after_take and destroys the instance.
 * Alarms tie the methods together: the removal alarm set by swap_into is also what roomEnd reads
 * to skip a record. On an online host, create and destroy send messages that carry the same netid.
 */
#include "loot/parent_Pickup.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "dungeon/room_memory.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

bool offline_or_host() {
    return !network_is_online() || network_is_host();
}

}  // namespace

void parent_Pickup::create() {
    Y = 0;
    vy = -2;
    g = 0.2;
    alarm[kAlarmNoCollect] = kNoCollectFrames;
    netid = network_generate_id();
    if (network_is_online() && network_is_host())
        pack_send_multi(
            "pickupSpawn",
            {{"netid", netid}, {"x", double(x)}, {"y", double(y)}, {"object", double(object_index)}});
}

void parent_Pickup::kind_create(double speed, double valor, double frame) {
    image_speed = speed;
    Valor = valor;
    image_index = frame;
    // The cell is copied now because roomEnd files the pickup under it, whatever cell the globals
    // hold by then.
    Posicion_i = global.Posicion_i;
    Posicion_j = global.Posicion_j;
    appeared = 0;
    visible = false;
}

void parent_Pickup::step() {
    // The hop: up at vy, pulled back by g, landing with a second, smaller hop.
    Y += vy;
    // Landing at vy 2.2 gives -1.1, which gravity below makes -0.9; landing at 1 or less ends the
    // bouncing. At rest, vy ends each step at 0.2 and Y is put back to 0.
    if (Y > 0) {
        Y = 0;
        vy = std::fabs(vy) > 1 ? -vy / 2 : 0;
    }
    if (Y <= 0) vy += g;
    // A pickup that waits out a room transition chimes once, a little after the transition ends.
    if (eng::instance_exists(obj::fxTransition2) && !visible) alarm[kAlarmChime] = 5 + eng::irandom(10);
}

void parent_Pickup::kind_step() {
    depth = -y;
    hspeed *= 0.98;
    vspeed *= 0.98;
    obj_Jugador* p = player();
    // The pull replaces the sliding velocity, and it comes before the wall tests below so that
    // they can still stop it.
    if (p && player_has_item(ITEM_MAGNET) && distance_to_instance(*p) < 100)
        move_towards_point(p->x, p->y, 1);
    if (!eng::instance_exists(obj::fxTransition2) && eng::eq(appeared, 0)) {
        if (fx_Sprite* burst = create_effect(*this, x, y, spr::sprPickupBurst, 0.4)) burst->depth = -800;
        if (appear_sound() >= 0) eng::audio_play_sound(appear_sound(), 0, false);
        visible = true;
        appeared = 1;
        // The hop has been running unseen since creation, so it is started afresh here.
        vy = -2;
    }
    // Pickups slide on their velocity; a wall stops them on the blocked axis instead of letting them through.
    if (hspeed != 0 && !place_free(x + hspeed, y)) hspeed = 0;
    if (vspeed != 0 && !place_free(x, y + vspeed)) vspeed = 0;
}

void parent_Pickup::alarmEvent(int n) {
    if (n == kAlarmRemove) {
        eng::instance_destroy(this);
    } else if (n == kAlarmChime) {
        eng::audio_stop_sound(snd::sndPickup);
        eng::audio_sound_pitch(snd::sndPickup, 0.9 + eng::random(0.2));
        eng::audio_play_sound(snd::sndPickup, 0, false);
    }
}

void parent_Pickup::destroy() {
    if (network_is_online() && network_is_host()) pack_send_multi("pickupDestroyed", {{"netid", netid}});
}

void parent_Pickup::roomEnd() {
    // A pickup about to be swapped is already replaced by what it turns into; recording it as well would
    // bring both back.
    if (alarm[kAlarmRemove] > 0) return;
    room_memory_append(memory_kind(), Posicion_i, Posicion_j, x, y);
}

void parent_Pickup::draw() {
    const eng::BBox& box = bbox();
    const double shadow_y = box.valid ? bbox_bottom() - 3 : double(y);
    eng::draw_sprite_ext(spr::spr_Sombras, 1, x, shadow_y, image_xscale, image_yscale, 0, eng::c_black, 0.5);
    eng::draw_sprite_ext(sprite_index, drawn_frame(), x, y + Y, image_xscale, image_yscale, image_angle,
                         image_blend, image_alpha);
    draw_overlay();
}

bool parent_Pickup::take(obj_Jugador&, PickupFeedback&) {
    return false;
}

// Removal waits for the alarm, so a create routine that calls this can still finish its own
// set-up.
void parent_Pickup::swap_into(eng::ObjIndex kind) {
    alarm[kAlarmRemove] = 1;
    eng::instance_create(x, y, kind);
}

void parent_Pickup::onPlayer(eng::Instance& who) {
    if (!offline_or_host()) return;
    collect(who, who);
}

void parent_Pickup::onLocalPlayer(eng::Instance& who) {
    obj_Jugador* p = player();
    if (!p) return;
    collect(who, *p);
}

void parent_Pickup::collect(eng::Instance& toucher, eng::Instance& at) {
    // The taken flag keeps a second touch, arriving before the instance is gone, from giving the
    // gain twice.
    if (eng::truthy(taken) || alarm[kAlarmNoCollect] > 0) return;
    obj_Jugador* p = player();
    if (!p) return;
    PickupFeedback fb;
    if (!take(*p, fb)) {
        // With the magnet held, a push would work against the pull in kind_step, so the refused
        // pickup is left alone.
        if (!player_has_item(ITEM_MAGNET))
            step_away(eng::point_direction(toucher.x, toucher.y, x, y), refusal_speed());
        return;
    }
    taken = 1;
    if (fb.sound >= 0) eng::audio_play_sound(fb.sound, 0, false);
    create_effect(*this, at.x, at.y, spr::sprPickupBurst, 0.5);
    floating_text(at.x, at.y, fb.text, fb.colour, 1);
    // This must come before the destroy, because CoinPickup hands this instance to the hurt
    // script.
    after_take(*p);
    eng::instance_destroy(this);
}

void parent_Pickup::onPickup(parent_Pickup& other) {
    double dir = eng::point_direction(other.x, other.y, x, y);
    // Two pickups on the very same spot would both step the same way and never part: the older one steps
    // left, the newer one right.
    if (eng::eq(other.x, x) && eng::eq(other.y, y)) dir = id < other.id ? 180 : 0;
    step_away(dir, 0.5);
}

// Damping in kind_step brings the speed from 4 down to about 2 in 34 steps.
void parent_Pickup::onBlast(eng::Instance& blast) {
    motion_set(eng::point_direction(blast.x, blast.y, x, y), 4);
}

void parent_Pickup::step_away(double dir, double dist) {
    const double dx = eng::lengthdir_x(dist, dir), dy = eng::lengthdir_y(dist, dir);
    if (place_free(x + dx, y)) x += dx;
    // Tested from the x just reached, so a diagonal step cannot end inside a wall corner.
    if (place_free(x, y + dy)) y += dy;
}

void parent_Pickup::fields(eng::Archive& a) {
    a("Y", Y)("vy", vy)("g", g)("netid", netid)("Valor", Valor)("Posicion_i", Posicion_i)(
        "Posicion_j", Posicion_j)("appeared", appeared)("taken", taken);
}

}  // namespace game
