/*
 * Settles the room's choice in a single call. take_step() waits for a taker closer than kTakeGap,
 * and choose_this() then follows one of two paths: a set ID hands over the item and returns,
 * otherwise Index picks the coins and the banner. Both paths destroy every choice chest, so no
 * second choice can follow.
 */
#include "loot/obj_Cofre_Eleccion.hpp"

#include <algorithm>
#include <vector>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/notices.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/random/random.hpp"
#include "engine/store/archive.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

constexpr ChoiceOutcome kOutcomes[] = {
    {-99, 800, 37, 38},  // "Very bad choice" / "Gold coins -99"
    {-5, 801, 39, 40},   // "Bad choice" / "Gold coins -5"
    {5, 802, 41, 42},    // "Good choice" / "Gold coins +5"
};

// Gathers the chests first, so that destroying them and spawning smoke happens outside the
// instance walk.
std::vector<obj_Cofre_Eleccion*> choice_chests() {
    std::vector<obj_Cofre_Eleccion*> out;
    eng::with<obj_Cofre_Eleccion>([&](obj_Cofre_Eleccion& c) { out.push_back(&c); });
    return out;
}

}  // namespace

const ChoiceOutcome* choice_outcome(double index) {
    for (int k = 0; k < 3; ++k)
        if (eng::eq(index, k)) return &kOutcomes[k];
    // The starting Index of -1 ends here; choose_this() then skips the coins and the banner but
    // still plays the sound, sets the pose and clears the chests.
    return nullptr;
}

int obj_Cofre_Eleccion::pedestal_sprite() const {
    return spr::sprCofreEleccion;
}

void obj_Cofre_Eleccion::create() {
    ItemPedestal::create();
    Index = -1;
}

void obj_Cofre_Eleccion::take_step() {
    if (!player()) return;
    eng::Instance* taker = item_taker(*this);
    if (taker && distance_to_instance(*taker) < kTakeGap) choose_this();
}

void obj_Cofre_Eleccion::choose_this() {
    obj_Jugador* p = player();
    if (!p) return;
    control_Dungeon* d = dungeon();
    if (!eng::eq(ID, -1)) {
        player_get_item(ID, 1);
        ID = -1;
        image_index = kFrameEmpty;
        if (d) d->Especial_Usada = 1;
        for (obj_Cofre_Eleccion* c : choice_chests()) eng::instance_destroy(c);
        return;
    }
    // Removes a map text still on show, so that it does not overlap the new banner.
    eng::with(obj::fx_Letras_Mapa, [](eng::Instance& b) { eng::instance_destroy(b); });
    // With 3 coins, Index 1 leaves max(0, 3 - 5) = 0; with 98 coins, Index 2 gives 103.
    if (const ChoiceOutcome* o = choice_outcome(Index)) {
        // A loss leaves the purse at 0 at the least; the gain is not held to 99.
        global.Jugador_Monedas = std::max(0.0, global.Jugador_Monedas + o->coins);
        p->Show_Item_ID = o->shown_item;
        p->ShowItemID = -1;
        create_map_text(eng::room_width() / 2, -10, lang(o->title_text), lang(o->subtitle_text));
    }
    eng::audio_play_sound(snd::snd_Get_Item_Big, 0, false);
    p->alarm[obj_Jugador::kAlarmPose] = kChoicePose;
    if (d) d->Especial_Usada = 1;
    for (obj_Cofre_Eleccion* c : choice_chests()) {
        for (int k = 0; k < 4; ++k)
            create_effect(*c, c->x + eng::random_range(-8, 8), c->y + eng::random_range(-8, 8),
                          spr::sprFxSmoke, eng::random_range(0.1, 0.4));
        eng::instance_destroy(c);
    }
}

void obj_Cofre_Eleccion::fields(eng::Archive& a) {
    ItemPedestal::fields(a);
    a("Index", Index);
}

}  // namespace game
