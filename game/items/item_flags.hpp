// The item catalogue's flag columns: which ids are active items and how many charges they need, which
// leave their charge full, which are spent on use, which arrive empty, which belong to the boss chest or the
// shop, which the arcade keeps out, and what the god shop charges in levels.
//
// This is the one table of item flags: the catalogue (get_item) answers from it, and the developer screen
// that rebuilds the pool lists reads the same columns.
#pragma once
#include <cstddef>

namespace game {

struct ItemFlags {
    bool usable = false;         // ITEM_USABLE: an active item, used when its charges are full
    int charges = -1;            // ITEM_CHARGES: charges an active item needs; -1 for passive items
    bool reusable = false;       // ITEM_REUSABLE: using it leaves the charge full
    bool one_use = false;        // ITEM_ONE_USE: consumed when used
    bool filled = true;          // ITEM_FILLED: false = arrives with no charge
    bool boss_type = false;      // ITEM_BOSS_TYPE: in the boss chest's pool, never in the treasure pool
    bool shop_type = false;      // ITEM_SHOP_TYPE: in the shop's pool, never in the treasure pool
    bool arcade_banned = false;  // ITEM_ARCADE_BANNED: kept out of the arcade pool
    int level_cost = 2;          // ITEM_LEVEL_COST: price in player levels at the god shop
    int price = 10;              // ITEM_PRICE: coins at the shop, the same for every id
};

// The flags of an id; every id without an entry of its own (-1, the banner-only ids, any stray number)
// answers the defaults above.
const ItemFlags& item_flags(double id);

// The run's items are ids 0 .. kRunItemCount - 1; the god-shop weapons and the character's own item follow.
constexpr int kRunItemCount = 351;
constexpr int kFirstGodItem = 500;
constexpr int kLastGodItem = 504;
constexpr int kCharacterItem = 505;

// The flag lists as they stand, for checks and for tools that list them.
struct IdList {
    const int* ids;
    std::size_t size;
    const int* begin() const { return ids; }
    const int* end() const { return ids + size; }
};
IdList item_usable_ids();
IdList item_reusable_ids();
IdList item_one_use_ids();
IdList item_unfilled_ids();
IdList item_boss_ids();
IdList item_shop_ids();
IdList item_arcade_banned_ids();

}  // namespace game
