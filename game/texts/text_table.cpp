/*
 * Joins the row lists into one constant array and builds, while compiling, an index from id to row
 * number, so that find_row needs no search. The static checks stop the build when the row count,
 * an id or a text pointer breaks the table's rules, which is why the lookup itself tests nothing
 * but the range.
 */
#include "texts/text_table.hpp"

#include <array>
#include <cstdint>

#include "texts/text_ids.hpp"

namespace game::texts {

namespace {

constexpr TextRow kRows[] = {
#include "texts/rows_characters.inc"
#include "texts/rows_items_000.inc"
#include "texts/rows_items_100.inc"
#include "texts/rows_items_200.inc"
#include "texts/rows_items_300.inc"
#include "texts/rows_menus.inc"
#include "texts/rows_pets.inc"
};

constexpr std::size_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);
static_assert(kRowCount == kTextCount, "both tables hold exactly the 1,468 ids of the range table");

// Row number by id, -1 where the tables hold nothing: a lookup is one array access.
constexpr std::array<int16_t, kMaxTextId + 1> make_index() {
    std::array<int16_t, kMaxTextId + 1> index{};
    for (auto& i : index) i = -1;
    // A later row with the same id overwrites the earlier one's number.
    for (std::size_t r = 0; r < kRowCount; ++r) index[std::size_t(kRows[r].id)] = int16_t(r);
    return index;
}
constexpr auto kIndex = make_index();

constexpr bool ids_valid() {
    for (std::size_t r = 0; r < kRowCount; ++r) {
        int id = kRows[r].id;
        if (id < 0 || id > kMaxTextId) return false;
        // If rows 3 and 9 shared an id, the index would hold 9 and this test would fail at row 3.
        if (kIndex[std::size_t(id)] != int16_t(r)) return false;  // a second row with this id
        if (!kRows[r].en || !kRows[r].es) return false;
    }
    return true;
}
static_assert(ids_valid(), "every text id lies in 0..8014, once, with both entries");

}  // namespace

std::span<const TextRow> rows() {
    return {kRows, kRowCount};
}

const TextRow* find_row(int id) {
    // Callers may compute ids outside the table, such as -1; the range test must come before the
    // array access.
    if (id < 0 || id > kMaxTextId) return nullptr;
    int16_t r = kIndex[std::size_t(id)];
    return r < 0 ? nullptr : &kRows[r];
}

const TextRow kLastTipTap{kTextLastTip,
                          "YOU CAN SEE AN ITEM'S DESCRIPTION BEFORE PICKING IT UP BY TAPPING IT.",
                          "PUEDES VER LA DESCRIPCION DE UN OBJETO PULSANDOLO ANTES DE COGERLO."};

}  // namespace game::texts
