// The charger template: walk, wind-up and dash with their timings, the walkers that never dash, the dash
// stopped by walls, the mini-boss's equal dash, and the Gray Slime's hazards every 150 frames.
#include "bosses/charger.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "boss_fixture.hpp"
#include "bosses/obj_Jefe_BlackSlime.hpp"
#include "bosses/spawn_boss.hpp"
#include "dungeon/transitions.hpp"
#include "enemies/objFallingRock.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace {

using namespace game;
using eng::eq;

class Charger : public bosstest::BossWorld {
protected:
    void SetUp() override {
        if (!eng::sprites().get(19100)) {
            eng::SpriteInfo s;
            s.index = 19100;
            s.name = "test_wall24";
            s.width = s.height = 24;
            s.bbox_right = s.bbox_bottom = 23;
            eng::sprites().add(s);
        }
        BossWorld::SetUp();
        start_run();
        // An arena without a layout: a long clear runway along the bottom of the room.
        go(rm::room_Jefe);
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        place_player(100, 300);
    }
    void place_player(double px, double py) {
        player->x = px;
        player->y = py;
    }
    ChargerBoss* charger(double id, double x = 560, double y = 300) {
        spawn_boss(x, y, id);
        return static_cast<ChargerBoss*>(bosses().back());
    }
    // Runs the spawn freeze out.
    void unfreeze(ChargerBoss& b) {
        while (b.alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE] > 0) frame();
    }
    // A plain block of the room furniture, 24 pixels square.
    void wall(double x, double y) {
        eng::Instance* b = eng::instance_create(x, y, obj::obj_Block);
        b->sprite_index = 19100;
    }
};

TEST_F(Charger, WalksWindsUpForSixtyFramesThenDashesAtThePlayer) {
    ChargerBoss* b = charger(1);
    unfreeze(*b);
    frame();
    EXPECT_EQ(b->image_speed, 0.2);
    EXPECT_NEAR(b->move_x, -1, 1e-9);  // toward the player straight to its left
    EXPECT_EQ(b->ground_acc, 0.1);
    b->charge_timer = 59.7;  // the fraction does not change the wind-up's length
    int wind_up = 0;
    while (eq(b->charging, 0) && wind_up < 200) {
        frame();
        if (eq(b->charging, 0)) {
            ++wind_up;
            EXPECT_EQ(b->image_speed, 0.5);
            EXPECT_EQ(b->move_x, 0);
            EXPECT_EQ(b->move_y, 0);
        }
    }
    EXPECT_EQ(wind_up, 60);  // timer 59.7 .. 0.7: 60 frames of wind-up, the dash on the next
    // The dash aims at where the player is now.
    EXPECT_EQ(b->charging, 60);
    EXPECT_NEAR(b->vx, -5, 1e-9);
    EXPECT_NEAR(b->vy, 0, 1e-9);
    EXPECT_GE(b->charge_timer, 239);
    EXPECT_LT(b->charge_timer, 360);
    frame();
    EXPECT_EQ(b->image_speed, 0);
    EXPECT_LT(b->vx, -4.9);  // slowed by the ground friction only
    place_player(600, 340);
    int dash = 1;
    while (b->charging > 0 && dash < 100) {
        frame();
        ++dash;
    }
    EXPECT_EQ(dash, 60);
    frame();
    EXPECT_EQ(b->image_speed, 0.2);
    EXPECT_GT(b->move_x, 0);  // walking again, toward the player's new place
}

