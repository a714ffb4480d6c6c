#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/globals.hpp"
#include "engine/random/random.hpp"
#include "rooms/layouts.hpp"
#include "rooms/layouts_index.hpp"

namespace {

using game::global;

struct LayoutIndex : ::testing::Test {
    void SetUp() override { global = game::Globals{}; }
    void TearDown() override { global = game::Globals{}; }
};

bool filed(double id) {
    for (auto* lists : {&global.Room_Type, &global.Room_Type_Bigger}) {
        for (auto& l : *lists) {
            if (l && std::find(l->begin(), l->end(), id) != l->end()) return true;
        }
    }
    return false;
}

TEST_F(LayoutIndex, ListsHoldTheLibraryByShapeAndSize) {
    game::init_room_layouts();
    // Layouts per shape as written out, plus the copies 256 (of big 250, shape 6), 257 (of big 254,
    // shape 7) and 280 (of big 279, shape 11).
    const size_t normal[16] = {1, 13, 10, 11, 12, 10, 11, 10, 10, 13, 12, 39, 10, 10, 14, 10};
    const size_t big[16] = {0, 10, 12, 10, 11, 12, 5 + 1, 5 + 1, 11, 8, 11, 24 + 1, 1, 1, 2, 3};
    for (int t = 0; t < 16; ++t) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(global.Room_Type[t].has_value());
        EXPECT_EQ(global.Room_Type[t]->size(), normal[t]);
        EXPECT_TRUE(std::is_sorted(global.Room_Type[t]->begin(), global.Room_Type[t]->end()));
        if (t == 0) {
            EXPECT_FALSE(global.Room_Type_Bigger[t].has_value());
            continue;
        }
        ASSERT_TRUE(global.Room_Type_Bigger[t].has_value());
        EXPECT_EQ(global.Room_Type_Bigger[t]->size(), big[t]);
        EXPECT_TRUE(std::is_sorted(global.Room_Type_Bigger[t]->begin(), global.Room_Type_Bigger[t]->end()));
    }
    EXPECT_EQ(*global.Room_Type[game::DOORS_NONE], std::vector<double>{107});
    EXPECT_EQ(game::room_layout_list(true, game::DOORS_NONE), nullptr);
    EXPECT_EQ(game::room_layout_list(false, 16), nullptr);  // a cell without neighbours
    EXPECT_EQ(game::room_layout_list(true, game::DOORS_UL), &*global.Room_Type_Bigger[game::DOORS_UL]);
    EXPECT_FALSE(filed(0));
    EXPECT_FALSE(filed(999));
    for (double id = 1; id <= 325; ++id) EXPECT_TRUE(filed(id)) << id;
    // The open set and the fixed layouts of the Portal floor are filed like any other all-door layout.
    const auto& all = *global.Room_Type[game::DOORS_ALL];
    for (double id : {149, 150, 151, 152, 153, 154, 161, 164, 169, 171, 175}) {
        EXPECT_NE(std::find(all.begin(), all.end(), id), all.end()) << id;
    }
    const auto& all_big = *global.Room_Type_Bigger[game::DOORS_ALL];
    EXPECT_NE(std::find(all_big.begin(), all_big.end(), 176), all_big.end());
    EXPECT_NE(std::find(all_big.begin(), all_big.end(), 280), all_big.end());
}

TEST_F(LayoutIndex, RebuildReplacesReorderedListsWithFreshOnes) {
    game::init_room_layouts();
    const auto first = global.Room_Type;
    const auto first_big = global.Room_Type_Bigger;
    eng::random_set_seed(5);
    eng::list_shuffle(*global.Room_Type[game::DOORS_ALL]);
    global.Room_Type[game::DOORS_U]->pop_back();
    global.Room_Type_Bigger[game::DOORS_D].reset();
    game::init_room_layouts();
    EXPECT_EQ(global.Room_Type, first);
    EXPECT_EQ(global.Room_Type_Bigger, first_big);
}

