// Headless pictures of built rooms: a normal and a big room of two floor types, with their shells, layouts
// and painted art.
#include <gtest/gtest.h>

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

}  // namespace
