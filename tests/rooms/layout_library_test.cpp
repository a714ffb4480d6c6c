// The validator of the room layout library: every entry against the format and the five rules, and the
// library as a whole against its id ranges, counts per door shape and size, and cell-alphabet totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rooms/layouts.hpp"

namespace {

using game::LayoutCell;
using game::LayoutGrid;
using game::RoomLayout;
namespace lf = game::layout_field;

// Ids whose header and cells repeat another entry in full. counted() leaves them out so that the
// totals count each written-out layout once; CopiesRepeatAnotherLayoutWhole checks that each one
// does have a twin.
const std::set<int> kCopies = {256, 257, 280};

// The id goes in as a double because the library is searched by number as well as by name. An id
// it lacks gives null, as 326 does.
const RoomLayout* entry(int id) {
    return game::layout_library().find(double(id));
}

// Ids 0..325 and 999 (every numbered entry).
std::vector<const RoomLayout*> numbered() {
    // The copies are included, since they must keep the format and rules too. The template entry
    // is not: it has no header, and the tests that use this list read header fields.
    std::vector<const RoomLayout*> v;
    for (int id = 0; id <= 325; ++id) v.push_back(entry(id));
    v.push_back(entry(999));
    return v;
}

// The entries the library's statistics count: ids 0..325 without the copies.
std::vector<const RoomLayout*> counted() {
    // 326 ids less the 3 copies gives 323 entries. Entry 999 is also left out, so a change to it
    // moves none of the totals.
    std::vector<const RoomLayout*> v;
    for (int id = 0; id <= 325; ++id) {
        if (!kCopies.count(id)) v.push_back(entry(id));
    }
    return v;
}

// The normal grid has 5 rows of 11 cells, the big one 7 rows of 13. Bounds and door cells must
// both come from the grid chosen here, or a walk would leave the rows.
const LayoutGrid& grid_of(const RoomLayout& e) {
    return e.big() ? game::kBigGrid : game::kNormalGrid;
}

// The door cells whose door flag is set.
std::vector<LayoutCell> open_doors(const RoomLayout& e) {
    // The order is up, down, left, right, and doors_joined starts its walk from the first one. The
    // list is empty for a closed room. The -1 is a placeholder, as a field query ignores its first
    // value.
    const game::DoorCells d = game::door_cells(grid_of(e));
    std::vector<LayoutCell> v;
    if (e.field(-1, lf::dup)) v.push_back(d.up);
    if (e.field(-1, lf::ddown)) v.push_back(d.down);
    if (e.field(-1, lf::dleft)) v.push_back(d.left);
    if (e.field(-1, lf::dright)) v.push_back(d.right);
    return v;
}

// The position must lie inside the layout's grid. A row past the last answers "0", a single
// character, so a larger column there would index outside the string.
char cell(const RoomLayout& e, LayoutCell c) {
    return e.row(c.row)[size_t(c.column)];
}

// What stops a walker: walls for the door rule; props and switch blocks too unless they count as
// crossable.
const std::string kWalls = "23E56kqrst";
// Pots, rocks, bone piles and the two colours of switch block. They are kept apart from kWalls so
// that doors_joined can ask the same question with these cells open or blocked.
const std::string kPropsAndSwitches = "4uvlm";

using Seen = std::vector<std::vector<bool>>;

// The cells a walker reaches from the cells `from` (4-neighbour steps, warp pads to their partners).
Seen reached(const RoomLayout& e, const std::vector<LayoutCell>& from, const std::string& stops, bool warps) {
    // A breadth-first walk over the grid. In layout 313 a walker from the top door cell (0,6)
    // steps down to N at (1,6), jumps to M at (3,7), walks round by column 8 to L at (6,7), jumps
    // to K at (3,1) and steps to (3,0). Without warps the pits stop it at N.
    const LayoutGrid& g = grid_of(e);
    // Pad positions are gathered before the walk because a partner may lie anywhere in the grid.
    // One position is kept per letter, which is enough as PuzzlesComeWhole allows one of each.
    std::map<char, LayoutCell> pads;
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            const char ch = e.row(r)[size_t(c)];
            if (ch >= 'K' && ch <= 'N') pads[ch] = {r, c};
        }
    }
    // Each pair is listed in both directions, so a jump can be undone just like an ordinary step.
    const std::map<char, char> partner = {{'K', 'L'}, {'L', 'K'}, {'M', 'N'}, {'N', 'M'}};
    auto stopped = [&](LayoutCell q) { return stops.find(cell(e, q)) != std::string::npos; };
    Seen seen(size_t(g.rows), std::vector<bool>(size_t(g.columns)));
    std::deque<LayoutCell> todo;
    // A blocked start cell is skipped and stays unseen, so a door standing on a wall counts as not
    // reached, even by itself.
    for (LayoutCell d : from) {
        if (stopped(d)) continue;
        seen[size_t(d.row)][size_t(d.column)] = true;
        todo.push_back(d);
    }
    // Cells are marked as seen when they are queued, not when they are taken out. No cell is
    // queued again after that, so the loop ends.
    while (!todo.empty()) {
        const LayoutCell p = todo.front();
        todo.pop_front();
        std::vector<LayoutCell> next = {
            {p.row - 1, p.column}, {p.row + 1, p.column}, {p.row, p.column - 1}, {p.row, p.column + 1}};
        const char here = cell(e, p);
        // The partner joins the four neighbours instead of replacing them: a walker may cross a
        // pad without jumping. The pads.count test matters because pads[] on a missing letter
        // would insert a cell at (0,0) and the walk would go there.
        if (warps && partner.count(here) && pads.count(partner.at(here)))
            next.push_back(pads[partner.at(here)]);
        for (const LayoutCell q : next) {
            // This must come before the next line: a row or column of -1 or past the edge would
            // index outside both the seen table and the row string.
            if (q.row < 0 || q.row >= g.rows || q.column < 0 || q.column >= g.columns) continue;
            if (seen[size_t(q.row)][size_t(q.column)] || stopped(q)) continue;
            seen[size_t(q.row)][size_t(q.column)] = true;
            todo.push_back(q);
        }
    }
    return seen;
}