TEST_F(LayoutIndex, EnumerationStopsAtTheFirstMissingId) {
    // Without 256, nothing after it is filed; an entry whose shape is out of range is left out alone.
    std::vector<game::RoomLayout> entries;
    for (const game::RoomLayout& e : game::room_layouts()) {
        if (e.id == 256) continue;
        entries.push_back(e);
        if (e.id == 12) entries.back().header[game::layout_field::type] = 40;
    }
    const game::LayoutLibrary gap(entries);
    game::init_room_layouts(gap);
    EXPECT_TRUE(filed(255));
    EXPECT_FALSE(filed(12));
    EXPECT_TRUE(filed(13));
    for (double id = 256; id <= 325; ++id) EXPECT_FALSE(filed(id)) << id;
    // the copies 256 and 257 went with the rest: shapes 6 and 7 keep their five written-out big layouts
    EXPECT_EQ(global.Room_Type_Bigger[game::DOORS_DR]->size(), 5u);
    EXPECT_EQ(global.Room_Type_Bigger[game::DOORS_DL]->size(), 5u);
}

TEST_F(LayoutIndex, MissingListsAreRebuiltOnlyWhenMissing) {
    game::init_room_layouts();
    const auto fresh = global.Room_Type;
    global.Room_Type[game::DOORS_U]->pop_back();  // a trace that a rebuild would wipe
    game::rebuild_missing_room_layouts(game::DOORS_UR);
    EXPECT_NE(global.Room_Type, fresh);
    global.Room_Type[game::DOORS_UR].reset();
    game::rebuild_missing_room_layouts(game::DOORS_UR);
    EXPECT_EQ(global.Room_Type, fresh);
    // no big list of shape 0 and no list at all for 16: rebuilt, and still missing
    for (double shape : {0.0, 16.0}) {
        global.Room_Type[game::DOORS_U]->pop_back();
        game::rebuild_missing_room_layouts(shape);
        EXPECT_EQ(global.Room_Type, fresh) << shape;
        EXPECT_EQ(game::room_layout_list(true, shape), nullptr);
    }
}

// Two entries into one cell draw the same layout, however other cells reordered the list in between.
TEST_F(LayoutIndex, ReorderDependsOnlyOnTheSeed) {
    game::init_room_layouts();
    auto draw = [](double seed) {
        eng::random_set_seed(seed);
        game::reorder_room_layouts(game::DOORS_ALL);
        return std::make_pair((*game::room_layout_list(false, game::DOORS_ALL))[0],
                              (*game::room_layout_list(true, game::DOORS_ALL))[0]);
    };
    const auto first = draw(1234);
    draw(99);
    eng::random_set_seed(7);
    eng::list_shuffle(*global.Room_Type_Bigger[game::DOORS_ALL]);
    EXPECT_EQ(draw(1234), first);
    // reordering keeps the contents
    auto normal = *game::room_layout_list(false, game::DOORS_ALL);
    std::sort(normal.begin(), normal.end());
    game::init_room_layouts();
    EXPECT_EQ(normal, *game::room_layout_list(false, game::DOORS_ALL));
}

TEST_F(LayoutIndex, RowFetchAnswersRowsAndLeavesTheLabel) {
    struct Case {
        double cell_code;
        const char* label;
    };
    const Case cases[] = {
        {0, "pr_Sala_12"},  {1, "pr_Sala_12"},  {2, "Sala Inicial"},    {3, "Sala Jefe"},
        {4, "Sala Tesoro"}, {7, "Sala Tienda"}, {8, "Sala Sacrificio"}, {21, "pr_Sala_12"},
    };
    const game::RoomLayout* e = game::layout_library().find(12.0);
    for (const Case& c : cases) {
        global.DEBUG_NOMBRE_SALA = "";
        EXPECT_EQ(game::get_room(12, 3, c.cell_code), e->row(3));
        EXPECT_EQ(global.DEBUG_NOMBRE_SALA, c.label) << c.cell_code;
    }
    // A normal layout read as a big room: its last two rows are "0".
    EXPECT_EQ(game::get_room(12, 5, 0), "0");
    EXPECT_EQ(game::get_room(12, 6, 0), "0");
    // The label is renewed on every row: it names the layout read last.
    game::get_room(176, 0, 0);
    EXPECT_EQ(global.DEBUG_NOMBRE_SALA, "pr_Sala_176");
    // The plain fetch reads the current cell itself.
    EXPECT_EQ(game::get_room(175, 1), "00000100000");
    EXPECT_EQ(global.DEBUG_NOMBRE_SALA, "pr_Sala_175");
    // A number the library lacks (only the developer's prompt can ask for one) builds an empty room.
    EXPECT_EQ(game::get_room(5000, 0, 0), "0");
    EXPECT_EQ(global.DEBUG_NOMBRE_SALA, "pr_Sala_5000");
}

}  // namespace
