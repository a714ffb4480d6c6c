// The ambient layer and the lighting overlays: the darkness mask's rules and picture, the reseeding, the
// motes by quality, the colour wash, the overlays' rooms, and the casters that remove themselves.
#include "assets.hpp"
#include "core/control.hpp"
#include "core/control_Ambiental.hpp"
#include "core/obj_Block_Caster.hpp"
#include "core/obj_Light_Environment.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/particles.hpp"
#include "services_fixture.hpp"

namespace {

using namespace servtest;
namespace rm = game::rm;

// Fixture for the tests of the ambient layer and the overlays. The world w comes from the base,
// and the helpers put a fresh layer or a new item list into it, so a test has to clear away older
// layers itself when it runs several cases.
class Ambient : public ServicesWorld {
protected:
    // Two tests switch the raster on. Turning it off here rather than at their ends also covers a
    // test that leaves early on a failed ASSERT, so the setting can't reach the next one.
    void TearDown() override {
        eng::gfx::set_raster(false);
        ServicesWorld::TearDown();
    }
    game::control_Ambiental* layer() { return w->create<game::control_Ambiental>(0, 0); }
    // Replaces the whole list instead of adding to it, so one case's items don't carry over into
    // the next.
    void hold(std::vector<double> items) { held() = items; }
};

TEST_F(Ambient, TheDarknessFollowsTheShadowTheItemsAndThePet) {
    struct Case {
        const char* what;
        std::vector<double> items;
        bool pet;
        double shadow_distance;  // 0: no shadow enemy
        double Alpha;
        int frames;
        double low, high;  // Alpha2 after those frames
    };
    // Rows with low equal to high demand one exact value; the others accept a range because the
    // mask is still easing toward its target. The 47 and 48 px rows mark the edge of "near". Read
    // together, the later rows fix the precedence: the pet beats item 132, 132 beats 123, and 123
    // beats both the shadow and the room's Alpha.
    const std::vector<Case> cases = {
        {"nothing darkens", {0}, false, 0, 0, 30, 0, 0},
        {"47 px from a shadow: nearly black in 20 frames", {0}, false, 47, 0, 20, 0.985, 0.99},
        {"48 px is not near", {0}, false, 48, 0, 20, 0, 0},
        {"the Shadow Slime's room closes in", {0}, false, 0, 0.95, 60, 0.9, 0.95},
        {"Black lenses hold it shut", {0, 132}, false, 0, 0, 1, 0.95, 0.95},
        {"Black lenses win over Amplifire", {0, 123, 132}, false, 0, 0, 1, 0.95, 0.95},
        {"Amplifire holds it open", {0, 123}, false, 47, 0.95, 30, 0, 0},
        {"the pet wins over every item", {0, 132}, true, 47, 0.95, 30, 0, 0},
    };
    // Alpha2 builds up over frames and a leftover Shadow would darken the next row, so each row
    // starts without the layer, player and shadow of the row before.
    for (const Case& c : cases) {
        eng::with<game::control_Ambiental>([](auto& i) { eng::instance_destroy(i); });
        eng::with<Player>([](auto& i) { eng::instance_destroy(i); });
        eng::with<Shadow>([](auto& i) { eng::instance_destroy(i); });
        hold(c.items);
        auto* p = w->create<Player>(100, 90);
        p->Pet_Bonus_Boss_ShadowSlime = c.pet ? 1 : 0;
        // The shadow stands at the player's height, so the x offset is the whole distance: 47 puts
        // it at 147, 90.
        if (c.shadow_distance > 0) w->create<Shadow>(100 + c.shadow_distance, 90);
        auto* a = layer();
        a->Alpha = c.Alpha;
        frame(c.frames);
        EXPECT_GE(a->Alpha2, c.low - 1e-9) << c.what;
        EXPECT_LE(a->Alpha2, c.high + 1e-9) << c.what;
    }
    // Stepping away from the shadow lets the room fade back within about a second.
    eng::with<Shadow>([](auto& s) { s.x = 300; });
    frame(60);
    eng::with<game::control_Ambiental>([](auto& a) { EXPECT_LT(a.Alpha2, 0.05); });
}

TEST_F(Ambient, BlackLensesDrawTheMaskAroundTheLitWindow) {
    // A bright room with the player in the middle: everything but the window around the player goes dark.
    add_room(20, "room_Lit", 320, 180, eng::make_colour_rgb(200, 180, 160));
    // The room change has to be settled before the player and the layer are created, so that both
    // belong to the new room and not to the one being left.
    w->room_goto(20);
    w->settle();
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    hold({0, 132});
    w->create<Player>(160, 90);
    layer();
    frame(2);
    const std::string path = "ambient_darkness_item132.png";
    ASSERT_TRUE(eng::gfx::save_screenshot(path));
    const eng::Image& world = eng::gfx::world_picture();
    auto bright = [&](int x, int y) {
        uint32_t p = world.get(x, y);
        return eng::px_r(p) + eng::px_g(p) + eng::px_b(p);
    };
    // The three channels of the untouched background add up to 540. A 95 % black mask leaves about
    // 27 of that, which is under the 0.07 limit of 37.8, while the point 10 px from the centre
    // must keep more than 486.
    const int lit = 200 + 180 + 160;
    EXPECT_EQ(bright(160, 90), lit);  // the centre of the window stays as it is
    EXPECT_GT(bright(160 + 10, 90), lit * 0.9);
    for (auto [x, y] : {std::pair{5, 5}, {300, 170}, {160, 20}, {60, 90}, {260, 150}})
        EXPECT_LT(bright(x, y), lit * 0.07) << x << "," << y;  // 95 % black
    // 46 px along both axes is about 65 px from the centre in a straight line, so this point is
    // darker than one 46 px straight to the side would need to be.
    EXPECT_LT(bright(160 + 46, 90 + 46), lit * 0.1);           // the window's corner is dark too
    EXPECT_LT(bright(160 + 40, 90), bright(160 + 20, 90));     // darker toward the window's edge
}

TEST_F(Ambient, CreationReseedsWithTheRoomsSeedAndDiscardsOneDraw) {
    game::global.UNIQUE_MAP_SEED = 123456;
    cell(1, 4321.5);
    layer();
    // This is the first draw after the layer's creation. It must equal the second draw from a
    // generator seeded by hand with 123456 + 4321.5 = 127777.5; if creation discarded none or two,
    // the sequences would be out of step.
    const double next = eng::random(1);
    eng::random_set_seed(123456 + 4321.5);
    eng::random(1);
    EXPECT_EQ(next, eng::random(1));
}

TEST_F(Ambient, MotesOnlyAboveTheLowestQuality) {
    for (double quality : {0.0, 1.0, 2.0}) {
        eng::with<game::control_Ambiental>([](auto& i) { eng::instance_destroy(i); });
        game::global.Quality = quality;
        auto* a = layer();
        // The system's id is read straight after creation, and the 120 frames that follow give the
        // motes time to appear before they are counted.
        const int ps = a->ps;
        frame(120);
        if (quality == 0) {
            EXPECT_EQ(eng::part_particles_count(ps), 0);
            EXPECT_LT(a->alarm[2], 0);  // stopped for the rest of the room
        } else {
            EXPECT_GT(eng::part_particles_count(ps), 1) << quality;
            // The motes need quality 1 or more, but the surface exists at quality 2 alone, so
            // quality 1 must have particles without a surface.
            EXPECT_EQ(eng::surface_exists(a->surf), quality == 2) << quality;
        }
    }
    // The room's end takes the system and the surface with it.
    auto* a = eng::instance_find<game::control_Ambiental>(0);
    // Both ids are copied first because the layer goes with its room and a can't be read
    // afterwards. The loop's last pass ran at quality 2, so a system and a surface are both there
    // to be released.
    const int ps = a->ps, surf = a->surf;
    w->room_goto(rm::room_Normal);
    w->settle();
    EXPECT_FALSE(eng::part_system_exists(ps));
    EXPECT_FALSE(eng::surface_exists(surf));
}

TEST_F(Ambient, TheWashTurnsOnlyOnSigmaAndPortalAtTheBestQuality) {
    struct Case {
        double floor, quality, dir_after_5;
    };
    // The wash turns 2 per frame, hence 10 after 5 frames. Floors 11 and 12 stand still below
    // quality 2, and floor 5 stands still even at quality 2, so both conditions are needed.
    for (const Case& c : {Case{11, 2, 10}, Case{12, 2, 10}, Case{11, 1, 0}, Case{12, 0, 0}, Case{5, 2, 0}}) {
        eng::with<game::control_Ambiental>([](auto& i) { eng::instance_destroy(i); });
        game::global.Mapa_Tipo = c.floor;
        game::global.Quality = c.quality;
        auto* a = layer();
        frame(5);
        EXPECT_EQ(a->dir, c.dir_after_5) << c.floor << " at " << c.quality;
    }
    auto* a = eng::instance_find<game::control_Ambiental>(0);
    // The layer left by the loop was created on floor 5. It turns once the globals change, which
    // shows that floor and quality are looked up while it runs and not just at creation. From 359
    // one step of 2 gives 361, which wraps to 1.
    game::global.Mapa_Tipo = 12;
    game::global.Quality = 2;
    a->dir = 359;
    frame();
    EXPECT_EQ(a->dir, 1);
}

TEST_F(Ambient, TheOverlaysFollowTheViewExceptInTheBigRoom) {
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    // All the rooms share one flat grey, so any difference between two pictures comes from an
    // overlay and not from the background.
    const int grey = eng::make_colour_rgb(150, 150, 150);
    add_room(rm::room_Normal, "room_Normal", 640, 360, grey);
    add_room(rm::room_Bigger, "room_Bigger", 640, 360, grey);
    add_room(rm::room_Arcade, "room_Arcade", 640, 360, grey);
    add_room(rm::room_GameOver, "room_GameOver", 640, 360, grey);
    add_room(rm::room_Jefe_Murkmaw, "room_Jefe_Murkmaw", 640, 360, grey);
    // Enters the room anew, places the view and draws one frame. The lambda returns its own copy
    // of the pixels, so an earlier picture stays comparable after the next call has drawn over the
    // world picture.
    auto picture = [&](int room, double vx, double vy) {
        w->room_goto(room);
        w->settle();
        w->create<game::control>(0, 0);
        w->view.x = vx;
        w->view.y = vy;
        frame();
        return eng::gfx::world_picture().px;
    };
    // An overlay that moves with the view looks the same from both view positions. In room_Bigger
    // it is fixed to the room, so moving the view shows another part of it.
    EXPECT_EQ(picture(rm::room_Normal, 0, 0), picture(rm::room_Normal, 200, 120));
    EXPECT_NE(picture(rm::room_Bigger, 0, 0), picture(rm::room_Bigger, 200, 120));
    for (uint32_t px : picture(rm::room_Arcade, 60, 60))
        ASSERT_EQ(px, eng::rgba(150, 150, 150));  // nothing drawn
    // The menus are darkened twice over, the arenas once, with their outside black.
    auto corner = [&](int room) {
        // Called for its drawing; the returned pixels are dropped and one pixel near the corner is
        // read instead. Red alone is enough because the background is grey.
        picture(room, 0, 0);
        return eng::px_r(eng::gfx::world_picture().get(2, 2));
    };
    EXPECT_LT(corner(rm::room_GameOver), corner(rm::room_Jefe_Murkmaw));
    EXPECT_LT(corner(rm::room_Jefe_Murkmaw), 150);
    // With the view at -40, -20, picture pixel 10, 5 shows room position -30, -15, which lies left
    // of and above the arena.
    picture(rm::room_Jefe_Murkmaw, -40, -20);
    EXPECT_EQ(eng::px_colour(eng::gfx::world_picture().get(10, 5)), 0);  // outside the arena
    EXPECT_EQ(eng::instance_number(game::obj::floorLighting), 1);        // made by the overlay
}

// No frame runs between the creation and the checks, so both objects must already be gone when
// create returns.
TEST_F(Ambient, TheCastersRemoveThemselves) {
    w->create<game::obj_Block_Caster>(0, 0);
    w->create<game::obj_Light_Environment>(0, 0);
    EXPECT_FALSE(eng::instance_exists(game::obj::obj_Block_Caster));
    EXPECT_FALSE(eng::instance_exists(game::obj::obj_Light_Environment));
}

}  // namespace