// Whether the first open door cell reaches every other one.
bool doors_joined(const RoomLayout& e, bool props_block, bool warps) {
    // With fewer than two doors there is nothing to join. Otherwise one walk from the first door
    // is enough: steps and jumps both work in either direction, so if it reaches every door, any
    // two doors are joined.
    const std::vector<LayoutCell> doors = open_doors(e);
    if (doors.size() < 2) return true;
    const Seen seen = reached(e, {doors[0]}, props_block ? kWalls + kPropsAndSwitches : kWalls, warps);
    // The first door is tested along with the rest, so a blocked first door makes the answer
    // false.
    return std::all_of(doors.begin(), doors.end(),
                       [&](LayoutCell d) { return seen[size_t(d.row)][size_t(d.column)]; });
}

// Goes up to row_count and not to the slot count, so the "0" that an unused row slot answers does
// not add to the totals of bare floor.
std::string all_cells(const RoomLayout& e) {
    std::string s;
    for (int r = 0; r < e.row_count; ++r) s += e.row(r);
    return s;
}

int count_of(const RoomLayout& e, char ch) {
    const std::string s = all_cells(e);
    return int(std::count(s.begin(), s.end(), ch));
}

// Every expected entry is looked up first, then the size is compared: 326 numbered ids plus 999
// and the template. With all of those found, a matching size leaves no room for an extra entry.
TEST(LayoutLibrary, HoldsEveryIdWithoutGapAndNothingElse) {
    for (int id = 0; id <= 325; ++id) {
        const RoomLayout* e = entry(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->id, id);
    }
    EXPECT_NE(entry(999), nullptr);
    EXPECT_EQ(entry(326), nullptr);
    const RoomLayout* t = game::layout_library().find("pr_Sala_Template");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->has_header);
    EXPECT_EQ(t->row_count, 7);
    for (int r = 0; r < 7; ++r) EXPECT_EQ(t->row(r), "0000000000000");
    EXPECT_EQ(game::room_layouts().size(), 326u + 2u);
}

