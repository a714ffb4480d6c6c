// The two text tables, held as one list of rows: each row is one id with its English and its Spanish entry,
// so both tables hold the same ids by construction. Only the lookup (lang.cpp) and the tests read it.
#pragma once
#include <cstddef>
#include <span>

namespace game::texts {

struct TextRow {
    int id;
    const char* en;
    const char* es;
};

// Every row, in no particular order (grouped by subject); ids are unique.
std::span<const TextRow> rows();
// The row of `id`, or nullptr when the tables lack it.
const TextRow* find_row(int id);

// Text 4318 has two wordings: the row holds the click wording (keyboard and mouse), this the tap wording
// (touch screens).
extern const TextRow kLastTipTap;

// The highest id the tables may hold.
inline constexpr int kMaxTextId = 8014;
inline constexpr std::size_t kTextCount = 1468;

}  // namespace game::texts
