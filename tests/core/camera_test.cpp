/*
 * Runs a camera controller in a headless world and checks where it puts the view. A test moves the
 * player, turns its facing or changes the room, steps frames, then reads the view rectangle and
 * the camera's px and py, the look-ahead added to the player's place. The sliding transition type
 * is registered before the base SetUp, and the player is persistent so that it outlasts the room
 * changes.
 */
#include <gtest/gtest.h>

#include "core/control_Multi_Camara.hpp"
#include "core/obj_Seguido_Por_Camara.hpp"
#include "presentation_fixture.hpp"
#include "support/still_types.hpp"

namespace {

using namespace prestest;

// The sliding room transition with its events switched off; it lasts across the room change it makes, as
// the real one.
struct SlidingTransition : support::StillTransition {
    void create() override { persistent = true; }
};

class Camera : public PresentationWorld {
protected:
    void SetUp() override {
        reg.add<SlidingTransition>();
        PresentationWorld::SetUp();
        // The tests read cam after go() though they mark just the player persistent, so they count
        // on the camera outliving a room change by itself.
        cam = eng::instance_create<game::control_Multi_Camara>(0, 0);
        player = eng::instance_create<Player>(300, 200);
        player->persistent = true;
    }
    void go(int room) {
        w->room_goto(room);
        w->settle();
    }
    const eng::View& view() { return w->view; }

    game::control_Multi_Camara* cam = nullptr;
    Player* player = nullptr;
};

TEST_F(Camera, AnOrdinaryRoomShowsOneFixedPlace) {
    for (int i = 0; i < 30; ++i) {
        player->x = 100 + i * 13;
        player->image_Direction = 1 + i % 4;
        frame();
        EXPECT_EQ(view().x, 152);
        EXPECT_EQ(view().y, 78);
        EXPECT_EQ(view().w, 320);
        EXPECT_EQ(view().h, 180);
    }
    game::global.Camara_Modo = 2;
    frame();
    EXPECT_EQ(cam->image_index, 2) << "the camera shows its mode as its frame";
}

TEST_F(Camera, ANamedLargeRoomFollowsWithinItsBounds) {
    go(game::rm::room_Bigger);
    player->x = 400;
    player->y = 250;
    player->image_Direction = 1;
    // 16 is the full look-ahead for facing 1, so it stays put over these frames and the target x
    // is 400 + 16 - 160 = 256.
    cam->px = 16;
    frame(80);
    EXPECT_NEAR(cam->px, 16, 1e-9);
    EXPECT_EQ(view().x, 176) << "the target 256 lies beyond the bounds";
    EXPECT_EQ(view().y, 102);
    player->x = 0;
    player->y = 0;
    frame(80);
    EXPECT_EQ(view().x, 128);
    EXPECT_EQ(view().y, 54);
}

TEST_F(Camera, AWideRoomWithoutANameFollowsWithoutBounds) {
    go(game::rm::room_Normal);  // 960 wide in these tests
    player->x = 800;
    player->y = 300;
    frame(120);
    // With no look-ahead, 800 - 160 = 640 centres the player; that is also where a 320 wide view
    // touches the room's right edge.
    EXPECT_NEAR(view().x, 800 - 160, 0.01);
    EXPECT_NEAR(view().y, 300 - 90, 0.01);
}

TEST_F(Camera, TheLookAheadEasesTowardTheFacingAndHoldsDuringASlide) {
    player->image_Direction = 3;
    frame();
    // Along the facing, an offset covers a twentieth of the way to its limit in one frame: from 0
    // toward -16 that is -0.8.
    EXPECT_NEAR(cam->py, -16.0 / 20, 1e-12);
    EXPECT_EQ(cam->px, 0);
    cam->px = 15;
    player->image_Direction = 1;
    frame();
    EXPECT_NEAR(cam->px, 15 + 1.0 / 20, 1e-12);
    // Across the facing, the offset returns to 0 by a fifteenth a frame, from -0.8 to about
    // -0.747.
    EXPECT_NEAR(cam->py, -0.8 + 0.8 / 15, 1e-12);

    const double px = cam->px, py = cam->py;
    eng::instance_create<SlidingTransition>(0, 0);
    go(game::rm::room_Normal);
    player->x = 700;
    frame(5);
    EXPECT_EQ(cam->px, px);
    EXPECT_EQ(cam->py, py);
    EXPECT_GT(view().x, 152) << "the placement goes on";
    player->image_Direction = 0;
    eng::with<SlidingTransition>([](eng::Instance& i) { eng::instance_destroy(i); });
    frame();
    EXPECT_EQ(cam->px, px) << "no facing yet: the offsets stay";
}

TEST_F(Camera, TheBossIntroductionShowsALargerViewAndTheNextRoomTheUsualOne) {
    go(game::rm::room_Transicion_Jefe);
    frame();
    EXPECT_EQ(view().x, 75);
    EXPECT_EQ(view().y, 32);
    EXPECT_EQ(view().w, 480);
    EXPECT_EQ(view().h, 270);
    go(kRoom);
    frame();
    EXPECT_EQ(view().w, 320);
    EXPECT_EQ(view().h, 180);
    EXPECT_EQ(view().x, 152);
}

TEST_F(Camera, RoomStartPutsTheViewOnThePlayerOnlyWhereEnemiesAreFollowed) {
    cam->px = 12;
    go(game::rm::room_Bigger);
    EXPECT_EQ(cam->px, 12) << "no follow marker: nothing at room start";

    auto* enemy = eng::instance_create<Player>(0, 0);  // any instance can carry a marker
    auto* marker = eng::instance_create<game::obj_Seguido_Por_Camara>(0, 0);
    marker->ID = enemy->id;
    // Marker and enemy must both reach the next room, because a marker ends once its enemy is
    // gone.
    marker->persistent = true;
    enemy->persistent = true;
    player->x = 300;
    player->y = 150;
    go(game::rm::room_Rush);
    EXPECT_EQ(cam->px, 0);
    // Room start drops the look-ahead and centres the player without easing: 300 - 160 = 140 and
    // 150 - 90 = 60.
    EXPECT_EQ(view().x, 140);
    EXPECT_EQ(view().y, 60);
    player->x = 480;
    go(game::rm::room_Bigger);
    EXPECT_EQ(view().x, 176) << "clamped to the bounds at once";
}

TEST_F(Camera, AFollowMarkerTracksItsEnemyAndGoesWithIt) {
    auto* enemy = eng::instance_create<Player>(50, 60);
    auto* marker = eng::instance_create<game::obj_Seguido_Por_Camara>(0, 0);
    marker->ID = enemy->id;
    enemy->x = 70;
    frame();
    EXPECT_EQ(marker->x, 70);
    EXPECT_EQ(marker->y, 60);
    eng::instance_destroy(enemy);
    frame();
    EXPECT_FALSE(marker->alive());
}

TEST_F(Camera, WithoutAPlayerTheViewStaysAsTheRoomSetIt) {
    eng::instance_destroy(player);
    w->view.x = 33;
    frame();
    EXPECT_EQ(view().x, 33);
    // Even a shake leaves the view alone while no player exists.
    game::shake_camera(9, 9);
    frame();
    EXPECT_EQ(view().x, 33);
}

}  // namespace
