// The ghost rival (id 65): its name from the nickname list, its stroll from marker to marker with the rests
// between, the engage distance measured between collision boxes, its speed while engaged, and its bursts.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "enemies/obj_EnemyPlayer.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemy_fixture.hpp"
#include "rooms/obj_Enemigo_Spawner.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;
using enemytest::TestPlayer;

constexpr double kGhost = 65;

class GhostRival : public EnemyWorld {
protected:
    obj_EnemyPlayer* ghost(double x = 200, double y = 160) {
        return eng::as<obj_EnemyPlayer>(enemy(kGhost, x, y));
    }
    // The shots made so far that this test has not seen yet.
    std::vector<obj_MageSkeleton_Fireball*> new_shots() {
        std::vector<obj_MageSkeleton_Fireball*> out;
        eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& b) {
            if (seen.insert(b.id).second) out.push_back(&b);
        });
        return out;
    }
    std::set<double> seen;
};

TEST_F(GhostRival, NamesComeFromTheShuffledNicknameList) {
    global.PLAYER_NAMES = {"ALPHA", "BRAVO", "CHARLIE", "DELTA"};
    std::set<std::string> names;
    for (int k = 0; k < 12; ++k) {
        obj_EnemyPlayer* g = ghost(100 + 10 * k, 100);
        ASSERT_NE(g, nullptr);
        // Its name is the first entry of the list as it left it, and the list keeps every name.
        EXPECT_EQ(g->name, global.PLAYER_NAMES.front());
        names.insert(g->name);
        std::multiset<std::string> now(global.PLAYER_NAMES.begin(), global.PLAYER_NAMES.end());
        EXPECT_EQ(now, (std::multiset<std::string>{"ALPHA", "BRAVO", "CHARLIE", "DELTA"}));
    }
    EXPECT_GE(names.size(), 2u);

    // An empty list gives an empty name, not a read past its end; the ghost lives and draws as any other.
    global.PLAYER_NAMES.clear();
    obj_EnemyPlayer* g = ghost(300, 100);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->name, "");
    frames(3);
    EXPECT_TRUE(g->alive());
    EXPECT_TRUE(global.PLAYER_NAMES.empty());
}

TEST_F(GhostRival, StrollsToMarkersAndRestsThere) {
    make_player(600, 340);  // far beyond the engage distance
    auto* a = w->create<obj_Enemigo_Spawner>(100, 100);
    auto* b = w->create<obj_Enemigo_Spawner>(300, 100);
    obj_EnemyPlayer* g = ghost(200, 200);
    ASSERT_NE(g, nullptr);
    EXPECT_GE(g->bullets, 6);
    EXPECT_LE(g->bullets, 10);
    std::set<double> rested_at;
    int rests = 0;
    for (int k = 0; k < 6000 && rested_at.size() < 2; ++k) {
        const double before_rest = g->alarm[obj_EnemyPlayer::kAlarmRest];
        const double bx = g->x, by = g->y;
        frame();
        const double rest = g->alarm[obj_EnemyPlayer::kAlarmRest];
        if (before_rest <= 0 && rest > 0) {
            // It came to a marker's middle and rests 60 to 260 frames.
            ++rests;
            EXPECT_GE(rest, 60);
            EXPECT_LT(rest, 260);
            const eng::Instance* m = eng::resolve(g->spawner);
            ASSERT_TRUE(m == a || m == b);
            EXPECT_LT(eng::point_distance(g->x, g->y, m->x + 12, m->y + 12), 1);
            rested_at.insert(m->id);
        } else if (before_rest > 1 && rest > 0) {
            // Resting: it stands.
            EXPECT_NEAR(g->x, bx, 0.5);
            EXPECT_NEAR(g->y, by, 0.5);
        }
        EXPECT_LT(g->alarm[obj_EnemyPlayer::kAlarmShot], 0) << "no shot while the target is far";
    }
    EXPECT_EQ(rested_at.size(), 2u) << "after " << rests << " rests";
}

