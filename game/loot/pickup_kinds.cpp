#include "loot/pickup_kinds.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/progression.hpp"
#include "items/item_scripts.hpp"
#include "loot/special_hearts.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_hit.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
bool offline_or_host() {
    return !network_is_online() || network_is_host();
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

bool CoinPickup::take(obj_Jugador& p, PickupFeedback& fb) {
    (void)p;
    double& purse = global.Jugador_Monedas;
    if (purse >= kCounterCap) return false;
    global.DEBUG_MONEDAS += 1;
    if (player_has_item(ITEM_GREEDY_BAG)) Valor *= 2;
    // A coin that would carry the purse past the cap still gives the rest up to it.
    purse = std::min(purse + Valor, kCounterCap);
    fb.sound = snd::snd_Moneda;
    fb.text = "+" + eng::string(Valor) + " " + lang(7500);
    fb.colour = eng::c_yellow;
    return true;
}

void CoinPickup::after_take(obj_Jugador& p) {
    if (challenge_check(CHALLENGE_GREED)) {
        scr_jugador_common_hurt(p, 1, this);
        // One frame of invulnerability, so that the next coin hurts again.
        p.alarm[obj_Jugador::kAlarmInvulnerable] = 1;
    }
    if (player_has_item(ITEM_P2W)) charge_item(2);
}

// ---- keys and bombs ----

bool CountPickup::take(obj_Jugador& p, PickupFeedback& fb) {
    double& c = counter(p);
    c += 1;
    if (player_has_item(doubling_item())) c += 1;
    c = std::min(c, kCounterCap);
    fb.sound = snd::sndPickupGet;
    // The text says one even when the item doubled it.
    fb.text = "+1 " + lang(text_id());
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

bool HeartPickup::take(obj_Jugador& p, PickupFeedback& fb) {
    if (p.HP >= p.HP_Max) return false;
    global.DEBUG_SALUD += 1;
    p.HP = std::min(p.HP + halves(), p.HP_Max);
    hud_flash_hearts();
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

bool SpecialHeartPickup::take(obj_Jugador& p, PickupFeedback& fb) {
    if (!special_heart_add(p, p.HP_Max, Tipo)) return false;
    hud_flash_hearts();
    if (const HeartKindInfo* k = heart_kind_info(Tipo)) {
        fb.sound = k->sound;
        fb.text = lang(k->text);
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
