/*
 * Sells items from three kinds of shop pedestal. In each step a pedestal finds its slot with
 * shop_slot(), checks the offer, the hand-over and the means to pay, then swaps the item, charges
 * the player and stores the new ID with a price of 0. That zero is what lets an item left behind
 * be taken back without paying. The slot pointers lead into the controller's own arrays, so a
 * write through them changes the floor's state directly.
 */
#include "loot/shop_pedestals.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/notices.hpp"
#include "core/text_draw.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/progression.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_pools.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

constexpr double kItemHalvesPrices = 78, kItemRestocksShop = 264;
constexpr double kGodShopCharacter = 10;

}  // namespace

// The negated range test also turns NaN away, since each comparison with NaN is false. A fraction
// is cut off: 1.7 names slot 1.
double* shop_slot(std::array<double, 3>& slots, double my_id) {
    if (!(my_id >= 0 && my_id < 3)) return nullptr;
    return &slots[size_t(my_id)];
}

void draw_coin_price(double x, double y, double price) {
    eng::draw_set_font(game_font("font_Gold"));
    eng::draw_set_halign(eng::fa_right);
    eng::draw_set_valign(eng::fa_middle);
    // The second condition keeps a price of 0 white even with a negative coin count. With 5 coins,
    // a price of 7.5 is red.
    const int colour = global.Jugador_Monedas < price && price > 0 ? eng::c_red : eng::c_white;
    draw_text_outline_soft_ext(x - 2, y + 17, TextArg(price), 1, colour);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
    eng::draw_sprite_ext(spr::spr_UI_nGold, 0, x + 4, y + 19, 1, 1, 0, eng::c_white, 1);
}

// ---- the shop ----

int obj_Cofre_Tienda::pedestal_sprite() const {
    return spr::sprPedestalShop;
}

// A slot price of 15 becomes 7.5 with item 78, and 0 with Free at 1. A pedestal without a slot
// also answers 0, so take_step() checks the slots itself before it trusts the cost.
double obj_Cofre_Tienda::price() const {
    control_Dungeon* d = dungeon();
    const double* slot = d ? shop_slot(d->Dungeon_Shop_Price, My_ID) : nullptr;
    if (!slot) return 0;
    double p = (1 - Free) * *slot;
    if (player_has_item(kItemHalvesPrices)) p /= 2;
    return p;
}

void obj_Cofre_Tienda::take_step() {
    control_Dungeon* d = dungeon();
    double* item = d ? shop_slot(d->Dungeon_Shop, My_ID) : nullptr;
    double* slot_price = d ? shop_slot(d->Dungeon_Shop_Price, My_ID) : nullptr;
    if (!item || !slot_price) return;
    // Read before the hand-over, because price() depends on the player's items: buying item 78
    // itself is charged without its own discount.
    const double cost = price();
    if (!eng::eq(ID, -1) && item_hand_over_ready(*this, kTakeGap) &&
        (global.Jugador_Monedas >= cost || eng::eq(*slot_price, 0))) {
        // An answer of 0 means nothing was replaced and becomes -1, the empty mark; another answer
        // is the item that now lies here.
        const double before = player_get_item(ID, 1);
        ID = eng::eq(before, 0) ? -1 : before;
        // Tests the slot's price, so it has to run before that price is zeroed below.
        if (*slot_price > 0) global.Jugador_Monedas -= cost;
        Free = 0;
        *item = ID;
        *slot_price = 0;
        image_index = kFrameEmpty;
    }
    // An empty pedestal restocks while the player holds item 264 (its frame stays the empty one).
    if (eng::eq(ID, -1) && player_has_item(kItemRestocksShop)) {
        // A sale that left ID at -1 above is restocked within the same step.
        ID = get_random_item_from_pool("treasure");
        *item = ID;
        *slot_price = kRestockPrice;
    }
}

void obj_Cofre_Tienda::draw_label() {
    if (ID > -1) draw_coin_price(x, y, price());
}

void obj_Cofre_Tienda::fields(eng::Archive& a) {
    ItemPedestal::fields(a);
    a("Free", Free);
}

// ---- the health shop ----

int obj_Cofre_Health::pedestal_sprite() const {
    return spr::sprPedestalHealth;
}

void obj_Cofre_Health::take_step() {
    control_Dungeon* d = dungeon();
    double* item = d ? shop_slot(d->Dungeon_HealthShop, My_ID) : nullptr;
    double* flag = d ? shop_slot(d->Dungeon_HealthShop_Price, My_ID) : nullptr;
    obj_Jugador* p = player();
    if (!item || !flag || !p || eng::eq(ID, -1) || !item_hand_over_ready(*this, kTakeGap)) return;
    // The flag only tells paid from free; the charge is fixed at 2 half hearts. HP_Max at 2 still
    // passes and drops to 0.
    if (!(p->HP_Max > 1 || eng::eq(*flag, 0))) return;
    const double before = player_get_item(ID, 1);
    ID = eng::eq(before, 0) ? -1 : before;
    if (*flag > 0) {
        // The last heart container may go too: the player's death rule follows.
        p->HP_Max -= 2;
        // Health may not exceed the lowered maximum: 6 of 6 becomes 4 of 4.
        if (p->HP > p->HP_Max) p->HP = p->HP_Max;
    }
    *item = ID;
    *flag = 0;
    image_index = kFrameEmpty;
}

