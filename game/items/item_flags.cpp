/*
 * Turns short lists of item ids into one array of flag rows, so that a lookup is a range check and
 * an array read. The first lookup that reaches the array builds it: each row starts from the
 * defaults in ItemFlags, and the lists then overwrite single fields. The same lists are handed out
 * as views, so changing a list changes both the rows and what the list functions return.
 */
#include "items/item_flags.hpp"

#include <array>
#include <cmath>
#include <initializer_list>

#include "engine/core/types.hpp"

namespace game {

namespace {

constexpr int kUsable[] = {
    22,  25,  27,  31,  32,  38,  43,  47,  54,  56,  63,  71,  72,  73,  74,  75,  76,  77,  80,  83,
    89,  97,  104, 105, 106, 108, 110, 112, 114, 118, 121, 124, 125, 131, 135, 136, 138, 140, 141, 142,
    143, 149, 154, 158, 163, 164, 165, 166, 168, 171, 176, 183, 186, 188, 189, 193, 200, 201, 219, 222,
    223, 228, 229, 230, 231, 232, 233, 234, 235, 244, 245, 250, 251, 265, 266, 267, 268, 269, 270, 273,
    274, 275, 279, 286, 292, 293, 294, 300, 303, 309, 313, 324, 326, 335, 338, 339, 341, 343, 502, 505};

struct ChargeRow {
    int charges;
    // Only refers to an array that lives as long as kCharges; copying a row would not copy its
    // ids.
    std::initializer_list<int> ids;
};

// Every active item appears in exactly one row.
const ChargeRow kCharges[] = {
    {1, {71,  105, 114, 149, 163, 164, 165, 166, 186, 193, 200, 230, 231, 232,
         233, 234, 235, 250, 251, 269, 270, 286, 292, 293, 313, 326, 505}},
    {2, {47}},
    {4, {124}},
    {5, {76, 89, 168, 176}},
    {7, {245}},
    {8, {118, 121}},
    {10, {22, 31, 38, 72, 74, 75, 97, 110, 112, 125, 131, 135, 136, 140, 141, 154, 183, 201, 219, 343}},
    {12, {265, 267}},
    {15, {43, 73, 143, 158, 171, 228, 294, 341}},
    {20, {25, 27, 32, 56, 63, 77, 104, 106, 142, 188, 189, 222, 223, 303, 309, 335, 338, 339}},
    {25, {229, 266, 279, 502}},
    {30, {138, 268}},
    {40, {54, 80, 83, 108, 244}},
    {99, {324}},
    {200, {273, 274, 275}},
    {999, {300}},
};

constexpr int kReusable[] = {105, 149, 163, 164, 165, 166, 186, 193, 200, 250, 251, 270, 292, 293, 313, 505};
constexpr int kOneUse[] = {230, 231, 232, 233, 234, 235, 269, 286};
// The one list that clears a flag, since filled starts out true.
constexpr int kUnfilled[] = {273, 274, 275, 300, 502};
constexpr int kBoss[] = {203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217,
                         236, 237, 238, 239, 254, 255, 256, 257, 258, 259, 289, 290, 291, 301};
constexpr int kShop[] = {19,  25,  27,  31,  34,  41,  43,  50,  53,  63,  65,  78,  83,  92,
                         94,  109, 130, 131, 136, 163, 164, 165, 166, 168, 169, 186, 193, 200,
                         220, 224, 225, 242, 250, 251, 253, 264, 286, 309, 319, 320};
constexpr int kArcadeBanned[] = {49,  52,  54,  71,  72,  74,  101, 102, 114, 118, 133, 171, 188,
                                 202, 269, 288, 308, 309, 314, 315, 316, 317, 318, 324, 327, 342};

struct LevelCost {
    int id, cost;
};
constexpr LevelCost kLevelCosts[] = {{500, 4}, {501, 3}, {502, 2}, {503, 2}, {504, 3}, {505, 10}};

// Ids index the rows directly, so the highest id, 505, needs 506 rows. A listed id above that
// would write past the array.
constexpr int kTableSize = kCharacterItem + 1;

struct Table {
    std::array<ItemFlags, kTableSize> rows{};
    Table() {
        for (int id : kUsable) rows[id].usable = true;
        // An id given in two rows would keep the charge of the later one.
        for (const ChargeRow& r : kCharges)
            for (int id : r.ids) rows[id].charges = r.charges;
        for (int id : kReusable) rows[id].reusable = true;
        for (int id : kOneUse) rows[id].one_use = true;
        for (int id : kUnfilled) rows[id].filled = false;
        for (int id : kBoss) rows[id].boss_type = true;
        for (int id : kShop) rows[id].shop_type = true;
        for (int id : kArcadeBanned) rows[id].arcade_banned = true;
        for (const LevelCost& c : kLevelCosts) rows[c.id].level_cost = c.cost;
    }
};

// Built once on the first call and kept, so references returned by item_flags stay valid.
const Table& table() {
    static const Table t;
    return t;
}

// N is deduced from the array itself, so the size follows the list when ids are added.
template <std::size_t N>
IdList list(const int (&a)[N]) {
    return {a, N};
}

}  // namespace

const ItemFlags& item_flags(double id) {
    static const ItemFlags defaults;
    double whole = std::round(id);
    // The negated test also turns away NaN, for which every comparison is false. An id that
    // eng::neq tells apart from its nearest whole number gets the defaults, not that neighbour's
    // row.
    if (!(whole >= 0) || whole >= kTableSize || eng::neq(id, whole)) return defaults;
    return table().rows[std::size_t(whole)];
}

IdList item_usable_ids() {
    return list(kUsable);
}
IdList item_reusable_ids() {
    return list(kReusable);
}
IdList item_one_use_ids() {
    return list(kOneUse);
}
IdList item_unfilled_ids() {
    return list(kUnfilled);
}
IdList item_boss_ids() {
    return list(kBoss);
}
IdList item_shop_ids() {
    return list(kShop);
}
IdList item_arcade_banned_ids() {
    return list(kArcadeBanned);
}

}  // namespace game
