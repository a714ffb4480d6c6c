/*
 * Sells the same goods over and over: take_step() checks the buyer, the goods and the purse, then
 * hands over and charges. cost() feeds both the charge and the drawn label, so the two agree. A
 * type outside 0 to 3 neither sells nor shows an icon.
 */
#include "loot/obj_Cofre_Pickup.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/item_scripts.hpp"
#include "loot/shop_pedestals.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

constexpr double kItemHalvesPrices = 78;

bool sells(double type) {
    return eng::eq(type, 0) || eng::eq(type, 1) || eng::eq(type, 2) || eng::eq(type, 3);
}

}  // namespace

int obj_Cofre_Pickup::pedestal_sprite() const {
    if (eng::room() == rm::room_HealthShop) return spr::spr_Cofre_Health;
    if (eng::room() == rm::room_GodShop) return spr::spr_Cofre_God;
    return spr::sprCofrePickup;
}

void obj_Cofre_Pickup::create() {
    ItemPedestal::create();
    image_index = kFrameEmpty;
    type = 0;
    price = 4;
    Free = 0;
}

double obj_Cofre_Pickup::cost() const {
    // A price of 5 costs 5, or floor(2.5) = 2 with the halving item held; Free at 1 brings either
    // to 0.
    const double base = (1 - Free) * price;
    return std::floor(player_has_item(kItemHalvesPrices) ? base / 2 : base);
}

void obj_Cofre_Pickup::take_step() {
    obj_Jugador* p = player();
    if (!p || !sells(type) || !item_hand_over_ready(*this, kTakeGap)) return;
    // Worked out once, before anything is granted, so the amount checked is the amount charged and
    // the purse cannot drop below 0.
    const double due = cost();
    if (global.Jugador_Monedas < due) return;
    // 1.
    p->alarm[obj_Jugador::kAlarmPose] = kSalePose;
    p->Show_Item_ID = kFirstGoodsIcon + type;
    p->ShowItemID = -1;
    eng::audio_stop_sound(snd::sndPickupGet);
    eng::audio_play_sound(snd::sndPickupGet, 0, false);
    // 2.
    if (eng::eq(type, 0)) p->keys += 1;
    // Held to the maximum: at 5 of 6 a heart adds 1.
    if (eng::eq(type, 1)) p->HP = std::min(p->HP + 2, p->HP_Max);
    if (eng::eq(type, 2)) p->bombs += 1;
    if (eng::eq(type, 3)) spawn_rocket(1);
    // 3.
    global.Jugador_Monedas -= due;
    // Uses up a free sale, so the next one is charged again.
    Free = 0;
}

void obj_Cofre_Pickup::draw_label() {
    draw_coin_price(x, y, cost());
}

void obj_Cofre_Pickup::drawEnd() {
    if (visible && sells(type)) draw_icon();
}

void obj_Cofre_Pickup::draw_icon() {
    const double rad = bob.squash();
    const int sprite = bob.icon(kFirstGoodsIcon + type);
    if (sprite >= 0) {
        const double xs = 1 - std::fabs(std::sin(rad)) * 0.1, ys = 1 - std::fabs(std::cos(rad)) * 0.1;
        const double ix = x - 1, iy = y - 18 - bob.Item_Y / 3;
        // Four white copies, each shifted by 1 px, form the outline, so they must be drawn before
        // the icon itself.
        for (auto [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
            eng::draw_sprite_flat(sprite, 0, ix + dx, iy + dy, xs, ys, 0, eng::c_white, 1);
        eng::draw_sprite_ext(sprite, 0, ix, iy, xs, ys, 0, eng::c_white, 1);
    }
    // Runs even when there is no sprite to draw, so the bob keeps moving.
    bob.move();
}

void obj_Cofre_Pickup::fields(eng::Archive& a) {
    ItemPedestal::fields(a);
    price_stand_fields(a);
    a("Free", Free);
}

}  // namespace game
