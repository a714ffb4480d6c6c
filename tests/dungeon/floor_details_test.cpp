#include "core/effects.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "room_fixture.hpp"

using namespace game;
using namespace roomtest;

namespace {

class FloorDetails : public RoomWorld {
protected:
    control_floorDetails* keeper() { return eng::instance_find<control_floorDetails>(0); }
    double& cell_picture(int i, int j) { return global.destructionSurface[size_t(i)][size_t(j)]; }
};

// The ring holds 11, 56 or 101 marks by quality; the next mark overwrites the oldest.
TEST_F(FloorDetails, RingSizeByQuality) {
    for (auto [quality, slots] : {std::pair{0.0, 11}, {1.0, 56}, {2.0, 101}}) {
        global.Quality = quality;
        enter(6, 5, rm::room_Normal, 194, 164);
        control_floorDetails* k = keeper();
        for (int m = 1; m <= slots + 1; ++m) k->record(m, m, m, 0xFFFFFF, 1, 0);
        EXPECT_EQ(int(k->floorSprite.size()), slots) << quality;
        EXPECT_EQ(k->floorSprite[0], slots + 1);
        EXPECT_EQ(k->floorSprite[1], 2);
        EXPECT_EQ(k->d, 1);
    }
}

// At quality 2 each cell keeps its picture for the rest of the floor; at 0 and 1 none is made. A lost
// picture is made again, empty; a floor start releases them all.
TEST_F(FloorDetails, CellPictures) {
    global.Quality = 2;
    enter(6, 5, rm::room_Normal, 194, 164);
    double first = cell_picture(6, 5);
    EXPECT_TRUE(eng::surface_exists(int(first)));
    EXPECT_EQ(keeper()->surf, first);
    enter(5, 5, rm::room_Inicial);
    enter(6, 5, rm::room_Normal, 194, 164);
    EXPECT_EQ(keeper()->surf, first);
    EXPECT_EQ(cell_picture(6, 5), first);

    eng::surface_lose_all();
    run(1);
    EXPECT_TRUE(eng::surface_exists(int(keeper()->surf)));
    EXPECT_NE(keeper()->surf, first);
    double start = cell_picture(5, 5);
    EXPECT_FALSE(eng::surface_exists(int(start)));
    enter(5, 5, rm::room_Inicial);
    EXPECT_TRUE(eng::surface_exists(int(cell_picture(5, 5))));

    double kept = cell_picture(6, 5);
    release_floor_surfaces();
    EXPECT_FALSE(eng::surface_exists(int(kept)));
    EXPECT_EQ(cell_picture(6, 5), -1);

    global.Quality = 0;
    enter(6, 5, rm::room_Normal, 194, 164, 5);
    EXPECT_EQ(cell_picture(6, 5), -1);
    // The start-up value 0 gets its picture when the keeper is made, whatever the quality.
    cell_picture(5, 6) = 0;
    enter(5, 6, rm::room_Bigger, 312, 94, 0);
    EXPECT_TRUE(eng::surface_exists(int(cell_picture(5, 6))));
}

class FloorDetailPixels : public FloorDetails {
protected:
    static constexpr int kMark = 9100;  // 4 x 4, one colour per frame
    static constexpr int kColours[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
    void SetUp() override {
        FloorDetails::SetUp();
        eng::gfx::install(*w);
        eng::gfx::set_raster(true);
        add_sprite(kMark, 4, 4, 0, 0, 4);
        for (int f = 0; f < 4; ++f)
            eng::sprites().set_frame_pixels(kMark, f, eng::Image(4, 4, eng::rgba_of(kColours[f])));
    }
    void TearDown() override {
        eng::gfx::set_raster(false);
        FloorDetails::TearDown();
    }
    void enter_plain(int i, int j, int room) {
        enter(i, j, room, 312, 168, 0);
        w->view = {0, 0, 320, 180, true};
        run(1);
    }
    int world_at(int x, int y) { return eng::px_colour(eng::gfx::world_picture().get(x, y)); }
    uint32_t picture_at(int x, int y) { return eng::surface_getpixel_ext(int(keeper()->surf), x, y); }
};

// A settled mark is drawn with frame 0 at scale 1 whatever it was; a mark left by draw_to_floor keeps its
// frame and scale. At quality 2 both are stamped into the cell's picture, and a translucent one grows more
// opaque while it stays in the ring; the room shows them again on a later visit, the ring being new.
TEST_F(FloorDetailPixels, MarksAndTheirPicture) {
    for (double quality : {0.0, 2.0}) {
        global.Quality = quality;
        enter_plain(6, 5, rm::room_Normal);
        auto* debris = w->create<Marker>(100, 100);
        debris->sprite_index = kMark;
        debris->image_index = 3;
        settle_into_floor(*debris, false);
        draw_to_floor(kMark, 2, 200, 100, 2, 2, 0, 0xFFFFFF, 1);
        draw_to_floor(kMark, 1, 150, 150, 1, 1, 0, 0xFFFFFF, 0.5);
        run(1);
        EXPECT_EQ(world_at(101, 101), kColours[0]) << quality;
        EXPECT_EQ(world_at(206, 106), kColours[2]) << quality;  // twice as large
        EXPECT_EQ(world_at(210, 110), 0);
        if (quality == 2) {
            EXPECT_EQ(eng::px_colour(picture_at(206, 106)), kColours[2]);
            int once = eng::px_a(picture_at(151, 151));
            run(2);
            EXPECT_GT(eng::px_a(picture_at(151, 151)), once);
        }
        enter_plain(5, 5, rm::room_Inicial);
        enter_plain(6, 5, rm::room_Normal);
        EXPECT_EQ(keeper()->floorSprite.size(), 1u);  // a fresh ring
        EXPECT_EQ(world_at(206, 106), quality == 2 ? kColours[2] : 0) << quality;
    }
}

}  // namespace
