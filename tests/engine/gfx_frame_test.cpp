// The presentation frame with a world: the test scene drawn headless to a PNG, input injected by script,
// tile layers with the room and the snapshot, particles, and the world's picture as a surface.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/demo/test_scene.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/gfx/tiles.hpp"

namespace {

using namespace eng;

struct Scene {
    Registry reg;
    std::unique_ptr<World> w;
    RawInput raw;
    InputScript script;
    Scene() {
        demo::register_scene_types(reg);
        w = std::make_unique<World>(reg);
        set_current_world(w.get());
        gfx::install(*w);
        audio::install(*w);
        gfx::set_raster(true);
        w->start(demo::install_scene(*w));
    }
    ~Scene() {
        audio::reset();
        gfx::set_raster(false);
        set_current_world(nullptr);
    }
    void run(int n) {
        for (int k = 0; k < n; ++k) {
            script.apply(w->frame_count(), raw);
            input().begin_frame(raw);
            w->frame();
        }
    }
};

TEST(GfxFrame, TestSceneRendersHeadlessToAPngWithItsPixels) {
    Scene s;
    s.run(30);
    const std::string path = "gfx_test_scene.png";
    ASSERT_TRUE(gfx::save_screenshot(path));
    Image img;
    std::string why;
    ASSERT_TRUE(read_png(path, img, &why)) << why;
    ASSERT_EQ(img.w, 640);
    ASSERT_EQ(img.h, 360);
    // The flat swatch of the interface layer.
    uint32_t sw = img.get(demo::kSwatchX + 5, demo::kSwatchY + 5);
    EXPECT_EQ(px_colour(sw), demo::kSwatchColour);
    EXPECT_EQ(px_a(sw), 255);
    // The gradient swatch runs from red along its top edge to blue along its bottom edge.
    uint32_t top = img.get(60, 300), bottom = img.get(60, 323);
    EXPECT_GT(px_r(top), 200);
    EXPECT_LT(px_b(top), 40);
    EXPECT_GT(px_b(bottom), 200);
    EXPECT_LT(px_r(bottom), 40);
    // The title is drawn in the bold font: yellow ink around the top centre.
    int yellow = 0;
    for (int y = 8; y < 30; ++y)
        for (int x = 220; x < 420; ++x) {
            uint32_t p = img.get(x, y);
            yellow += px_r(p) > 200 && px_g(p) > 180 && px_b(p) < 140;
        }
    EXPECT_GT(yellow, 100);
    // The world is scaled by whole pixels: room pixels are 2 x 2 blocks on the 640 x 360 frame.
    for (int y = 200; y < 220; y += 2)
        for (int x = 400; x < 420; x += 2) EXPECT_EQ(img.get(x, y), img.get(x + 1, y + 1));
    // The scene's sounds play on the timed null mixer.
    EXPECT_TRUE(audio_is_playing(audio::sound_find("BGM_scene")));
    std::remove(path.c_str());
}

TEST(GfxFrame, ScriptedPointerAndKeysDriveTheScene) {
    Scene s;
    ASSERT_TRUE(s.script.load_text("5 pointer 0 tap 320 180\n8 key_tap 32\n"));
    int slimes = instance_number(2);
    s.run(12);
    ASSERT_EQ(instance_number(2), slimes + 1);
    Instance* newest = world().nth(2, slimes);
    ASSERT_NE(newest, nullptr);
    EXPECT_DOUBLE_EQ(newest->x, 160);  // the middle of the interface is the middle of the view
    EXPECT_DOUBLE_EQ(newest->y, 90);
    // Space stopped the walkers.
    bool any_moving = false;
    with(1, [&](Instance& i) { any_moving |= i.y >= 40 && std::fabs(double(i.hspeed)) > 0; });
    EXPECT_FALSE(any_moving);
}

TEST(GfxFrame, TileLayersLiveWithTheRoomAndTheSnapshot) {
    Registry reg;
    reg.finalize();
    World w(reg);
    set_current_world(&w);
    gfx::install(w);
    for (int r = 0; r < 2; ++r) {
        RoomDef d;
        d.index = r;
        d.name = "room_tiles_" + std::to_string(r);
        w.add_room(d);
    }
    w.start(0);
    SpriteInfo sheet;
    sheet.index = 8801;
    sheet.name = "test_sheet";
    sheet.width = 48;
    sheet.height = 24;
    sprites().add(sheet);
    EXPECT_GT(tile_add(8801, 24, 0, 24, 24, 100, 50, 1000), 0);
    tile_add(8801, 0, 0, 24, 24, 124, 50, 1000, -1, 1);
    tile_add(8801, 0, 0, 24, 24, 100, 74, 200);
    EXPECT_EQ(tile_layer_tiles(1000).size(), 2u);
    tile_layers_set_blend_all(c_black);
    auto snap = w.snapshot();
    w.room_goto(1);
    w.frame();
    EXPECT_FALSE(tile_layer_exists(1000));  // discarded with the room
    std::string why;
    ASSERT_TRUE(w.restore(snap, &why)) << why;
    ASSERT_TRUE(tile_layer_exists(1000));
    auto t = tile_layer_tiles(1000);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].xscale, -1);
    EXPECT_EQ(t[0].left, 24);
    EXPECT_TRUE(tile_layer_exists(200));
    set_current_world(nullptr);
}

TEST(GfxFrame, ParticleStreamsReachASteadyCountAndDieWithTheirSystem) {
    Registry reg;
    reg.finalize();
    World w(reg);
    set_current_world(&w);
    gfx::install(w);
    RoomDef d;
    d.index = 0;
    d.name = "room_particles";
    w.add_room(d);
    w.start(0);
    int ps = part_system_create();
    int pt = part_type_create();
    part_type_life(pt, 60, 60);
    part_type_size(pt, 0.25, 0.25, -0.01, 0);
    int em = part_emitter_create(ps);
    part_emitter_region(ps, em, 0, 320, 0, 20, ps_shape_rectangle, ps_distr_gaussian);
    part_emitter_stream(ps, em, pt, 3);
    for (int k = 0; k < 100; ++k) w.frame();
    // three a frame, each living 60 updates
    EXPECT_EQ(part_particles_count(ps), 3 * 59);
    part_emitter_burst(ps, em, pt, 40);
    EXPECT_EQ(part_particles_count(ps), 3 * 59 + 40);
    part_system_destroy(ps);
    EXPECT_FALSE(part_system_exists(ps));
    EXPECT_EQ(part_particles_count(ps), 0);
    w.frame();  // its drawing layer went with it
    set_current_world(nullptr);
}

TEST(GfxFrame, TheWorldPictureCanBeTakenOffTheScreenAndCaptured) {
    Scene s;
    s.run(2);
    const Image before = gfx::frame();
    application_surface_draw_enable(false);
    s.run(1);
    // Only the interface layer shows: the world's floor is gone from a spot the interface leaves clear.
    EXPECT_EQ(px_colour(gfx::frame().get(400, 250)), 0);
    EXPECT_NE(px_colour(before.get(400, 250)), 0);
    int copy = surface_create(window_get_width(), window_get_height());
    surface_copy(copy, 0, 0, application_surface());
    EXPECT_EQ(surface_getpixel(copy, 200, 125), px_colour(gfx::world_picture().get(200, 125)));
    EXPECT_NE(surface_getpixel(copy, 200, 125), 0);
    application_surface_draw_enable(true);
    surface_free(copy);
}

}  // namespace