TEST_F(Charger, WalkersNeverWindUpOrDashAndTheDashSpeedIsTheMembers) {
    const struct {
        double id;
        double dash;  // 0: a walker
    } cases[] = {{16, 0}, {29, 0}, {12, 3}, {13, 3}, {20, 3}, {5, 5}, {1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ChargerBoss* b = charger(c.id);
        unfreeze(*b);
        b->charge_timer = 30;
        frames(40);
        if (c.dash == 0) {
            EXPECT_EQ(b->Charger, 0);
            EXPECT_EQ(b->charging, 0);
            EXPECT_LT(b->charge_timer, 0);  // it runs down without effect
            EXPECT_EQ(b->image_speed, 0.2);
        } else {
            EXPECT_GT(b->charging, 0);
            EXPECT_NEAR(std::hypot(b->vx, b->vy), c.dash, 0.5);
        }
        eng::instance_destroy(b);
    }
}

TEST_F(Charger, AMinibossDashesAlikeAndNoPlayerHoldsTheTimer) {
    parent_Jefe* m = spawn_miniboss(320, 200, 1);
    auto* b = static_cast<ChargerBoss*>(m);
    unfreeze(*b);
    b->charge_timer = 0.5;
    frames(2);
    EXPECT_EQ(b->charging, 60);
    EXPECT_NEAR(std::hypot(b->vx, b->vy), 5, 0.1);
    eng::instance_destroy(b);

    ChargerBoss* c = charger(4);
    unfreeze(*c);
    frame();
    const double mx = c->move_x, my = c->move_y, timer = c->charge_timer;
    w->destroy(player, false);
    player = nullptr;
    frames(30);
    EXPECT_EQ(c->charge_timer, timer);
    EXPECT_EQ(c->move_x, mx);
    EXPECT_EQ(c->move_y, my);
}

TEST_F(Charger, AStraightDashEndsAtTheWallADiagonalOneSlidesAlongIt) {
    for (int x = 408; x <= 624; x += 24) wall(x, 48);
    ChargerBoss* b = charger(1, 520, 140);
    unfreeze(*b);
    place_player(520, 40);
    b->charge_timer = 0.5;
    frames(2);
    ASSERT_GT(b->charging, 0);
    ASSERT_TRUE(frames_until([&] { return eq(b->charging, 0); }, 40));
    EXPECT_GT(b->y, 72);  // stopped at the wall, well before its 60 frames

    // Diagonal: up and to the right, into the same wall; it slides right until the dash's time is up.
    ChargerBoss* d = charger(1, 440, 140);
    unfreeze(*d);
    place_player(600, 20);
    d->charge_timer = 0.5;
    frames(2);
    ASSERT_GT(d->charging, 0);
    frames(30);
    EXPECT_GT(d->charging, 0);
    EXPECT_EQ(d->vy, 0);
    EXPECT_GT(d->vx, 0);
}

TEST_F(Charger, GraySlimeHazardEvery150FramesFromItsCreation) {
    auto* slide = eng::instance_create<fxTransition2>(0, 0);
    slide->alarm[0] = -1;
    auto* g = static_cast<obj_Jefe_BlackSlime*>(charger(1));
    // The spikes the boss lays last 20 frames and more, so that each round's are all seen at its end.
    const int room_spikes = eng::instance_number(obj::obj_Pinchos_Suelo);
    auto spikes = [&] { return eng::instance_number(obj::obj_Pinchos_Suelo) - room_spikes; };
    int spikes_seen = 0;
    frames(149);
    EXPECT_EQ(spikes() + eng::instance_number(obj::objFallingRock), 0);
    frame();  // during the transition and the freeze all the same
    const int first = spikes() + eng::instance_number(obj::objFallingRock);
    spikes_seen += spikes();
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 16);
    EXPECT_EQ(g->alarm[obj_Jefe_BlackSlime::kHazardTimer], 150);
    eng::instance_destroy(slide);
    // Both hazards come within a few rounds; rocks start 200 to 300 pixels above their spot.
    int rounds = 0;
    while ((spikes_seen == 0 || eng::instance_number(obj::objFallingRock) == 0) && rounds < 20) {
        frames(150);
        spikes_seen += spikes();
        ++rounds;
    }
    EXPECT_GT(spikes_seen, 0);
    EXPECT_GT(eng::instance_number(obj::objFallingRock), 0);
}

}  // namespace
