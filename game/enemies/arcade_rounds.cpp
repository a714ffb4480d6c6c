/*
 * Picks the enemy for one spawn by finding the table row whose range holds the round and drawing
 * one of its entries at random. Rounds past the table's end skip it and return a fixed boss id.
 */
#include "enemies/arcade_rounds.hpp"

#include <cmath>
#include <vector>

#include "engine/core/api.hpp"

namespace game {

namespace {

struct Round {
    // Both ends are inclusive. The rows have to cover 0 to 500 without a gap, or a round in the
    // gap would get the fallback id.
    int first, last;
    // Must not be empty: the draw uses size() - 1, which wraps round to a huge number for an empty
    // list.
    std::vector<double> entries;
};

const std::vector<Round>& table() {
    static const std::vector<Round> t = {
        {0, 0, {10}},
        {1, 1, {10, 10, 8}},
        {2, 2, {10, 8, 8}},
        {3, 3, {8, 8, 0}},
        {4, 4, {8, 0, 1}},
        {5, 5, {8, 2, 0, 1, 4}},
        {6, 6, {8, 2, 0, 1, 3, 4}},
        {7, 7, {8, 2, 3, 4, 7}},
        {8, 8, {8, 2, 3, 4, 5, 7}},
        {9, 9, {8, 2, 9, 0, 0, 47, 46, 48, 72}},
        {10, 10, {8, 2, 9, 9, 0, 35, 47, 46, 48, 72}},
        {11, 11, {8, 2, 9, 12, 12, 36, 47, 46, 48, 72}},
        {12, 12, {2, 12, 5, 1, 37, 47, 46, 48, 52, 72}},
        {13, 13, {2, 12, 9, 38, 47, 46, 48, 52, 71, 72}},
        {14, 14, {2, 12, 9, 39, 47, 48, 52, 72}},
        {15, 15, {2, 12, 9, 40, 47, 48, 52, 72}},
        {16, 16, {12, 9, 41, 47, 48, 52, 72}},
        {17, 17, {12, 9, 42, 47, 48, 52, 72}},
        {18, 18, {9, 5, 12, 43, 47, 48, 72}},
        {19, 19, {12, 44, 47, 48, 72}},
        {20, 20, {9, 45, 47, 48, 57}},
        {21, 22, {9, 12, 19, 38, 47, 46, 48, 52, 57}},
        {23, 24, {9, 12, 19, 38, 47, 46, 48, 52, 57, 60}},
        {25, 25, {9, 12, 19, 38, 47, 46, 48, 52, 49, 57, 60}},
        {26, 27, {21, 9, 19, 38, 47, 46, 48, 52, 49, 57, 60}},
        {28, 28, {21, 23, 19, 38, 47, 46, 48, 52, 49, 60, 66, 66}},
        {29, 29, {21, 23, 19, 38, 47, 46, 48, 52, 49, 60, 66}},
        {30, 31, {21, 23, 19, 38, 47, 46, 48, 52, 49, 60, 66, 71}},
        {32, 34, {21, 22, 23, 38, 47, 46, 48, 52, 19, 49, 60, 66, 71}},
        {35, 35, {22, 49, 66, 71}},
        {36, 36, {22, 22, 25, 49, 66, 71}},
        {37, 37, {22, 25, 49, 66, 71}},
        // Round 38's list, and every round after it up to 500: the table names nothing there (and a boss
        // that does not exist for round 39), so the last round with a list goes on.
        {38, 500, {25, 49, 66, 71}},
    };
    return t;
}

}  // namespace

double get_arcade_enemy(double round) {
    if (round > 500) return BOSS_ID_OFFSET + 99;
    // Fractions round down, so 2.7 reads row 2, {10, 8, 8}, and gives 8 two times in three.
    // Anything above 500, even 500.5, has already returned.
    int r = round < 0 ? 0 : int(std::floor(round));
    for (const Round& row : table())
        if (r >= row.first && r <= row.last)
            return row.entries[size_t(eng::irandom(double(row.entries.size() - 1)))];
    // The rows as they stand cover every value r can take, so this answers only if an edit opens a
    // gap.
    return 10;
}

}  // namespace game
