// A headless picture of a normal room holding every kind of furniture, built by the layout builder from a
// layout of our own: props, blocks, spikes, the spike block, floor spikes (one raised), switch blocks, the
// laser turret with its beam, the four skull flames, belts, warp pads, the melody blocks and the bomb
// flowers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "rooms/do_room_layout.hpp"
#include "rooms/obj_Bloqueador_Laser.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"
#include "rooms_fixture.hpp"

namespace {

using game::global;
namespace obj = game::obj;

const game::RoomLayout kFurnitureRoom[] = {
    {"pr_Sala_1",
     1,
     true,
     {1, 1, 1, 1, 11, 35},
     5,
     {"uv4vu0lmlmk", "789a0o0qr00", "2E2n0n0st00", "ABCD0KL0MN0", "FGHIJ0y0y00"}},
};

class RoomFurniture : public roomstest::RoomsWorld {
protected:
    void SetUp() override {
        RoomsWorld::SetUp();
        game::register_room_sprites();
        eng::gfx::install(*w);
        eng::gfx::set_raster(true);
    }
    void TearDown() override {
        eng::gfx::set_raster(false);
        RoomsWorld::TearDown();
    }
    static int at(const eng::Image& shot, double x, double y) {
        return eng::px_colour(shot.get(int((x - 152) * 2), int((y - 78) * 2)));
    }
};

TEST_F(RoomFurniture, EveryKindInOneRoom) {
    game::control_Dungeon* dungeon = make_dungeon();
    make_player(-100, -100)->visible = false;
    global.Mapa_Tipo = 2;
    global.DEBUG_MODE = 1;
    global.DEBUG_MAP = 9999;  // no such layout: the room is built empty, and ours goes in
    w->room_goto(game::rm::room_Normal);
    w->settle();
    dungeon->Dungeon_Visitado[int(global.Posicion_i)][int(global.Posicion_j)] = 0;
    static const game::LayoutLibrary lib(kFurnitureRoom);
    game::do_room_layout(1, lib);
    auto* laser = eng::as<game::obj_Bloqueador_Laser>(eng::instance_find(obj::obj_Bloqueador_Laser, 0));
    ASSERT_NE(laser, nullptr);
    laser->Direccion = 270;  // down the empty column to the wall
    auto* raised = eng::as<game::obj_Pinchos_Suelo>(eng::instance_find(obj::obj_Pinchos_Suelo, 0));
    ASSERT_NE(raised, nullptr);
    raised->Abierto = 1;
    raised->Damage = 1;
    raised->image_index = 0;
    w->view.x = 312 - 160;
    w->view.y = 168 - 90;
    for (int k = 0; k < 3; ++k) frame();
    const std::string path = (std::filesystem::temp_directory_path() / "tower_room_furniture.png").string();
    ASSERT_TRUE(eng::gfx::save_screenshot(path));
    eng::Image shot;
    ASSERT_TRUE(eng::read_png(path, shot));
    // The beam runs down the turret's column: redder there than in the empty column beside it.
    const int beam = at(shot, 432, 200), beside = at(shot, 408, 200);
    EXPECT_GT(beam & 0xFF, beside & 0xFF);
    // The rocks and the red switch block are painted over the floor.
    EXPECT_NE(at(shot, 192, 118), at(shot, 312, 118));
    EXPECT_NE(at(shot, 336, 120), at(shot, 312, 120));
}

}  // namespace