// Whether the ghost engages is decided on the gap between the two collision boxes, not on the centres.
TEST_F(GhostRival, EngagesWithinSeventyTwoPixelsBetweenBoxes) {
    struct Case {
        double gap;
        bool engages;
    };
    for (Case c : {Case{40, true}, Case{71.5, true}, Case{72.5, false}, Case{90, false}}) {
        obj_EnemyPlayer* g = ghost(200, 160);
        TestPlayer* p = make_player(400, 160);
        frame();  // both boxes known; the ghost has no marker to stroll to
        const double gap_now = g->distance_to_instance(*p);
        p->x = p->x - (gap_now - c.gap);
        g->x = 200;
        g->alarm[obj_EnemyPlayer::kAlarmShot] = -1;
        ASSERT_NEAR(g->distance_to_instance(*p), c.gap, 1e-6);
        const double centre_gap = std::abs(p->x - g->x);
        frame();
        EXPECT_EQ(g->alarm[obj_EnemyPlayer::kAlarmShot] > 0, c.engages)
            << "gap " << c.gap << " (centres " << centre_gap << " apart)";
        EXPECT_EQ(g->x > 200, c.engages) << c.gap;
        w->destroy(g);
        w->destroy(p);
        frame();
    }
}

// Engaged, it walks at half speed while the shot timer is below 20 (the timer not running included).
TEST_F(GhostRival, HalfSpeedWhileTheShotTimerIsLow) {
    obj_EnemyPlayer* g = ghost(200, 160);
    make_player(250, 160);
    frame();  // revealed; the target is 50 pixels off
    g->alarm[obj_EnemyPlayer::kAlarmShot] = -1;
    const double v = g->Velocidad;
    std::vector<double> steps;
    for (int k = 0; k < 8; ++k) {
        const double before = g->x;
        frame();
        steps.push_back(g->x - before);
    }
    // Off (half), then 24 down to 20 (full), then 19 and 18 (half).
    const std::vector<double> expected = {v / 2, v, v, v, v, v, v / 2, v / 2};
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t k = 0; k < steps.size(); ++k) EXPECT_NEAR(steps[k], expected[k], 1e-9) << k;
    EXPECT_GE(g->Velocidad, 0.5);
    EXPECT_LT(g->Velocidad, 0.7);
}

// A burst is one shot every 25 frames along its facing, the muzzle side flipping each time; after the
// burst it rests 200 frames and then fires once wherever the target is.
TEST_F(GhostRival, BurstsAndTheLongRest) {
    obj_EnemyPlayer* g = ghost(200, 160);
    TestPlayer* p = make_player(240, 160);
    frame();
    g->bullets = 3;
    g->alarm[obj_EnemyPlayer::kAlarmShot] = -1;
    std::vector<int> shot_frames;
    std::vector<double> sides;
    bool left = false;
    for (int k = 1; k <= 300; ++k) {
        // The ghost keeps its place, so that the muzzle and the facing can be read off each shot.
        g->x = 200;
        g->y = 160;
        frame();
        for (obj_MageSkeleton_Fireball* b : new_shots()) {
            shot_frames.push_back(k);
            EXPECT_EQ(b->destroy_with_solid, 1);
            EXPECT_EQ(b->sprite_index, spr::sprBulletEnemy);
            EXPECT_DOUBLE_EQ(b->Direction, 0);  // facing right, toward the target
            EXPECT_DOUBLE_EQ(b->Fuerza, g->Fuerza);
            sides.push_back(b->xstart - 200);
            EXPECT_DOUBLE_EQ(b->ystart - 160, b->xstart - 200);
        }
        // The burst's last shot: the target leaves the range at once.
        if (shot_frames.size() == 3 && !left) {
            left = true;
            p->x = 600;
            p->y = 340;
            EXPECT_DOUBLE_EQ(g->alarm[obj_EnemyPlayer::kAlarmShot], 200);
            EXPECT_GE(g->bullets, 6);
            EXPECT_LE(g->bullets, 10);
        }
    }
    EXPECT_EQ(shot_frames, (std::vector<int>{26, 51, 76, 276}));
    EXPECT_EQ(sides, (std::vector<double>{-3, 3, -3, 3}));
}

}  // namespace