// Rules 1 and 2, the row table of 17 slots, the size field and the alphabet.
TEST(LayoutLibrary, EveryEntryKeepsTheFormat) {
    // 'c' and 'i' belong to the alphabet although no counted layout uses them; 'p' does not
    // belong.
    const std::string alphabet = "0123456789abcdefghijklmnoqrstuvwxyABCDEFGHIJKLMN";
    for (const RoomLayout* e : numbered()) {
        SCOPED_TRACE(e->name);
        const int shape = e->field(-1, lf::type);
        // These two stop the test at once, because the shape is passed to door_flags below and has
        // to be in range.
        ASSERT_GE(shape, 0);
        ASSERT_LT(shape, game::kDoorShapeCount);
        // The shape number and the four flags state the same doors twice, and both are read: lists
        // are keyed by the shape, while open_doors goes by the flags. They must agree.
        const game::DoorFlags f{e->field(-1, lf::dup) == 1, e->field(-1, lf::ddown) == 1,
                                e->field(-1, lf::dleft) == 1, e->field(-1, lf::dright) == 1};
        EXPECT_EQ(game::door_flags(shape), f);
        // Fields 0 to 3 are the door flags. A value such as 2 would compare as closed in the lines
        // above, yet open_doors would take it as open, so 0 and 1 are the two values allowed.
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(e->field(-1, k) == 0 || e->field(-1, k) == 1);
        const int room = e->field(-1, lf::Room);
        EXPECT_TRUE(room == 34 || room == 35 || room == 36) << room;
        const LayoutGrid& g = grid_of(*e);
        // Stops here on a wrong row count, since the loops below take the grid's rows as the
        // layout's own.
        ASSERT_EQ(e->row_count, g.rows);
        for (int r = 0; r < g.rows; ++r) {
            EXPECT_EQ(e->row(r).size(), size_t(g.columns)) << "row " << r;
            for (char ch : e->row(r)) EXPECT_NE(alphabet.find(ch), std::string::npos) << "'" << ch << "'";
        }
        // The remaining slots up to 17 must answer "0": rows 5 to 16 of a normal layout, 7 to 16
        // of a big one. This lets a normal layout be read in a big room.
        for (int r = g.rows; r < game::kLayoutRowSlots; ++r) EXPECT_EQ(e->row(r), "0");
    }
}

// Rule 3: a door cell whose door is there takes the entering player.
TEST(LayoutLibrary, OpenDoorCellsStayWalkable) {
    // Bare floor, a spawn marker, ice, ice with a spawn marker, and the four conveyor directions.
    const std::string walkable = "01bjABCD";
    for (const RoomLayout* e : numbered()) {
        for (const LayoutCell d : open_doors(*e)) {
            EXPECT_NE(walkable.find(cell(*e, d)), std::string::npos)
                << e->name << " door cell " << d.row << "," << d.column << " holds " << cell(*e, d);
        }
    }
}

// Rule 4, and the rooms the rule singles out: doors fenced in behind props or switch blocks, and doors
// that only a warp pad joins across pits.
TEST(LayoutLibrary, DoorsAreJoined) {
    std::vector<int> fenced;
    std::set<int> warp_only;
    for (const RoomLayout* e : numbered()) {
        // The rule itself: props and switch blocks count as crossable and warp pads may be used.
        // The two stricter walks below fail no layout; they sort the ones that depend on one of
        // these allowances.
        EXPECT_TRUE(doors_joined(*e, false, true)) << e->name;
        // Copies and 999 must pass the rule above but stay out of the two lists, which cover the
        // same entries as counted().
        if (e->id == 999 || kCopies.count(e->id)) continue;
        // Joined above but not here means that a prop or switch block stands in every route
        // between some of the doors.
        if (!doors_joined(*e, true, true)) fenced.push_back(e->id);
        if (!doors_joined(*e, false, false)) warp_only.insert(e->id);
    }
    EXPECT_EQ(fenced.size(), 11u);
    EXPECT_EQ(warp_only, (std::set<int>{311, 313, 314, 322}));
}

