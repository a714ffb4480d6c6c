// The built-in motion's bounce off solids, simple and precise, and the Outside View 0 event.
#include <gtest/gtest.h>

#include <cmath>

#include "world_fixture.hpp"

using namespace enginetest;

namespace {

// Notes when it leaves view 0.
struct Watcher : Base {
    static constexpr eng::ObjIndex kIndex = 9;
    static constexpr const char* kName = "Watcher";
    void outsideView0() override { note(tag + ":outside"); }
};

class Bounce : public EngineTest {
protected:
    void SetUp() override {
        eng::log_set_quiet(true);
        add_test_sprites();
        trace().clear();
        reg.add<Base>();
        reg.add<Plain, Base>();
        reg.add<Watcher, Base>();
        ASSERT_TRUE(reg.finalize());
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        eng::RoomDef d;
        d.index = 0;
        d.name = "room0";
        d.width = 640;
        d.height = 480;
        w->add_room(d);
        w->start(0);
    }
    // A solid 16 x 16 box stretched over [x0, x1) x [y0, y1).
    Plain* wall(double x0, double y0, double x1, double y1) {
        Plain* p = make<Plain>(x0, y0, "wall");
        p->image_xscale = (x1 - x0) / 16;
        p->image_yscale = (y1 - y0) / 16;
        p->solid = true;
        return p;
    }
    // A 16 x 16 mover at (x, y) with the motion (h, v), bounced once.
    std::pair<double, double> bounce(double x, double y, double h, double v, bool precise) {
        Plain* m = make<Plain>(x, y, "m");
        m->hspeed = h;
        m->vspeed = v;
        m->move_bounce_solid(precise);
        std::pair<double, double> out{m->hspeed, m->vspeed};
        eng::instance_destroy(m);
        return out;
    }
};

// The room: a wall from x = 200 on, a floor from y = 200 on, and a block leaning at 45 degrees made of
// steps far from both.
TEST_F(Bounce, BothFormsTurnWhatRunsIntoTheSurface) {
    wall(200, 0, 300, 300);
    wall(0, 200, 300, 300);
    const struct {
        const char* what;
        double x, y, h, v;
        double sh, sv;  // simple
        double ph, pv;  // precise
    } cases[] = {
        {"free: unchanged", 100, 100, 1.5, -0.5, 1.5, -0.5, 1.5, -0.5},
        {"the wall", 183.5, 100, 0.9, 0.9, -0.9, 0.9, -0.9, 0.9},
        {"the wall, slow and steep", 183.8, 100, 0.3, -1.2, -0.3, -1.2, -0.3, -1.2},
        {"the floor", 100, 183.5, -0.9, 0.9, -0.9, -0.9, -0.9, -0.9},
        {"straight at the wall", 183.5, 100, 2, 0, -2, 0, -2, 0},
        {"the corner, both turn", 183.5, 183.5, 0.9, 0.9, -0.9, -0.9, -0.9, -0.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto [sh, sv] = bounce(c.x, c.y, c.h, c.v, false);
        EXPECT_NEAR(sh, c.sh, 1e-9);
        EXPECT_NEAR(sv, c.sv, 1e-9);
        auto [ph, pv] = bounce(c.x, c.y, c.h, c.v, true);
        EXPECT_NEAR(ph, c.ph, 1e-9);
        EXPECT_NEAR(pv, c.pv, 1e-9);
    }
}

// Where the two differ: only the diagonal step is blocked (the mover passes a corner of a block), or the
// surface slants. The simple form turns both components; the precise one mirrors on the slant.
TEST_F(Bounce, APassedCornerTurnsBothSimplyAndGlancesPrecisely) {
    wall(200, 200, 216, 216);
    auto [sh, sv] = bounce(183.5, 183.5, 1, 1, false);
    EXPECT_EQ(sh, -1);
    EXPECT_EQ(sv, -1);
    // Heading at the corner itself: straight back either way.
    auto [ph, pv] = bounce(183.5, 183.5, 1, 1, true);
    EXPECT_NEAR(ph, -1, 1e-9);
    EXPECT_NEAR(pv, -1, 1e-9);
    // Grazing it: mirrored on the corner's diagonal, (2, 0.5) comes back as (-0.5, -2).
    auto [gh, gv] = bounce(183.8, 183.9, 2, 0.5, true);
    EXPECT_NEAR(gh, -0.5, 1e-9);
    EXPECT_NEAR(gv, -2, 1e-9);
    // A slope: a precise shape of a solid staircase at 45 degrees bounces a falling mover sideways.
    eng::SpriteInfo slope;
    slope.index = 6;
    slope.name = "sprSlope";
    slope.precise = true;
    slope.masks.assign(1, std::vector<uint8_t>(256, 0));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (x + y >= 15) slope.masks[0][size_t(y * 16 + x)] = 1;
    eng::sprites().add(slope);
    Plain* s = make<Plain>(400, 300, "slope");
    s->sprite_index = 6;
    s->image_xscale = s->image_yscale = 4;  // a 64-pixel slope falling to the left
    s->solid = true;
    auto [fh, fv] = bounce(420, 311, 0, 2, true);
    EXPECT_LT(fh, -1) << "down a slope falling to the left, it goes left";
    EXPECT_NEAR(std::hypot(fh, fv), 2, 1e-9);
}

// Outside View 0 fires once when the box leaves the view, and again only after it came back in.
TEST_F(Bounce, OutsideViewZeroFiresOnLeavingOnly) {
    w->view = eng::View{0, 0, 320, 180, true};
    Watcher* a = make<Watcher>(100, 100, "a");
    frame();
    EXPECT_TRUE(trace().empty());
    a->x = 318;  // still overlapping the view's edge
    frame();
    EXPECT_TRUE(trace().empty());
    a->x = 320;
    frame();
    frame();
    EXPECT_EQ(trace(), (std::vector<std::string>{"a:outside"}));
    a->x = 100;
    frame();
    a->y = -16;
    frame();
    EXPECT_EQ(trace(), (std::vector<std::string>{"a:outside", "a:outside"}));
    // Still outside as the view moves: nothing; back inside, then the view moving away: it fires again.
    w->view.x = 200;
    a->y = 100;
    frame();
    EXPECT_EQ(trace().size(), 2u);
    a->x = 300;
    frame();
    w->view.x = 400;
    frame();
    EXPECT_EQ(trace().size(), 3u);
}

}  // namespace
