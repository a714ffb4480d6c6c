// Headless pictures of built rooms: a normal and a big room of two floor types, with their shells, layouts
// and painted art. TOWER_ROOM_SHOTS=folder writes them there as well (the docs' screenshots).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "rooms_fixture.hpp"

namespace {

using game::global;

class RoomScreenshot : public roomstest::RoomsWorld {
protected:
    void SetUp() override {
        RoomsWorld::SetUp();
        game::register_room_sprites();
        eng::gfx::install(*w);
        eng::gfx::set_raster(true);
        dungeon = make_dungeon();
        make_player(-100, -100)->visible = false;
    }
    void TearDown() override {
        eng::gfx::set_raster(false);
        RoomsWorld::TearDown();
    }
    // Enters `room` on floor type `type` with layout `layout` (through the developer's layout choice of the
    // room set-up), lets the water join, and shoots the view centred on the room's grid.
    eng::Image shoot(double type, int room, double layout, const std::string& name) {
        global.Mapa_Tipo = type;
        global.DEBUG_MODE = 1;
        global.DEBUG_MAP = layout;
        w->room_goto(room);
        w->settle();
        // The normal room fits the view; the big one is seen from its top-left corner, as the camera shows
        // it to a player near there.
        const bool big = room == game::rm::room_Bigger;
        w->view.x = big ? 128 : 312 - 160;
        w->view.y = big ? 56 : 168 - 90;
        for (int k = 0; k < 3; ++k) frame();
        const std::string path =
            (std::filesystem::temp_directory_path() / ("tower_" + name + ".png")).string();
        EXPECT_TRUE(eng::gfx::save_screenshot(path));
        if (const char* dir = std::getenv("TOWER_ROOM_SHOTS")) {
            std::filesystem::copy_file(path, std::filesystem::path(dir) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        eng::Image shot;
        EXPECT_TRUE(eng::read_png(path, shot));
        return shot;
    }
    // A screen pixel of a room point (the world is drawn twice its size).
    static int at(const eng::Image& shot, double x, double y, bool big = false) {
        return eng::px_colour(
            shot.get(int((x - (big ? 128 : 312 - 160)) * 2), int((y - (big ? 56 : 168 - 90)) * 2)));
    }
    game::control_Dungeon* dungeon = nullptr;
};

TEST_F(RoomScreenshot, NormalAndBigRoomsOfTwoFloorTypes) {
    const eng::Image alpha = shoot(1, game::rm::room_Normal, 16, "room_normal_alpha");
    const eng::Image pi = shoot(7, game::rm::room_Bigger, 200, "room_big_pi");
    shoot(11, game::rm::room_Normal, 37, "room_normal_sigma");
    shoot(3, game::rm::room_Bigger, 176, "room_big_delta");
    // The floor, the wall ring and the ceiling beyond it are painted and tell apart.
    const int floor_a = at(alpha, 318, 162), wall_a = at(alpha, 210, 100), ceiling_a = at(alpha, 157, 80);
    EXPECT_NE(floor_a, 0);
    EXPECT_NE(floor_a, wall_a);
    EXPECT_NE(wall_a, ceiling_a);
    // Two floor types look different.
    EXPECT_NE(at(pi, 318, 162, true), floor_a);
}

// The two tile sheets side by side at twice their size, one row per floor type, when asked for
// (TOWER_ROOM_SHOTS=folder).
TEST(RoomArt, TileSheetsOnRequest) {
    const char* dir = std::getenv("TOWER_ROOM_SHOTS");
    if (!dir) GTEST_SKIP();
    const eng::Image floor = game::paint_room_frame(game::spr::sprFloorTiles, 0);
    const eng::Image walls = game::paint_room_frame(game::spr::sprWallTiles, 0);
    eng::Image sheet((floor.w + 8 + walls.w) * 2, floor.h * 2, eng::rgba(0, 0, 0));
    for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x) {
            const int sx = x / 2, sy = y / 2;
            if (sx < floor.w)
                sheet.set(x, y, floor.get(sx, sy));
            else if (sx >= floor.w + 8)
                sheet.set(x, y, walls.get(sx - floor.w - 8, sy));
        }
    ASSERT_TRUE(eng::write_png((std::filesystem::path(dir) / "room_tile_sheets.png").string(), sheet));
}

}  // namespace
