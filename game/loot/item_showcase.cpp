/*
 * Keeps an offered item's icon moving and decides when a player may take it. Stands call draw once
 * per frame, which squashes the icon, looks up its sprite, draws it and advances the bob. Stands
 * with their own drawing call squash and move instead, and both must run once a frame to keep the
 * pace.
 */
#include "loot/item_showcase.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/net.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/item_icon.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

int ItemIconBob::icon(double item) {
    // The cached item and sprite are not archived; a changed id is enough to look the icon up
    // again.
    if (!eng::eq(item, icon_item_)) {
        icon_item_ = item;
        icon_ = item_icon(item);
    }
    return icon_;
}

double ItemIconBob::squash() {
    Squish += 1;
    if (Squish > 359) Squish = 0;
    return Squish * 3.14159265358979323846 / 180;
}

void ItemIconBob::move() {
    Item_Y += Item_V;
    Item_V += Item_A * Item_D;
    // From rest the speed grows by 0.005 a frame, so it takes about 50 frames to pass 0.25 and
    // turn round.
    if (Item_V > Item_L || Item_V < -Item_L) Item_D = -Item_D;
}

void ItemIconBob::draw(double item, double x, double top) {
    const double rad = squash();
    const int sprite = icon(item);
    // A negative sprite draws nothing, yet the bob still moves on. At 0 degrees the icon is full
    // width and 0.9 high, at 90 degrees the reverse.
    if (sprite >= 0)
        eng::draw_sprite_ext(sprite, 0, x - 1, top - 24 - Item_Y / 3, 1 - std::fabs(std::sin(rad)) * 0.1,
                             1 - std::fabs(std::cos(rad)) * 0.1, 0, eng::c_white, 1);
    move();
}

void ItemIconBob::fields(eng::Archive& a) {
    a("Item_Y", Item_Y)("Item_V", Item_V)("Item_A", Item_A)("Item_L", Item_L)("Item_D", Item_D)("Squish",
                                                                                                Squish);
}

eng::Instance* item_taker(const eng::Instance& stand) {
    if (!network_is_online()) return player();
    return eng::instance_nearest(stand.x, stand.y, obj::parent_Jugador);
}

bool item_hand_over_ready(const eng::Instance& stand, double gap) {
    obj_Jugador* p = player();
    // The pose is the local player's even online, where the taker measured below may be another
    // player object.
    if (!p || p->alarm[obj_Jugador::kAlarmPose] > 0) return false;
    eng::Instance* taker = item_taker(stand);
    return taker && stand.distance_to_instance(*taker) < gap;
}

void stand_appear_effect(const eng::Instance& stand) {
    create_effect(stand, stand.x, stand.y, spr::sprChestPuff, 0.4);
    eng::audio_stop_sound(snd::sndChestAppears);
    eng::audio_play_sound(snd::sndChestAppears, 0, false);
}

}  // namespace game
