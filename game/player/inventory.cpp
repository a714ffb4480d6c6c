/*
 * Moves item ids between the catalogue's effects, the floor controller's held list and the single
 * active-item slot. A gain runs the catalogue effect or fills the slot, and a loss undoes it and
 * leaves a 0 in the list. Both then start the player's item pose through the same alarm. Online, a
 * gain, a random loss or a guest's bomb is also sent to the peer as a message.
 */
#include "player/inventory.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "assets.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "items/item_catalogue.hpp"
#include "loot/create_bomb.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

constexpr double kPoseGain = 120, kPoseLoss = 60;

// An id already in the list is not added again. A new one goes to the end, so slots emptied to 0
// by a loss are not refilled here.
void list_once(std::vector<double>* held, double id) {
    if (!held) return;
    for (double h : *held)
        if (eng::eq(h, id)) return;
    held->push_back(id);
}

std::string number_text(double v) {
    return eng::string(v);
}

}  // namespace

// The pointer leads into the controller's own list, so it is good only while that controller
// lives.
std::vector<double>* held_items() {
    control_Dungeon* d = dungeon();
    return d ? &d->Jugador_Items : nullptr;
}

double player_get_item(double id, std::optional<double> banner, double echo) {
    obj_Jugador* p = player();
    if (!p) return 0;
    if (banner) eng::with(obj::fx_Letras_Mapa, [](eng::Instance& b) { eng::instance_destroy(b); });
    std::vector<double>* held = held_items();
    double previous = 0;
    if (!eng::truthy(get_item(id, ITEM_USABLE).num())) {
        get_item(id, ITEM_APPLY);
        list_once(held, id);
    } else {
        // The old charge is first cut to the new item's maximum, then emptied if the item does not
        // come filled: 5 charges with a maximum of 3 become 3, or 0 when unfilled.
        double n = get_item(id, ITEM_CHARGES).num();
        if (p->Cargas > n) p->Cargas = n;
        p->Cargas_Max = n;
        if (eng::eq(get_item(id, ITEM_FILLED).num(), 0)) p->Cargas = 0;
        list_once(held, id);
        // -1 marks an empty slot, and the answer then stays 0. The read must precede the overwrite
        // two lines down.
        if (eng::neq(global.Jugador_Item_Usable, -1)) previous = global.Jugador_Item_Usable;
        global.Jugador_Item_Usable = id;
    }
    p->Show_Item_ID = id;
    p->ShowItemID = -1;
    if (banner && eng::eq(*banner, 1))
        create_map_text(eng::room_width() / 2, -10, get_item(id, ITEM_NAME).str(),
                        get_item(id, ITEM_DESC).str());
    eng::audio_stop_sound(snd::snd_Get_Item_Big);
    eng::audio_play_sound(snd::snd_Get_Item_Big, 1, false);
    p->alarm[obj_Jugador::kAlarmPose] = kPoseGain;
    if (network_is_online() && eng::eq(echo, 1)) {
        // A missing banner travels as empty text, which keeps it distinct from a banner of 0.
        pack_send_multi("pickedUpItem",
                        {{"itemid", number_text(id)}, {"maptext", banner ? number_text(*banner) : ""}});
        eng::with(obj::obj_Jugador_Networking, [](eng::Instance& a) { a.alarm[4] = kPoseGain; });
    }
    return previous;
}

bool player_has_item(double id) {
    std::vector<double>* held = held_items();
    if (!held) return false;
    for (double h : *held)
        if (eng::eq(h, id)) return true;
    return false;
}

bool player_has_pet(double id) {
    obj_Jugador* p = player();
    return p && eng::eq(p->myPet, id);
}

bool player_lose_item(double id) {
    obj_Jugador* p = player();
    std::vector<double>* held = held_items();
    if (!p || !held) return false;
    for (double& h : *held) {
        if (eng::neq(h, id)) continue;
        p->Show_Item_ID = id;
        p->alarm[obj_Jugador::kAlarmPose] = kPoseLoss;
        get_item(id, ITEM_REMOVE);
        // The slot is zeroed, not erased, so the others keep their places: losing 9 from 7, 0, 9
        // leaves 7, 0, 0.
        h = 0;
        if (eng::eq(global.Jugador_Item_Usable, id)) global.Jugador_Item_Usable = -1;
        return true;
    }
    return false;
}

bool player_lose_item_random(std::optional<double> seed, double echo) {
    if (seed) eng::random_set_seed(*seed);
    if (network_is_online() && eng::eq(echo, 1)) {
        // The peer repeats the loss from the seed it is sent: both sides must shuffle from that very seed.
        double fresh = eng::random_fresh(2147483647.0);
        // This replaces a seed passed by the caller, so online with echo 1 the fresh one decides.
        eng::random_set_seed(fresh);
        pack_send_multi("loseItem", {{"seed", number_text(fresh)}});
    }
    obj_Jugador* p = player();
    std::vector<double>* held = held_items();
    if (!p || !held) return false;
    std::vector<double> kept;
    for (double& h : *held) {
        if (eng::neq(h, 0)) kept.push_back(h);
        h = 0;
    }
    eng::list_shuffle(kept);
    if (kept.empty()) return false;
    double lost = kept.front();
    // Survivors return in shuffled order, with gaps where the lost id stood. Held 4, 0, 7, 4
    // shuffled to 4, 4, 7 loses 4 and leaves 0, 0, 7, 0.
    for (size_t k = 0; k < kept.size() && k < held->size(); ++k)
        if (eng::neq(kept[k], lost)) (*held)[k] = kept[k];
    p->Show_Item_ID = lost;
    if (eng::truthy(get_item(lost, ITEM_USABLE).num())) global.Jugador_Item_Usable = -1;
    p->alarm[obj_Jugador::kAlarmPose] = kPoseLoss;
    get_item(lost, ITEM_REMOVE);
    return true;
}

double player_drop_bomb(std::optional<double> x, std::optional<double> y) {
    if (network_is_online() && eng::eq(global.NETWORK_HOST, 0)) {
        // The request carries no position, and the guest's own stock is not touched here.
        pack_send_multi("throwBomb", {});
        return 0;
    }
    obj_Jugador* p = player();
    if (!p) return 1;
    if (p->bombs > 0) {
        p->bombs -= 1;
        eng::audio_play_sound(snd::sndBombDrop, 0, false);
        create_bomb(x ? *x : double(p->x), y ? *y : double(p->y));
    }
    // The answer is 1 even with no bombs left; it tells only that the call was not passed to the
    // host.
    return 1;
}

}  // namespace game
