/*
 * Runs a small chest from its drop to its vanishing, with image_index as its state: 0 closed, 1
 * open. The kinds differ in the loot pool and sprite that kind() sets over the common create().
 * endStep() plays the entrance and the hop, onPlayer() tries open(), and opening sets the alarm
 * whose event removes the chest. Online, the host's opening is announced by netid, while
 * open_as_copy() shows an opening without giving loot.
 */
#include "loot/objCofreMini.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "dungeon/room_memory.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/random/random.hpp"
#include "engine/store/archive.hpp"
#include "loot/chest_loot.hpp"

namespace game {

// Y is the offset from the floor, negative in the air. Landing at speed 3 springs back at 1.5; at
// 1 or less the chest stops. At rest a g of 0.2 still pushes Y to 0.2 on the next call, which sets
// it back to 0 and reports no bounce.
bool chest_hop(double& Y, double& vy, double g) {
    bool bounced = false;
    Y += vy;
    if (Y > 0) {
        Y = 0;
        if (std::fabs(vy) > 1) {
            vy = -vy / 2;
            bounced = true;
        } else {
            vy = 0;
        }
    }
    if (Y <= 0) vy += g;
    return bounced;
}

void objCofreMini::create() {
    sprite_index = spr::spr_Cofre_Mini;
    image_index = 0;
    image_speed = 0;
    visible = false;
    xScale = 0.5;
    yScale = 0;
    Y = 0;
    vy = 0;
    g = 0.2;
    effect = 0;
    // Kept from creation, so roomEnd() records the chest under the position it was made in even if
    // the globals have changed since.
    Posicion_i = global.Posicion_i;
    Posicion_j = global.Posicion_j;
    Pool = "chp_mini";
    alarm[kAlarmSeal] = kSealFrames;
    netid = network_generate_id();
    if (network_is_online() && network_is_host())
        pack_send_multi(
            "chestSpawn",
            {{"netid", netid}, {"x", double(x)}, {"y", double(y)}, {"object", double(object_index)}});
}

void objCofreMini::kind(const char* pool, int sprite) {
    // The qualified call runs the base version; a plain create() would dispatch to the derived
    // one, which calls kind() again without end.
    objCofreMini::create();
    Pool = pool;
    sprite_index = sprite;
}

void objCofreMiniBlue::create() {
    kind("chp_blue", spr::spr_Cofre_Blue);
}
void objCofreMiniGold::create() {
    kind("chp_gold", spr::spr_Cofre_Gold);
}
void objCofreMiniExperience::create() {
    kind("chp_experience", spr::spr_Cofre_Experience);
}
void objCofreMiniKeys::create() {
    kind("chp_keys", spr::spr_Cofre_Keys);
}
void objCofreMiniBombs::create() {
    kind("chp_bombs", spr::spr_Cofre_Bombs);
}

void objCofreMini::endStep() {
    if (eng::instance_exists(obj::fxTransition2)) return;
    xScale = approach(xScale, 1, 0.02);
    if (yScale < 1) yScale += 0.025;
    if (chest_hop(Y, vy, g)) eng::audio_play_sound(snd::sprSpikeBlockHit, 0, false);
    if (!visible) {
        visible = true;
        // Thrown up at 3 against a g of 0.2, the chest climbs about 24 pixels in 15 steps.
        vy = -3;
    }
    if (eng::eq(effect, 0)) {
        create_effect(*this, x, y, spr::sprChestPuff, 0.4);
        eng::audio_stop_sound(snd::sndChestAppears);
        eng::audio_play_sound(snd::sndChestAppears, 0, false);
        effect = 1;
    }
    depth = -y;
}

bool objCofreMini::open() {
    // The frame test keeps a chest from paying twice; the alarm test keeps it shut for its first
    // kSealFrames.
    if (!eng::eq(image_index, 0) || alarm[kAlarmSeal] > 0) return false;
    image_index = 1;
    alarm[kAlarmVanish] = kVanishFrames;
    run_chest_loot(Pool, *this);
    eng::audio_play_sound(snd::sndChestOpen, 0, false);
    return true;
}

void objCofreMini::open_as_copy() {
    if (!eng::eq(image_index, 0)) return;
    image_index = 1;
    alarm[kAlarmVanish] = kVanishFrames;
    eng::audio_play_sound(snd::sndChestOpen, 0, false);
}

void objCofreMini::onPlayer(eng::Instance& who) {
    if (eng::instance_exists(obj::fxTransition2)) return;
    const bool companion = who.is(obj::obj_LocalPlayer);
    const bool online = network_is_online();
    // A guest leaves its copy to the host, apart from its own local companion's touch.
    if (!companion && online && !network_is_host()) return;
    // open() stands first because it must run for a companion and offline too; the other tests
    // decide just whether the opening is announced.
    if (open() && !companion && online) pack_send_multi("chestOpened", {{"netid", netid}});
    const double dir = eng::point_direction(who.x, who.y, x, y);
    const double dx = eng::lengthdir_x(0.5, dir), dy = eng::lengthdir_y(0.5, dir);
    if (place_free(x + dx, y)) x += dx;
    if (place_free(x, y + dy)) y += dy;
}

void objCofreMini::onPickup(eng::Instance& pickup) {
    const double dir = eng::point_direction(x, y, pickup.x, pickup.y);
    const double dx = eng::lengthdir_x(0.8, dir), dy = eng::lengthdir_y(0.8, dir);
    if (pickup.place_free(pickup.x + dx, pickup.y)) pickup.x += dx;
    if (pickup.place_free(pickup.x, pickup.y + dy)) pickup.y += dy;
}

void objCofreMini::alarmEvent(int n) {
    // The seal alarm needs no action here, as open() reads its count directly.
    if (n != kAlarmVanish) return;
    if (fx_Sprite* burst = create_effect(*this, x, y, spr::sprPickupBurst, 0.4)) burst->depth = -666;
    for (int k = 0; k < 6; ++k)
        if (fx_Sprite* smoke = create_effect(*this, x, y, spr::sprFxSmoke, eng::random_range(0.4, 0.6))) {
            smoke->hspeed = eng::random_range(-2, 2);
            smoke->vspeed = eng::random_range(-2, 2);
        }
    eng::instance_destroy(this);
}

void objCofreMini::destroy() {
    eng::audio_play_sound(snd::sndChestDisappear, 0, false);
}

void objCofreMini::roomEnd() {
    // A chest opened but not yet vanished is left out of the room's memory.
    if (eng::eq(image_index, 0)) room_memory_append(object_index, Posicion_i, Posicion_j, x, y);
}

void objCofreMini::draw() {
    // The shadow stays on the floor at y + 8 while Y lifts the chest above it.
    eng::draw_sprite_ext(spr::spr_Sombras, 1, x, y + 8, 1, 1, 0, eng::c_black, 0.3);
    eng::draw_sprite_ext(sprite_index, image_index, x, y + Y + 8, xScale, ease("easeoutbounce", yScale), 0,
                         image_blend, image_alpha);
}

void objCofreMini::fields(eng::Archive& a) {
    a("Pool", Pool)("netid", netid)("Posicion_i", Posicion_i)("Posicion_j", Posicion_j)("xScale", xScale)(
        "yScale", yScale)("Y", Y)("vy", vy)("g", g)("effect", effect);
}

}  // namespace game
