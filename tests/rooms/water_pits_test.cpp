// Water and pits: the nine frames of a joined body, chosen once, one frame after the layout is built, from
// the neighbours of the cell's own kind; their looks and their solidity.
#include <gtest/gtest.h>

#include "assets.hpp"
#include "rooms/autotile.hpp"
#include "rooms/do_room_layout.hpp"
#include "rooms/parent_Solid.hpp"
#include "rooms_fixture.hpp"

namespace {

using game::global;
namespace obj = game::obj;
namespace spr = game::spr;

TEST(Autotile, FrameByNeighbours) {
    struct Case {
        bool l, r, u, d;
        int frame;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 0},
        {1, 1, 0, 1, 1},
        {1, 0, 1, 1, 2},
        {1, 1, 1, 0, 3},
        {0, 1, 1, 1, 4},
        {0, 1, 0, 1, 5},
        {1, 0, 0, 1, 6},
        {0, 1, 1, 0, 7},
        {1, 0, 1, 0, 8},
        // none, one, or an opposite pair alone keep the inner frame
        {0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0},
        {0, 1, 0, 0, 0},
        {0, 0, 1, 0, 0},
        {0, 0, 0, 1, 0},
        {1, 1, 0, 0, 0},
        {0, 0, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::autotile_frame(c.l, c.r, c.u, c.d), c.frame) << c.l << c.r << c.u << c.d;
}

// A 3 x 3 pool with a pit beside it, a channel of pits, a row of water and a lone water cell.
const game::RoomLayout kBodies[] = {
    {"pr_Sala_1",
     1,
     true,
     {1, 1, 1, 1, 11, 35},
     5,
     {"55500000600", "55560000600", "55500000600", "00000000000", "55500000005"}}};

class WaterAndPits : public roomstest::RoomsWorld {
protected:
    eng::Instance* cell(eng::ObjIndex type, int i, int j) {
        for (eng::Instance* b : all(type))
            if (b->x == 180 + 24 * i && b->y == 108 + 24 * j) return b;
        return nullptr;
    }
};

TEST_F(WaterAndPits, BodiesJoinOneFrameAfterTheBuild) {
    make_player();
    w->room_goto(game::rm::room_Title);
    w->settle();
    game::LayoutLibrary lib(kBodies);
    game::do_room_layout(1, lib);
    ASSERT_EQ(cell(obj::obj_Agua, 0, 0)->image_index, 0);  // nothing is joined yet
    frame();
    const int pool[3][3] = {{5, 1, 6}, {4, 0, 2}, {7, 3, 8}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cell(obj::obj_Agua, i, j)->image_index, pool[j][i]) << i << ", " << j;
    // The pit beside the pool is not water's neighbour, nor the pool the pit's.
    EXPECT_EQ(cell(obj::obj_Void, 3, 1)->image_index, 0);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(cell(obj::obj_Void, 8, j)->image_index, 0);
    for (int i : {0, 1, 2, 10}) EXPECT_EQ(cell(obj::obj_Agua, i, 4)->image_index, 0);
    // Chosen once: a neighbour that goes later changes nothing.
    w->destroy(cell(obj::obj_Agua, 1, 1));
    for (int k = 0; k < 3; ++k) frame();
    EXPECT_EQ(cell(obj::obj_Agua, 1, 0)->image_index, 1);
    for (eng::Instance* b : all(obj::obj_Agua)) EXPECT_EQ(b->image_speed, 0);
}

TEST_F(WaterAndPits, WaterWearsTheFloorTypesLookAndBothAreSolidScenery) {
    make_player();
    w->room_goto(game::rm::room_Title);
    w->settle();
    game::LayoutLibrary lib(kBodies);
    const std::pair<double, int> looks[] = {{1, spr::sprWaterAlpha},
                                            {3, spr::sprWaterDelta},
                                            {11, spr::sprWaterEpsilon},
                                            {13, spr::sprLookEllipsis},
                                            {16, spr::sprWaterAlpha}};
    for (auto [type, sprite] : looks) {
        global.Mapa_Tipo = type;
        game::do_room_layout(1, lib);
        EXPECT_EQ(all(obj::obj_Agua).back()->sprite_index, sprite) << type;
        EXPECT_EQ(all(obj::obj_Void).back()->sprite_index, spr::sprVoid) << type;
    }
    for (eng::ObjIndex t : {obj::obj_Agua, obj::obj_Void}) {
        eng::Instance* b = all(t).front();
        EXPECT_TRUE(b->solid);
        EXPECT_TRUE(b->is(obj::parent_Solid));
        EXPECT_EQ(b->bbox_left(), b->x);
        EXPECT_EQ(b->bbox_right(), b->x + 23);  // exactly its cell
    }
}

}  // namespace
