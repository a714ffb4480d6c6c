// The item catalogue: every item's texts, icon, price and flags, and the two fields that act: ITEM_APPLY
// gives the player an item's passive effect and ITEM_REMOVE takes it back.
#pragma once
#include <array>
#include <string>

#include "engine/core/value.hpp"
#include "items/item_flags.hpp"
#include "texts/text_ids.hpp"

namespace game {

// Field numbers of get_item.
constexpr int ITEM_APPLY = 0;
constexpr int ITEM_NAME = 2;
constexpr int ITEM_ICON = 3;
constexpr int ITEM_DESC = 4;
constexpr int ITEM_PRICE = 5;
constexpr int ITEM_USABLE = 6;
constexpr int ITEM_CHARGES = 7;
constexpr int ITEM_DESC_LONG = 8;
constexpr int ITEM_REMOVE = 9;
constexpr int ITEM_BOSS_TYPE = 10;
constexpr int ITEM_REUSABLE = 11;
constexpr int ITEM_LEVEL_COST = 12;
constexpr int ITEM_ONE_USE = 13;
constexpr int ITEM_FILLED = 14;
constexpr int ITEM_ARCADE_BANNED = 15;
constexpr int ITEM_SHOP_TYPE = 16;

// Item 65, whose short description is one of the three LANG_RANDOM_PERK texts (texts/text_ids.hpp).
constexpr int kRandomPerkItem = 65;

// Banner-only ids: shown above the player's head for events that are not items; icon only.
constexpr int kBannerIds[] = {800, 801, 802, 803, 804, 805, 806, 998, 999};

// One property of one item (flags, counts and sprites are numbers), or the act of fields 0 and 9 on the
// local player; the acting fields and field numbers without a meaning answer nothing.
eng::Value get_item(double id, int field);

// The number of the run's items (ids 0 to 350), from the cache global.Numero_De_Items; a cache of -1 makes it
// count the icon sprites "spr_Item_1", "spr_Item_2", ... up to the first that does not exist.
int count_items();

// Text ids of an item's name, short description and long description by the catalogue's text rule.
std::array<int, 3> item_text_ids(double id);

// The number N of the icon sprite "spr_Item_N" that item id (0 to 350) shows, or -1 for other ids.
int item_icon_number(double id);
// The name of the icon sprite of any id with an icon (items, god-shop weapons, item 505, banner ids), or "".
std::string item_icon_name(double id);

// Item 65's variant for this lookup (0, 1 or 2). In the rooms where the variant is bound to the cell
// (treasure, shop, choice, ordinary and start rooms) it comes from a generator of its own seeded with the
// floor seed plus the current cell's seed, so it is the same for every lookup in that cell and leaves the
// game's generator alone; in any other room it is drawn from the game's generator.
int random_perk_variant();

}  // namespace game