void obj_Cofre_Health::draw_label() {
    control_Dungeon* d = dungeon();
    const double* flag = d ? shop_slot(d->Dungeon_HealthShop_Price, My_ID) : nullptr;
    if (ID > -1 && flag && *flag > 0) eng::draw_sprite(spr::sprExtraHeart, 0, x, y + 20);
}

// ---- the god shop ----

int obj_Cofre_Level::pedestal_sprite() const {
    return spr::sprPedestalGod;
}

void obj_Cofre_Level::take_step() {
    control_Dungeon* d = dungeon();
    const double* price = d ? shop_slot(d->God_Shop_Price, My_ID) : nullptr;
    obj_Jugador* p = player();
    if (!price || !p || eng::eq(ID, -1) || !item_hand_over_ready(*this, kTakeGapGod)) return;
    // The level needed comes from the item's ITEM_LEVEL_COST; the slot's price serves here to let
    // a free item through.
    if (p->Level >= get_item(ID, ITEM_LEVEL_COST).num() || eng::eq(*price, 0)) sell();
}

// Looks everything up again, since it can be called from outside take_step(), and leaves without a
// change when a lookup fails.
void obj_Cofre_Level::sell() {
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    double* item = d ? shop_slot(d->God_Shop, My_ID) : nullptr;
    double* price = d ? shop_slot(d->God_Shop_Price, My_ID) : nullptr;
    if (!item || !price || !p) return;
    // 1.
    eng::with(obj::fx_Letras_Mapa, [](eng::Instance& b) { eng::instance_destroy(b); });
    // Cost is fixed before ID changes. The lambda below captures by reference, so it has to run
    // while ID is still the sold item and *price is not yet 0.
    const double cost = get_item(ID, ITEM_LEVEL_COST).num();
    auto pay_show_banner = [&] {
        if (*price > 0) p->Level -= cost;
        p->Show_Item_ID = ID;
        p->ShowItemID = -1;
        create_map_text(eng::room_width() / 2, -10, get_item(ID, ITEM_NAME).str(),
                        get_item(ID, ITEM_DESC).str());
    };
    if (!eng::truthy(get_item(ID, ITEM_USABLE).num())) {
        // 2. A passive item is applied and listed, even when it is listed already.
        pay_show_banner();
        get_item(ID, ITEM_APPLY);
        d->Jugador_Items.push_back(ID);
        ID = -1;
    } else {
        // 3. An active item takes the held one's place, which stays on the pedestal.
        const double charges = get_item(ID, ITEM_CHARGES).num();
        // Charges are capped before the new maximum is stored: 6 held charges become 4 for an item
        // that takes 4. An item with ITEM_FILLED at 0 then starts from 0.
        if (p->Cargas > charges) p->Cargas = charges;
        p->Cargas_Max = charges;
        if (eng::eq(get_item(ID, ITEM_FILLED).num(), 0)) p->Cargas = 0;
        pay_show_banner();
        // Saved before the next line overwrites it; this is the item that goes back on the
        // pedestal.
        const double replaced = global.Jugador_Item_Usable;
        global.Jugador_Item_Usable = ID;
        d->Jugador_Items.push_back(ID);
        ID = replaced;
    }
    *item = ID;
    // 4.
    *price = 0;
    eng::audio_play_sound(snd::snd_Get_Item_Big, 0, false);
    p->alarm[obj_Jugador::kAlarmPose] = kGodShopPose;
    image_index = kFrameEmpty;
    if (eng::eq(check_character_unlocked(kGodShopCharacter, 0), 0)) unlock_character(kGodShopCharacter);
}

void obj_Cofre_Level::draw_icon() {
    control_Dungeon* d = dungeon();
    const double* item = d ? shop_slot(d->God_Shop, My_ID) : nullptr;
    // Draws the item stored in the controller's slot, not this pedestal's ID.
    if (item && !eng::eq(*item, -1)) bob.draw(*item, x, y);
}

void obj_Cofre_Level::draw_label() {
    control_Dungeon* d = dungeon();
    const double* price = d ? shop_slot(d->God_Shop_Price, My_ID) : nullptr;
    obj_Jugador* p = player();
    if (ID <= -1 || !price) return;
    eng::draw_set_font(game_font("fontCharacterDescription8"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    const bool short_of = p && p->Level<*price&& * price> 0;
    // The font is the interface's, twice the room's scale: drawn at half size in the room.
    draw_text_transformed_outline(x, y + 18, TextArg(*price).s + "LVL", 0.5, 0.5, 0, eng::c_black,
                                  short_of ? eng::c_red : eng::c_white, 2);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
}

}  // namespace game
