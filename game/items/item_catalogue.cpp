/*
 * Answers one property of an item at a time, or makes the item act on the player. get_item turns
 * the id into a whole number, classes it and then picks by field: texts by a computed number,
 * icons by sprite name, the rest from the item's flag record. The acting fields pass on to
 * item_apply and item_remove. Two lookups touch shared state: item 65 can advance the game's
 * random generator, and the item count is cached in a global.
 */
#include "items/item_catalogue.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/random/random.hpp"
#include "items/item_effects.hpp"
#include "player/obj_Jugador.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

// The id as a whole number, or -1 when it is no whole number (no item has such an id).
int whole_id(double id) {
    double r = std::round(id);
    // The range is tested before the cast because converting a double that int cannot hold is
    // undefined.
    if (eng::neq(id, r) || r < -1e9 || r > 1e9) return -1;
    return int(r);
}

bool is_banner(int id) {
    for (int b : kBannerIds)
        if (b == id) return true;
    return false;
}

// The rooms in which item 65's variant follows from the cell.
bool room_binds_random_perk() {
    eng::World* w = eng::current_world();
    if (!w || w->room() < 0) return false;
    const std::string& name = w->room_name(w->room());
    return name == "room_Tesoro" || name == "room_Tienda" || name == "room_Eleccion" ||
           name == "room_Normal" || name == "room_Inicial";
}

// Indexed by id minus kFirstGodItem, so the order must follow the ids and the list must reach
// kCharacterItem.
const char* const kOwnIconNames[] = {"spr_Item_God_Finger",      "spr_Item_God_Scythe",
                                     "spr_Item_God_FireTrail",   "spr_Item_God_Autoaim",
                                     "spr_Item_God_CthulhuAura", "spr_Item_Character_Active"};

struct BannerIcon {
    int id;
    const char* name;
};
// Keep the ids in step with kBannerIds: get_item answers -1 for the icon of a banner that is named
// here but not listed there.
constexpr BannerIcon kBannerIcons[] = {
    {800, "spr_Banner_Minus99"}, {801, "spr_Banner_Minus5"}, {802, "spr_Banner_Plus5"},
    {803, "spr_Banner_Key"},     {804, "spr_Banner_Heart"},  {805, "spr_Banner_Bomb"},
    {806, "spr_Banner_Rocket"},  {998, "spr_Banner_Crown"},  {999, "spr_Banner_Moustache"},
};

int icon_sprite(int id) {
    std::string name = item_icon_name(id);
    if (name.empty()) return -1;
    return eng::sprites().find(name);
}

}  // namespace

// Below 900, each hundred ids takes a block of 300 texts: id 65 gives 165, 265, 365 and id 100
// gives 400, 500, 600. Without the 200 per block, the name of item 100 would land on 200, the
// short description of item 0.
std::array<int, 3> item_text_ids(double id) {
    int n = whole_id(id);
    if (n >= 900) return {500 + n, 600 + n, 700 + n};
    int b = 100 + n + 200 * int(std::floor(n / 100.0));
    return {b, b + 100, b + 200};
}

int item_icon_number(double id) {
    int n = whole_id(id);
    if (n < 0 || n >= kRunItemCount) return -1;
    // Items 251 and 252 swap icons; by the plain id + 1 rule they would show 252 and 253.
    if (n == 251) return 253;
    if (n == 252) return 252;
    return n + 1;
}

std::string item_icon_name(double id) {
    int n = whole_id(id);
    if (int k = item_icon_number(n); k > 0) return "spr_Item_" + std::to_string(k);
    if (n >= kFirstGodItem && n <= kCharacterItem) return kOwnIconNames[n - kFirstGodItem];
    for (const BannerIcon& b : kBannerIcons)
        if (b.id == n) return b.name;
    return std::string();
}

int random_perk_variant() {
    if (room_binds_random_perk()) {
        // A new generator with the same seed is built for each call and its first draw taken,
        // which is why the answer repeats.
        eng::Random cell(global.UNIQUE_MAP_SEED + current_cell_seed());
        return int(cell.irandom(2));
    }
    return int(eng::irandom(2));
}

eng::Value get_item(double id_in, int field) {
    const int id = whole_id(id_in);
    const bool run_item = id >= 0 && id < kRunItemCount;
    const bool own_item = id >= kFirstGodItem && id <= kCharacterItem;
    const bool has_entry = run_item || own_item || is_banner(id);

    // Item 65's entry draws its variant on every lookup, whatever the field.
    int perk = -1;
    // Drawn before the field is looked at, so outside the bound rooms even a price query moves the
    // game's generator on.
    if (id == kRandomPerkItem) perk = random_perk_variant();

    if (field == ITEM_APPLY || field == ITEM_REMOVE) {
        if (!run_item && !own_item) return {};
        obj_Jugador* p = player();
        if (!p) return {};
        if (field == ITEM_APPLY)
            item_apply(id, *p, perk);
        else
            item_remove(id, *p);
        return {};
    }

    const ItemFlags& f = item_flags(has_entry ? id : -1);
    switch (field) {
        case ITEM_NAME:
        case ITEM_DESC:
        case ITEM_DESC_LONG: {
            std::array<int, 3> t = item_text_ids(id);
            int which = field == ITEM_NAME ? 0 : field == ITEM_DESC ? 1 : 2;
            if (perk >= 0 && field == ITEM_DESC) return lang(random_perk_text(perk));
            // Ids without an entry still look their texts up; the tables simply hold nothing for them.
            return lang(t[which]);
        }
        case ITEM_ICON:
            return has_entry ? double(icon_sprite(id)) : -1.0;
        case ITEM_PRICE:
            return double(f.price);
        case ITEM_USABLE:
            return f.usable ? 1.0 : 0.0;
        case ITEM_CHARGES:
            return double(f.charges);
        case ITEM_BOSS_TYPE:
            return f.boss_type ? 1.0 : 0.0;
        case ITEM_REUSABLE:
            return f.reusable ? 1.0 : 0.0;
        case ITEM_LEVEL_COST:
            return double(f.level_cost);
        case ITEM_ONE_USE:
            return f.one_use ? 1.0 : 0.0;
        case ITEM_FILLED:
            return f.filled ? 1.0 : 0.0;
        case ITEM_ARCADE_BANNED:
            return f.arcade_banned ? 1.0 : 0.0;
        case ITEM_SHOP_TYPE:
            return f.shop_type ? 1.0 : 0.0;
        default:
            return {};
    }
}

int count_items() {
    double& cache = global.Numero_De_Items;
    if (eng::neq(cache, -1)) return int(cache);
    // Sprite numbers start at 1, so a first gap at 352 means 351 items. The result is cached, so
    // the sprites must be loaded before the first call.
    int n = 0;
    while (eng::sprites().find("spr_Item_" + std::to_string(n + 1)) >= 0) ++n;
    cache = n;
    return n;
}

}  // namespace game