// Rule 5: melody blocks come with one block of each tone and one controller; warp pads come in pairs.
TEST(LayoutLibrary, PuzzlesComeWhole) {
    for (const RoomLayout* e : numbered()) {
        SCOPED_TRACE(e->name);
        const int mel =
            count_of(*e, 'F') + count_of(*e, 'G') + count_of(*e, 'H') + count_of(*e, 'I') + count_of(*e, 'J');
        if (mel) {
            for (char ch : std::string("FGHIJ")) EXPECT_EQ(count_of(*e, ch), 1) << ch;
        }
        const int pads = count_of(*e, 'K') + count_of(*e, 'L') + count_of(*e, 'M') + count_of(*e, 'N');
        // Any pad at all requires the K and L pair. M and N form an optional second pair, so their
        // counts must match and may be zero.
        if (pads) {
            EXPECT_EQ(count_of(*e, 'K'), 1);
            EXPECT_EQ(count_of(*e, 'L'), 1);
        }
        EXPECT_EQ(count_of(*e, 'M'), count_of(*e, 'N'));
        EXPECT_LE(count_of(*e, 'M'), 1);
    }
}

TEST(LayoutLibrary, IdRanges) {
    // The two sets split 298 to 325 without overlap, 21 normal ids and 7 big ones. A new layout in
    // this range has to be added to one of them.
    const std::set<int> later_normal_34 = {298, 299, 300, 302, 303, 304, 305, 306, 307, 308, 309,
                                           314, 315, 316, 317, 318, 319, 320, 321, 322, 325};
    const std::set<int> later_big = {301, 310, 311, 312, 313, 323, 324};
    const std::string later_only = "yABCDEFGHIJKLMN";
    for (const RoomLayout* e : numbered()) {
        const int id = e->id, room = e->field(-1, lf::Room);
        if (id <= 175) {
            EXPECT_EQ(room, 35) << id;
        } else if (id <= 297) {
            // A copy's room is not checked here; CopiesRepeatAnotherLayoutWhole ties its header to
            // that of its twin.
            if (!kCopies.count(id)) {
                EXPECT_EQ(room, 36) << id;
            }
        } else if (id <= 325) {
            EXPECT_EQ(room, later_normal_34.count(id) ? 34 : 36) << id;
            // The line above would accept an unlisted id as long as its room is 36. This one makes
            // sure that each id is listed.
            EXPECT_TRUE(later_normal_34.count(id) || later_big.count(id)) << id;
        }
        if (id < 298 || id > 325) {
            // 999 uses bomb flowers, melody cells and warp pads, so the ban on the later
            // characters cannot hold for it.
            if (id == 999) continue;
            for (char ch : later_only) EXPECT_EQ(count_of(*e, ch), 0) << id << " " << ch;
        }
    }
}

