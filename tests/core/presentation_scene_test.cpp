// A test scene of the core presentation drawn headless into a screenshot: walking entities pushing each
// other by a wall, a thrown ball with its shadow, smoke, sparks, gibs, debris and blood settling into the
// floor, a floating text, a title banner and an unlock toast.
#include <gtest/gtest.h>

#include <string>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Laser_Particle.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/helpers.hpp"
#include "core/notices.hpp"
#include "core/objEntity.hpp"
#include "core/objFloorDetail.hpp"
#include "core/objGuts.hpp"
#include "core/objProjectile.hpp"
#include "core/objUnlock.hpp"
#include "core/presentation_sprites.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "engine/art/art.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "presentation_fixture.hpp"

namespace {

using namespace prestest;
using eng::art::Family;
using eng::art::Ramp;

constexpr int kSlime = 9810, kBall = 9811, kBlock = 9812, kSplat = 9813;

struct Slime : game::objEntity {
    static constexpr eng::ObjIndex kIndex = 1192;
    static constexpr const char* kName = "test_Slime";
    Slime() { sprite_index = kSlime; }
};

void paint_scene_sprites() {
    auto def = [](const char* name, int index, int size, int frames, Family f, Ramp m, int variant) {
        eng::art::SpriteDef d;
        d.name = name;
        d.index = index;
        d.w = d.h = size;
        d.frames = frames;
        d.xorig = size / 2.0;
        d.yorig = size - 2;
        d.recipe.family = f;
        d.recipe.main = m;
        d.recipe.variant = variant;
        return d;
    };
    eng::art::SpriteDef block = def("scene_block", kBlock, 16, 1, Family::Prop, Ramp::Stone, 9);
    block.xorig = block.yorig = 0;
    eng::art::add_sprites({def("scene_slime", kSlime, 16, 4, Family::Blob, Ramp::Green, 0),
                           def("scene_ball", kBall, 10, 1, Family::Projectile, Ramp::Lime, 0), block,
                           def("scene_splat", kSplat, 16, 3, Family::Effect, Ramp::Red, 3)});
}

class PresentationScene : public PresentationWorld {
protected:
    void SetUp() override {
        reg.add<Slime, game::objEntity>();
        PresentationWorld::SetUp();
        eng::gfx::install(*w);
        eng::gfx::set_raster(true);
        game::add_presentation_sprites();
        paint_scene_sprites();
    }
    void TearDown() override {
        eng::gfx::set_raster(false);
        PresentationWorld::TearDown();
    }
};

int brightness(uint32_t px) {
    return eng::px_r(px) + eng::px_g(px) + eng::px_b(px);
}

TEST_F(PresentationScene, EverythingIsDrawnWhereItStands) {
    add_room(1, "room_Scene", 320, 180, eng::make_colour_rgb(58, 52, 70));
    w->room_goto(1);
    w->settle();
    w->view = eng::View{0, 0, 320, 180, true};
    for (int x = 0; x < 320; x += 16) make<Wall>(x, 164, kBlock);

    // Three slimes huddled together, pushed apart by their touches.
    Slime* slimes[3];
    for (int i = 0; i < 3; ++i) slimes[i] = eng::instance_create<Slime>(124 + i * 6, 120 + i * 4);
    auto* ball = eng::instance_create<game::objProjectile>(230, 60);
    ball->sprite_index = kBall;
    ball->z = 30;
    ball->vz = -0.6;
    ball->shadow_size = 6;
    ball->weight = 0.02;
    ball->y -= 30;  // drawn 30 above its ground point (230, 90)

    for (int i = 0; i < 6; ++i) {
        auto* gib = eng::instance_create<game::objGuts>(90, 140);
        game::set_speed(*gib, 1.5 + i * 0.3, i * 60.0);
    }
    for (int i = 0; i < 5; ++i) eng::instance_create<game::objFloorDetail>(180, 140);
    for (int i = 0; i < 4; ++i) {
        auto* blood = eng::instance_create<game::fx_Sprite_Persistent>(40 + i * 14, 130 + i * 5);
        blood->sprite_index = kSplat;
        blood->image_blend = eng::make_colour_rgb(172, 50, 50);
    }
    game::floating_text(150, 80, "+5 GOLD", eng::make_colour_rgb(255, 220, 40), 1);
    game::create_map_text(320, -10, "The tower's gate", "Floor 1");
    auto* toast = eng::instance_create<game::objUnlock>(0, 0);
    toast->spr = kSlime;
    toast->text = "Boss rush unlocked!";

    frame(54);
    // Short-lived ones, made late so that they are still seen: smoke, sparks and a hit splash.
    auto* doer = eng::instance_create<Doer>(0, 100);
    game::fx_smoke_cloud(*doer, 60, 70);
    for (int i = 0; i < 8; ++i) {
        auto* spark = eng::instance_create<game::fx_Laser_Particle>(270, 120);
        spark->image_xscale = spark->image_yscale = 1.5;
        spark->image_speed = 0.25;
    }
    game::create_effect(*doer, 200, 40, game::spr::sprFxHit, 0.4)->image_blend =
        eng::make_colour_rgb(255, 90, 60);
    frame(6);

    const std::string path = ::testing::TempDir() + "/presentation_scene.png";
    EXPECT_TRUE(eng::gfx::save_screenshot(path)) << path;

    const eng::Image& world = eng::gfx::world_picture();
    const eng::Image& gui = eng::gfx::state().gui;
    // Settled blood and debris are in the floor layer, not objects.
    auto* layer = eng::instance_find<game::control_floorDetails>(0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(eng::instance_number<game::fx_Sprite_Persistent>(), 0);
    // The slimes were pushed apart and stand lower ones over higher ones.
    EXPECT_GT(slimes[2]->x - slimes[0]->x, 12);
    EXPECT_LT(slimes[2]->depth, slimes[0]->depth);
    for (Slime* s : slimes) EXPECT_GT(brightness(world.get(int(s->x), int(s->y) - 4)), 0);
    // The ball's shadow darkens the floor at its ground point; the ball itself is drawn above it.
    ASSERT_TRUE(ball->alive());
    const uint32_t floor = eng::rgba_of(eng::make_colour_rgb(58, 52, 70));
    EXPECT_LT(brightness(world.get(int(ball->x), int(ball->y + ball->z))), brightness(floor));
    EXPECT_GT(brightness(world.get(int(ball->x), int(ball->y) - 4)), brightness(floor));
    // The banner's title stands in white near the top of the interface layer.
    int white = 0;
    for (int y = 15; y < 45; ++y)
        for (int x = 200; x < 440; ++x)
            white += eng::px_a(gui.get(x, y)) > 0 && brightness(gui.get(x, y)) == 765;
    EXPECT_GT(white, 50);
    // The floating text is drawn in its colour around where it rose to.
    int gold = 0;
    for (int y = 55; y < 85; ++y)
        for (int x = 120; x < 180; ++x) {
            uint32_t p = world.get(x, y);
            gold += eng::px_r(p) == 255 && eng::px_g(p) == 220;
        }
    EXPECT_GT(gold, 20);
}

}  // namespace
