#include "loot/pickup_kinds.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/player_floor_fields.hpp"
#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/frontend_fields.hpp"
#include "items/player_item_fields.hpp"
#include "loot/special_hearts.hpp"

namespace game {

namespace {
bool offline_or_host() {
    return !loot_link::network_is_online() || loot_link::network_is_host();
}
bool midas_run() {
    return eng::eq(global.characterSelected, CHARACTER_MIDAS);
}

void draw_heart_shine(const eng::Instance& self, double lift) {
    eng::draw_sprite_ext(spr::sprPickUpHeartShine, self.image_index, self.x, self.y + lift, self.image_xscale,
                         self.image_yscale, self.image_angle, self.image_blend, self.image_alpha);
}
}  // namespace

// ---- coins and gems ----

void CoinPickup::create_coin(double valor, double frame) {
    parent_Pickup::create();
    kind_create(0, valor, frame);
}

bool CoinPickup::take(loot_link::LootPlayer& p, PickupFeedback& fb) {
    (void)p;
    double& purse = global.Jugador_Monedas;
    if (purse >= kCounterCap) return false;
    global.DEBUG_MONEDAS += 1;
    if (loot_link::player_has_item(ITEM_GREEDY_BAG)) Valor *= 2;
    // A coin that would carry the purse past the cap still gives the rest up to it.
    purse = std::min(purse + Valor, kCounterCap);
    fb.sound = snd::snd_Moneda;
    fb.text = "+" + eng::string(Valor) + " " + loot_link::lang(7500);
    fb.colour = 65535;
    return true;
}

void CoinPickup::after_take(loot_link::LootPlayer& p) {
    if (loot_link::challenge_check(CHALLENGE_GREED)) {
        loot_link::player_hurt(p, 1, *this);
        // One frame of invulnerability, so that the next coin hurts again.
        p.body->alarm[loot_link::kPlayerInvulnerableAlarm] = 1;
    }
    if (loot_link::player_has_item(ITEM_P2W)) loot_link::charge_item(2);
}

// ---- keys and bombs ----

bool CountPickup::take(loot_link::LootPlayer& p, PickupFeedback& fb) {
    double& c = counter(p);
    c += 1;
    if (loot_link::player_has_item(doubling_item())) c += 1;
    c = std::min(c, kCounterCap);
    fb.sound = snd::sndPickupGet;
    // The text says one even when the item doubled it.
    fb.text = "+1 " + loot_link::lang(text_id());
    fb.colour = text_colour();
    return true;
}

// ---- red hearts ----

void HeartPickup::create_heart(bool full) {
    parent_Pickup::create();
    if (midas_run()) swap_into(obj::obj_Moneda);
    // Made again at every creation, so a heart the room memory brings back may turn into a half heart too.
    if (full && offline_or_host() && eng::irandom(2) == 0) swap_into(obj::obj_HalfHeart);
    kind_create(0.25, 1, 0);
}

bool HeartPickup::take(loot_link::LootPlayer& p, PickupFeedback& fb) {
    PlayerItemFields& f = *p.items;
    if (f.HP >= f.HP_Max) return false;
    global.DEBUG_SALUD += 1;
    f.HP = std::min(f.HP + halves(), f.HP_Max);
    loot_link::hud_flash_hearts();
    fb.sound = snd::snd_Heal;
    fb.text = eng::eq(halves(), 2) ? "+2 hp" : "+1 hp";
    fb.colour = 255;
    return true;
}

void HeartPickup::draw_overlay() {
    draw_heart_shine(*this, Y);
}

// ---- special hearts ----

void SpecialHeartPickup::create_special(double kind) {
    parent_Pickup::create();
    Tipo = kind;
    if (midas_run()) swap_into(obj::obj_Moneda);
    kind_create(0.25, 1, 0);
}

bool SpecialHeartPickup::take(loot_link::LootPlayer& p, PickupFeedback& fb) {
    if (!special_heart_add(*p.hearts, p.items->HP_Max, Tipo)) return false;
    loot_link::hud_flash_hearts();
    if (const HeartKindInfo* k = heart_kind_info(Tipo)) {
        fb.sound = k->sound;
        fb.text = loot_link::lang(k->text);
        fb.colour = k->colour;
    }
    return true;
}

void SpecialHeartPickup::draw_overlay() {
    draw_heart_shine(*this, Y);
}

void SpecialHeartPickup::fields(eng::Archive& a) {
    PickupKind::fields(a);
    a("Tipo", Tipo);
}

}  // namespace game