// The ids behind the counts per door shape and size; the copies come on top, in the list of what they copy.
TEST(LayoutLibrary, IdsPerShapeAndSize) {
    // Both ends of a span are included, so {317, 317} is the single id 317. Normal shape 1 thus
    // has 4 + 8 + 1 = 13 ids.
    auto span = [](std::initializer_list<std::pair<int, int>> spans) {
        std::set<int> s;
        for (auto [a, b] : spans) {
            for (int i = a; i <= b; ++i) s.insert(i);
        }
        return s;
    };
    const std::map<int, std::set<int>> normal = {
        {0, span({{107, 107}})},
        {1, span({{11, 14}, {99, 106}, {317, 317}})},
        {2, span({{6, 10}, {94, 98}})},
        {3, span({{15, 17}, {87, 93}, {316, 316}})},
        {4, span({{2, 5}, {81, 86}, {300, 300}, {309, 309}})},
        {5, span({{108, 117}})},
        {6, span({{118, 128}})},
        {7, span({{129, 138}})},
        {8, span({{139, 148}})},
        {9, span({{18, 24}, {78, 80}, {305, 307}})},
        {10, span({{25, 30}, {74, 77}, {308, 308}, {315, 315}})},
        {11, span({{1, 1}, {149, 175}, {298, 299}, {302, 304}, {318, 322}, {325, 325}})},
        {12, span({{31, 37}, {71, 73}})},
        {13, span({{38, 40}, {64, 70}})},
        {14, span({{41, 53}, {314, 314}})},
        {15, span({{54, 63}})},
    };
    // Shape 0 has no big layouts, so it has no key here. An empty set under 0 would make the map
    // comparison fail.
    const std::map<int, std::set<int>> big = {
        {1, span({{202, 211}})},
        {2, span({{182, 191}, {222, 223}})},
        {3, span({{192, 201}})},
        {4, span({{212, 221}, {310, 310}})},
        {5, span({{224, 234}, {245, 245}})},
        {6, span({{246, 250}})},
        {7, span({{251, 255}})},
        {8, span({{235, 244}, {313, 313}})},
        {9, span({{258, 262}, {296, 297}, {311, 311}})},
        {10, span({{286, 295}, {324, 324}})},
        {11, span({{176, 176}, {263, 276}, {278, 279}, {281, 285}, {301, 301}, {312, 312}})},
        {12, span({{177, 177}})},
        {13, span({{179, 179}})},
        {14, span({{180, 180}, {323, 323}})},
        {15, span({{178, 178}, {181, 181}, {277, 277}})},
    };
    std::map<int, std::set<int>> got_normal, got_big;
    for (const RoomLayout* e : counted()) {
        // Entry 0 belongs to no list of a door shape, so it is left out of the sets. That is why
        // the sums below are 196 + 126 = 322, one less than the 323 counted entries.
        if (e->id == 0) continue;
        (e->big() ? got_big : got_normal)[e->field(-1, lf::type)].insert(e->id);
    }
    EXPECT_EQ(got_normal, normal);
    EXPECT_EQ(got_big, big);
    size_t n = 0, b = 0;
    for (auto& [shape, ids] : got_normal) n += ids.size();
    for (auto& [shape, ids] : got_big) b += ids.size();
    EXPECT_EQ(n, 196u);
    EXPECT_EQ(b, 126u);
    // Starts at 1 because shape 0 has no big layout. The [] lookup adds an empty set for a missing
    // shape, so this loop has to stay after the comparisons and sums above.
    for (int shape = 1; shape < game::kDoorShapeCount; ++shape) {
        EXPECT_FALSE(got_normal[shape].empty()) << shape;
        EXPECT_FALSE(got_big[shape].empty()) << shape;
    }
}

TEST(LayoutLibrary, CopiesRepeatAnotherLayoutWhole) {
    for (int id : kCopies) {
        const RoomLayout* c = entry(id);
        const RoomLayout* original = nullptr;
        // The search runs over counted(), which holds no copies, so a copy cannot match itself or
        // another copy. If several entries match, the last one is kept; it only matters that there
        // is one.
        for (const RoomLayout* e : counted()) {
            if (e->header == c->header && all_cells(*e) == all_cells(*c)) original = e;
        }
        EXPECT_NE(original, nullptr) << id;
    }
}

TEST(LayoutLibrary, CellAlphabetTotals) {
    // For each character, the number of cells over all counted layouts and the number of layouts
    // with at least one such cell. Editing a single cell changes two rows: the character removed
    // and the one put in.
    struct Row {
        char ch;
        int cells, layouts;
    };
    const Row table[] = {
        {'0', 5022, 292}, {'1', 5890, 257}, {'2', 4080, 227}, {'3', 404, 122}, {'4', 1030, 110},
        {'5', 374, 15},   {'6', 1828, 45},  {'7', 108, 17},   {'8', 126, 20},  {'9', 63, 19},
        {'a', 64, 19},    {'b', 263, 13},   {'c', 0, 0},      {'d', 38, 5},    {'e', 30, 5},
        {'f', 7, 1},      {'g', 10, 2},     {'h', 9, 2},      {'i', 0, 0},     {'j', 139, 9},
        {'k', 27, 9},     {'l', 70, 9},     {'m', 61, 8},     {'n', 314, 24},  {'o', 73, 19},
        {'p', 0, 0},      {'q', 16, 6},     {'r', 15, 7},     {'s', 9, 4},     {'t', 8, 3},
        {'u', 1295, 88},  {'v', 685, 77},   {'w', 32, 10},    {'x', 17, 12},   {'y', 7, 3},
        {'A', 39, 4},     {'B', 33, 4},     {'C', 26, 3},     {'D', 33, 4},    {'E', 13, 4},
        {'F', 5, 5},      {'G', 5, 5},      {'H', 5, 5},      {'I', 5, 5},     {'J', 5, 5},
        {'K', 5, 5},      {'L', 5, 5},      {'M', 4, 4},      {'N', 4, 4},
    };
    const std::vector<const RoomLayout*> all = counted();
    // Checked first so that a missing or extra entry shows up as such, and not as dozens of wrong
    // totals.
    ASSERT_EQ(all.size(), 323u);
    for (const Row& row : table) {
        int cells = 0, layouts = 0;
        for (const RoomLayout* e : all) {
            const int n = count_of(*e, row.ch);
            cells += n;
            layouts += n > 0;
        }
        EXPECT_EQ(cells, row.cells) << row.ch;
        EXPECT_EQ(layouts, row.layouts) << row.ch;
    }
}

