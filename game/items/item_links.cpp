#include "items/item_links.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/text_draw.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/types.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/random/random.hpp"
#include "items/item_catalogue.hpp"
#include "items/player_item_fields.hpp"
#include "texts/lang.hpp"

namespace game::items_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

double& purse() { return global.Jugador_Monedas; }

double& item_count_cache() { return global.Numero_De_Items; }
std::vector<double>& boss_items() { return global.BOSS_ITEMS; }
std::vector<double>& passive_items() { return global.PASSIVE_ITEMS; }
double unique_map_seed() { return global.UNIQUE_MAP_SEED; }
double& active_item() { return global.Jugador_Item_Usable; }
bool network_is_online() { return eng::truthy(global.NETWORKING); }
bool network_is_host() { return eng::eq(global.NETWORK_HOST, 1); }

std::vector<double>* held_items() {
    if (control_Dungeon* d = dungeon()) return &d->Jugador_Items;
    StandIns& s = stand_ins();
    return s.floor_controller ? &s.Jugador_Items : nullptr;
}
double current_cell_seed() {
    if (control_Dungeon* d = dungeon()) {
        int i = int(global.Posicion_i), j = int(global.Posicion_j);
        bool inside = i >= 0 && j >= 0 && i < kDungeonSize && j < kDungeonSize;
        return inside ? d->Dungeon_Seed[i][j] : 0;
    }
    return stand_ins().floor_controller ? stand_ins().cell_seed : 0;
}

std::string lang(double id) { return game::lang(int(id)); }

void draw_text_outline_soft_ext(double x, double y, const std::string& text, double offset, int colour) {
    game::draw_text_outline_soft_ext(x, y, text, offset, colour);
}

void draw_text_outline_soft_ext_ext(double x, double y, const std::string& text, double offset, int colour,
                                    double wrap_width) {
    game::draw_text_outline_soft_ext_ext(x, y, text, offset, colour, wrap_width);
}

// Gaining an item as far as the item scripts need it: a passive item is applied and listed once; an active
// item takes the active slot with its charge rules and is listed once. The banner, sound and co-op echo
// belong to the player's own version.
double player_get_item(double id, bool /*show_text*/) {
    ItemPlayer p = item_player();
    if (!p) return 0;
    std::vector<double>* held = held_items();
    auto list_once = [&] {
        if (!held) return;
        for (double h : *held)
            if (eng::eq(h, id)) return;
        held->push_back(id);
    };
    double previous = 0;
    if (!eng::truthy(get_item(id, ITEM_USABLE).num())) {
        get_item(id, ITEM_APPLY);
        list_once();
    } else {
        double n = get_item(id, ITEM_CHARGES).num();
        if (p.f->Cargas > n) p.f->Cargas = n;
        p.f->Cargas_Max = n;
        if (!eng::truthy(get_item(id, ITEM_FILLED).num())) p.f->Cargas = 0;
        list_once();
        if (active_item() >= 0) previous = active_item();
        active_item() = id;
    }
    p.f->Show_Item_ID = id;
    p.f->ShowItemID = -1;
    return previous;
}

// Losing one random held item: the held ids are shuffled with the game's generator, the first is lost with
// every copy of it, the others go back from slot 1 on in shuffled order.
bool player_lose_item_random() {
    ItemPlayer p = item_player();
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
    for (size_t k = 0; k < kept.size(); ++k)
        if (eng::neq(kept[k], lost) && k < held->size()) (*held)[k] = kept[k];
    p.f->Show_Item_ID = lost;
    if (eng::truthy(get_item(lost, ITEM_USABLE).num())) active_item() = -1;
    get_item(lost, ITEM_REMOVE);
    return true;
}

// A level-up as far as the items need it: one level, the experience restarted, the next level dearer and
// one status point. The effects, the level-up cards and the mushroom power belong to the player's version.
void player_level_up() {
    if (network_is_online() && !network_is_host()) return;
    ItemPlayer p = item_player();
    if (!p) return;
    p.f->Level += 1;
    p.f->Experience = 0;
    p.f->ExperienceMax += 50;
    if (eng::eq(p.f->Level, 99)) p.f->ExperienceMax = 99999999;
    p.f->stats += 1;
}

}  // namespace game::items_link
