/*
 * Runs the free pedestals through the hooks of ItemPedestal: create() does the base set-up and
 * then loads the offer, and take_step() hands the item over. The floor's pedestals give
 * standard_take() a pointer into the live controller, so the field read at creation is also the
 * one a take updates. The arena pedestals start empty, get their ID from outside, and do the
 * hand-over themselves.
 */
#include "loot/reward_pedestals.hpp"

#include <cmath>
#include <string>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/text_draw.hpp"
#include "dungeon/control_Arcade.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

// The controller's field a pedestal takes its offer from, or null without a floor controller.
double* floor_field(double control_Dungeon::*field) {
    control_Dungeon* d = dungeon();
    return d ? &(d->*field) : nullptr;
}

// ID starts at -1, so without a floor controller the pedestal ends up empty. The frame is derived
// from ID here: an offer of 78 gives kFrameFull, -1 gives kFrameEmpty.
void take_offer(ItemPedestal& self, double control_Dungeon::*field) {
    self.ID = -1;
    if (const double* offer = floor_field(field)) self.ID = *offer;
    self.image_index = eng::eq(self.ID, -1) ? ItemPedestal::kFrameEmpty : ItemPedestal::kFrameFull;
}

}  // namespace

// ---- the boss reward ----

int obj_Boss_Chest::pedestal_sprite() const {
    return spr::sprPedestalBoss;
}

void obj_Boss_Chest::create() {
    ItemPedestal::create();
    take_offer(*this, &control_Dungeon::Dungeon_Boss_Chest);
    alarm[kAlarmLock] = kLock;
    create_effect(*this, x, y, spr::sprPickupBurst, 0.6);
}

void obj_Boss_Chest::take_step() {
    // It turns solid once the player's box is more than 1 px away, and stays so.
    if (!solid)
        if (obj_Jugador* p = player(); p && distance_to_instance(*p) > 1) solid = true;
    // Stands after the solidity test, so the pedestal can turn solid during the locked frames too;
    // only the hand-over waits.
    if (alarm[kAlarmLock] > 0) return;
    standard_take(kTakeGap, floor_field(&control_Dungeon::Dungeon_Boss_Chest));
}

// ---- the treasure room ----

int obj_Cofre_Tesoro::pedestal_sprite() const {
    return spr::sprPedestalTreasure;
}

void obj_Cofre_Tesoro::create() {
    ItemPedestal::create();
    // The clearing below touches this pedestal's ID alone; Dungeon_Tesoro keeps its item.
    take_offer(*this, &control_Dungeon::Dungeon_Tesoro);
    // A daily run, and the tower's last floor beyond its first level, offer nothing here; the pedestal
    // keeps the look its offer gave it.
    if (global.Modo_Sub_Juego == "Daily" || (eng::eq(global.Mapa_Tipo, 6) && global.Mapa_Nivel > 1)) ID = -1;
}

void obj_Cofre_Tesoro::take_step() {
    standard_take(kTakeGap, floor_field(&control_Dungeon::Dungeon_Tesoro));
}

// ---- the mystery item ----

int obj_Cofre_Tesoro_Random::pedestal_sprite() const {
    return spr::sprPedestalMystery;
}

void obj_Cofre_Tesoro_Random::create() {
    ItemPedestal::create();
    take_offer(*this, &control_Dungeon::Dungeon_Tesoro_Unknown);
}

void obj_Cofre_Tesoro_Random::take_step() {
    standard_take(kTakeGap, floor_field(&control_Dungeon::Dungeon_Tesoro_Unknown));
}

void obj_Cofre_Tesoro_Random::draw_icon() {
    bob.squash();
    // A fixed sprite stands in for the icon of ID, which keeps the item hidden. With Item_Y at 6
    // it is drawn at y - 26.
    eng::draw_sprite_ext(spr::spr_Random_Item, 0, x - 1, y - 24 - bob.Item_Y / 3, 1, 0.9, 0, eng::c_white, 1);
    bob.move();
}

// ---- the previous run's item ----

int obj_Ultimo_Yo::pedestal_sprite() const {
    return spr::sprPedestalPast;
}

void obj_Ultimo_Yo::create() {
    ItemPedestal::create();
    take_offer(*this, &control_Dungeon::Ultimo_Yo_Item);
}

void obj_Ultimo_Yo::appear() {
    create_effect(*this, x, y, spr::sprChestPuff, 0.4);
    eng::audio_play_sound(snd::sndChestAppears, 0, false);
}

void obj_Ultimo_Yo::take_step() {
    standard_take(kTakeGap, floor_field(&control_Dungeon::Ultimo_Yo_Item));
}

void obj_Ultimo_Yo::draw_icon() {
    const double rad = bob.squash();
    const int sprite = bob.icon(ID);
    // The scale runs from 1 at sin(rad) = 0 down to 0.9 at 1 or -1; fabs makes both half waves
    // shrink the icon.
    const double s = 1 - std::fabs(std::sin(rad)) * 0.1;
    if (sprite >= 0)
        eng::draw_sprite_ext(sprite, 0, x - 1, y - 24 - bob.Item_Y / 3, s, s, 0, eng::c_white, 1);
    bob.move();
}

// ---- the arena rewards ----

void ArenaRewardPedestal::create() {
    ItemPedestal::create();
    image_index = kFrameEmpty;
}

void ArenaRewardPedestal::take_step() {
    if (eng::eq(ID, -1) || !item_hand_over_ready(*this, kTakeGapArena)) return;
    player_get_item(ID, 1);  // the replaced active item is lost
    // Cleared at once, or the next step would hand the same reward over again.
    ID = -1;
    image_index = kFrameEmpty;
    if (network_is_online()) pack_send_multi("arcadeChestPick", {{"1", 1.0}});
}

int obj_Cofre_Arcade::pedestal_sprite() const {
    return spr::sprPedestalArcade;
}

void obj_Cofre_Arcade::draw_label() {
    const control_Arcade* arcade = eng::instance_find<control_Arcade>();
    if (!arcade) return;
    // Counts the dead as the round's enemies minus those still alive: 12 with 5 alive gives 7.
    const double killed = arcade->Enemies_This_Round - double(enemies().size());
    eng::draw_set_font(game_font("font_Gold"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_colour(eng::c_white);
    eng::draw_text(x, y + 17, TextArg(killed).s + "/" + TextArg(arcade->Enemies_Per_Round).s);
    // The alignment is shared drawing state, so it is put back for whatever draws text next.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

int obj_Cofre_BossRush::pedestal_sprite() const {
    return spr::sprPedestalBossRush;
}

}  // namespace game