// An enemy spawned out of reach would keep the doors shut for good: every spawn marker can be walked to
// from a door without bombs (rocks, bone piles, chests and melody blocks stand; pots break to shots and
// switch blocks sink). A fenced door's pocket holds no marker, so reaching from any door will do.
TEST(LayoutLibrary, SpawnMarkersCanBeReachedWithoutBombs) {
    for (const RoomLayout* e : numbered()) {
        const std::vector<LayoutCell> doors = open_doors(*e);
        // A closed room such as 107 has spawn markers but no door to start the walk from.
        if (doors.empty()) continue;
        // Pots and the switch blocks 'l' and 'm' are left out of the blocking cells on purpose,
        // while chests and melody blocks are added to them.
        const Seen seen = reached(*e, doors, kWalls + "uvwxFGHI", true);
        for (int r = 0; r < e->row_count; ++r) {
            for (int c = 0; c < int(e->row(r).size()); ++c) {
                const char ch = e->row(r)[size_t(c)];
                if (ch == '1' || ch == 'j') {
                    EXPECT_TRUE(seen[size_t(r)][size_t(c)]) << e->name << " " << r << "," << c;
                }
            }
        }
    }
}

// Spawn markers ("1", and "j" on ice) are where enemies appear; rooms without any get none.
TEST(LayoutLibrary, SpawnMarkers) {
    int empty_normal = 0, empty_big = 0, most_normal = 0, most_big = 0;
    for (const RoomLayout* e : counted()) {
        // Both kinds of marker are summed, so a room with markers on ice alone does not count as
        // empty. The fullest rooms have 32 of 55 cells in the normal size and 86 of 91 in the big
        // one.
        const int n = count_of(*e, '1') + count_of(*e, 'j');
        if (e->big()) {
            empty_big += n == 0;
            most_big = std::max(most_big, n);
        } else {
            empty_normal += n == 0;
            most_normal = std::max(most_normal, n);
        }
    }
    EXPECT_EQ(empty_normal, 36);
    EXPECT_EQ(empty_big, 21);
    EXPECT_EQ(most_normal, 32);
    EXPECT_EQ(most_big, 86);
}

