// The player's walking: acceleration, caps, friction and ice, walls, flying and hover boots, bumpers.
#include <cmath>

#include "player_fixture.hpp"

namespace playertest {
namespace {

using game::obj_Jugador;

// Checks the player's walking by holding scripted keys, advancing frames and comparing the
// velocity or position with worked numbers. Each test starts a run first; the table-driven ones
// also call renew() for each case before setting that case's state on the player, so a case does
// not inherit the speed of the one before. Obstacle tests put the player at x 100 and a box just
// to its right, then judge by how far it got.
class PlayerMovement : public PlayerWorld {
protected:
    // Runs frames with the key held, answering the velocity after each.
    std::vector<double> speeds(int key, int n, bool horizontal) {
        std::vector<double> out;
        hold(key);
        for (int k = 0; k < n; ++k) {
            frame();
            out.push_back(horizontal ? p->Velocidad_H : p->Velocidad_V);
        }
        // No frame runs after the release, so the player still carries its last velocity when this
        // returns.
        hold(key, false);
        return out;
    }
};

TEST_F(PlayerMovement, AccelerationReachesTheCapPerAxis) {
    struct Case {
        const char* what;
        int key;
        bool horizontal;
        double pet;
        // One entry per frame, and its length sets how many frames run. Vertically 0.5 is added
        // each frame, and the third step is cut from 1.5 to the cap of 1.35.
        std::vector<double> expect;
    } cases[] = {
        {"right", 'D', true, -1, {0.75, 1.35, 1.35}}, {"right with pet 77", 'D', true, 77, {1.35, 1.35}},
        {"left", 'A', true, -1, {-0.75, -1.35}},      {"down", 'S', false, -1, {0.5, 1.0, 1.35}},
        {"up", 'W', false, -1, {-0.5, -1.0, -1.35}},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both pet globals must be set before renew() and the measured frames, since pet 77 is
        // expected to be at the cap on the very first frame.
        game::global.Jugador_Pet = c.pet;
        game::global.Pets_Desbloqueados = pet_levels(int(c.pet), 5);
        renew();
        std::vector<double> got = speeds(c.key, int(c.expect.size()), c.horizontal);
        for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.expect[k], 1e-9) << "frame " << k;
    }
}

TEST_F(PlayerMovement, ReleasedKeysGlideOutThenSettle) {
    start_run();
    hold('D');
    frames(3);
    hold('D', false);
    std::vector<double> moved;
    for (int k = 0; k < 6; ++k) {
        double x0 = p->x;
        frame();
        moved.push_back(p->x - x0);
    }
    // A frame moves by the old velocity and then halves it, so the first frame after the release
    // still covers 1.35. The fifth would cover 0.084375, but so small a speed is set to exactly 0.
    const double expect[] = {1.35, 0.675, 0.3375, 0.16875, 0, 0};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(moved[size_t(k)], expect[k], 1e-9) << k;
    EXPECT_EQ(p->Velocidad_H, 0);
    EXPECT_EQ(p->sprite_index, int(p->spr_Parado_Derecha));
}

TEST_F(PlayerMovement, ExplorersBeltRaisesTheCapOnlyWithoutEnemies) {
    start_run({0, 96});
    p->refresh_item_cache();
    hold('D');
    frames(4);
    // The cap is 1.35 * 1.5 = 2.025.
    EXPECT_NEAR(p->Velocidad_H, 2.025, 1e-9);
    // The key stays held, so the drop to 1.35 within one frame comes from the lowered cap and not
    // from friction.
    box<TestEnemy>(600, 300);
    frame();
    EXPECT_NEAR(p->Velocidad_H, 1.35, 1e-9);
}

TEST_F(PlayerMovement, AWallStopsTheAxisBeforeItIsReached) {
    start_run();
    p->x = 100;
    p->y = 100;
    box<game::obj_Block>(112, 90);  // the wall's left edge at x 112; the player's box right edge at x + 4
    hold('D');
    frames(30);
    // Never inside the wall, and at rest up to one acceleration step short of it.
    EXPECT_LE(p->bbox().right, 112);
    // One frame covers at most 1.35, so a move refused for touching the wall leaves a smaller gap
    // than that; the extra 0.01 is tolerance.
    EXPECT_GT(p->bbox().right, 112 - 1.36);
    // D is still held here, so the player pushes into the wall while walking down.
    hold('S');
    double y0 = p->y;
    frames(5);
    EXPECT_GT(p->y, y0) << "the other axis still moves along the wall";
}

TEST_F(PlayerMovement, IceKeepsTheSlideUnlessSkatesOrFlying) {
    struct Case {
        const char* what;
        std::vector<double> items;
        double flying;
        double factor;
    } cases[] = {
        {"ice", {0}, 0, 0.98},
        {"ice skates", {0, 69}, 0, 0.5},
        {"flying", {0}, 1, 0.5},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew(c.items);
        p->refresh_item_cache();
        p->Flying = c.flying;
        game::obj_Hielo* ice = box<game::obj_Hielo>(p->x - 8, p->y - 8);
        // With no key held and a starting speed of 1, the velocity after one frame is the friction
        // factor itself.
        p->Velocidad_H = 1.0;
        frame();
        EXPECT_NEAR(p->Velocidad_H, c.factor, 1e-9);
        eng::instance_destroy(ice);
    }
}

TEST_F(PlayerMovement, FlyingPassesObstaclesButNotWallsAndRestoresThem) {
    struct Case {
        const char* what;
        bool wall;
        double flying, hover;
        bool passes;
    } cases[] = {
        {"block, flying", false, 1, 0, true},
        {"block, walking", false, 0, 0, false},
        {"wall, flying", true, 1, 0, false},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew();
        p->x = 100;
        p->y = 100;
        p->Flying = c.flying;
        // The casts give both branches of the conditional the same pointer type.
        eng::Instance* o = c.wall ? static_cast<eng::Instance*>(box<game::obj_Block>(112, 90))
                                  : static_cast<eng::Instance*>(box<game::obj_Bloqueador>(112, 90));
        hold('D');
        frames(30);
        hold('D', false);
        // A blocked player stays at x 108 or less, as its right edge is x + 4 and the obstacle
        // starts at 112. A free one covers nearly 40 in 30 frames, so 120 separates the two
        // clearly.
        EXPECT_EQ(p->x > 120, c.passes);
        EXPECT_TRUE(o->solid) << "the obstacle keeps its own solidity";
        eng::instance_destroy(o);
    }
}

TEST_F(PlayerMovement, PitsStopWalkersButNotHoverBootsAndWaterStopsBoth) {
    struct Case {
        const char* what;
        bool pit;
        double hover;
        bool passes;
    } cases[] = {
        {"pit", true, 0, false},
        {"pit, hover boots", true, 1, true},
        {"water, hover boots", false, 1, false},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew();
        p->x = 100;
        p->y = 100;
        p->Bonus_HoverBoots = c.hover;
        eng::Instance* o = c.pit ? static_cast<eng::Instance*>(box<game::obj_Void>(112, 90))
                                 : static_cast<eng::Instance*>(box<game::obj_Agua>(112, 90));
        hold('D');
        frames(30);
        hold('D', false);
        EXPECT_EQ(p->x > 120, c.passes);
        // Removed so that the next case meets only its own obstacle at this spot.
        eng::instance_destroy(o);
    }
}

TEST_F(PlayerMovement, ABumperMirrorsTheVelocityAtTheSameSpeed) {
    start_run();
    p->x = 100;
    p->y = 100;
    box<game::obj_Rebotador>(108, 90);
    p->Velocidad_H = 1.35;
    frame();
    // No key is held, so the mirrored -1.35 is halved to -0.675 within the same frame.
    EXPECT_NEAR(p->Velocidad_H, -1.35 * 0.5, 1e-9) << "turned around, then the free axis's friction";
}

TEST_F(PlayerMovement, FireKeysTurnThePlayerLastHeldWinsAndAndroidIgnoresKeys) {
    start_run();
    hold(eng::vk::right);
    hold(eng::vk::up);
    frame();
    EXPECT_EQ(p->image_Direction, 3);
    release_all();
    // Without this wait, a shot held back by the cooldown could pass for an ignored key.
    frames(20);  // the cooldown runs out
    eng::set_os_type_override(eng::OsType::Android);
    int before = shots();
    hold(eng::vk::left);
    hold('D');
    frames(3);
    EXPECT_EQ(p->image_Direction, 3);
    EXPECT_EQ(p->Velocidad_H, 0);
    EXPECT_EQ(shots(), before);
}

}  // namespace
}  // namespace playertest