// The layouts the game names or describes, as they are written out.
TEST(LayoutLibrary, WrittenOutLayouts) {
    struct Known {
        int id, shape, room;
        std::vector<std::string> rows;
    };
    const Known known[] = {
        {1, 11, 35, {"32100000123", "204uv00vu02", "001v1111u00", "20u141u1102", "32100000123"}},
        {149, 11, 35, {"01100000110", "0011uuu1100", "0011uuu1100", "0011uuu1100", "01100000110"}},
        {150, 11, 35, {"01100000110", "00111111100", "00111u11100", "00111111100", "01100000110"}},
        {151, 11, 35, {"01100000110", "00111111100", "001uuuuu100", "00111111100", "01100000110"}},
        {152, 11, 35, {"00000000000", "00001110000", "00001v10000", "00001110000", "00000000000"}},
        {153, 11, 35, {"00100000100", "0010v1v0100", "00101v10100", "0010v1v0100", "00100000100"}},
        {154, 11, 35, {"32000000023", "20011011002", "00011111000", "20011011002", "32000000023"}},
        {161, 11, 35, {"20100000102", "00014441000", "00014441000", "00014441000", "20100000102"}},
        {164, 11, 35, {"32100000123", "20010801002", "0001a291000", "20010701002", "32100000123"}},
        {169, 11, 35, {"00110000100", "00220001100", "00221112200", "00110002200", "00100001100"}},
        {171, 11, 35, {"30112020103", "00220001100", "00221112200", "00110002200", "30102021103"}},
        {175, 11, 35, {"20000000002", "00000100000", "00011111000", "00000100000", "20000000002"}},
        {176,
         11,
         36,
         {"3200000000023", "2011111111102", "0011111111100", "0011111111100", "0011111111100",
          "2011111111102", "3200000000023"}},
        {313,
         8,
         36,
         {"6666660666666", "666666N666666", "6666666666666", "0K66666M11111", "6666666211111",
          "6666666211112", "6666666L11123"}},
        {315, 10, 34, {"20113030102", "F110101111I", "21011J11002", "G111111111H", "20013131112"}},
        {999, 11, 35, {"00yF01111N0", "01111000LI0", "000K0J11110", "0M0G00y0110", "000y00111H0"}},
    };
    for (const Known& k : known) {
        const RoomLayout* e = entry(k.id);
        ASSERT_NE(e, nullptr) << k.id;
        EXPECT_EQ(e->field(-1, lf::type), k.shape) << k.id;
        EXPECT_EQ(e->field(-1, lf::Room), k.room) << k.id;
        // Has to stop on a mismatch, because the loop below indexes the expected rows by the
        // layout's own row count.
        ASSERT_EQ(e->row_count, int(k.rows.size())) << k.id;
        for (int r = 0; r < e->row_count; ++r)
            EXPECT_EQ(e->row(r), k.rows[size_t(r)]) << k.id << " row " << r;
    }
    // The open set fits any door shape: all four door cells hold bare floor.
    for (int id : {150, 152, 161, 149, 169, 151, 153, 171, 154, 164, 175}) {
        const game::DoorCells d = game::door_cells(game::kNormalGrid);
        // Stricter than the rule for open doors, which would also accept ice, conveyors or a spawn
        // marker in these cells.
        for (LayoutCell c : {d.up, d.down, d.left, d.right}) EXPECT_EQ(cell(*entry(id), c), '0') << id;
    }
    // 107: the one closed room, of blocks, ice, ice spawn markers and two laser turrets.
    const RoomLayout* closed = entry(107);
    EXPECT_EQ(closed->field(-1, lf::type), game::DOORS_NONE);
    EXPECT_FALSE(closed->big());
    // With these four characters as the whole choice, the room has no bare floor, and the counts
    // below make sure that turrets, ice and ice markers are all present.
    for (char ch : all_cells(*closed)) EXPECT_NE(std::string("2bjk").find(ch), std::string::npos) << ch;
    EXPECT_EQ(count_of(*closed, 'k'), 2);
    EXPECT_GT(count_of(*closed, 'j'), 0);
    EXPECT_GT(count_of(*closed, 'b'), 0);
}

TEST(LayoutLibrary, RowAndFieldQueries) {
    const RoomLayout* normal = entry(12);
    // Layout 12 has rows 0 to 4. Rows 5 and 6 are the ones a big room would still ask for, and 16
    // is the last of the 17 slots.
    EXPECT_EQ(normal->row(5), "0");
    EXPECT_EQ(normal->row(6), "0");
    EXPECT_EQ(normal->row(16), "0");
    const RoomLayout* big = entry(176);
    // Row 6 is the last real row of a big layout and row 7 the first empty slot, so the two lines
    // pin the boundary from both sides.
    EXPECT_EQ(big->row(6), "3200000000023");
    EXPECT_EQ(big->row(7), "0");
    // the first value of a field query is not looked at
    EXPECT_EQ(big->field(-1, lf::Room), big->field(123, lf::Room));
    EXPECT_EQ(game::layout_name(12), "pr_Sala_12");
}

}  // namespace
