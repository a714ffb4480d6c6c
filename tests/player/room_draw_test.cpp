// The player's room start and its drawing: the per-room resets, the companions made once, the item
// friends' bite (also while paused), and the poses the fire stick and the laser choose.
#include "items/obj_LittleMe.hpp"
#include "player_fixture.hpp"

namespace playertest {
namespace {

using game::obj_Jugador;

// Puts a live player into states set by hand, then checks what a room change, a paused frame or a
// single draw leaves in its fields. start_run() has to come first, since it makes the floor
// controller, the two sticks and the player that p points to. From there the tests take different
// ways in: go() for a real room change, frame() for a whole game step, and direct calls to
// roomStart() or draw() where one event alone is under test.
class PlayerRoomDraw : public PlayerWorld {};

TEST_F(PlayerRoomDraw, ARoomStartEndsThePerRoomBonuses) {
    start_run({0, 280});
    p->temp_Fuerza = 3;
    p->temp_Cadencia_Disparo = 2;
    p->Fuerza_Temporal = 1;
    p->Bonus_HoverBoots = 1;
    p->Bonus_Magic_Shield = 1;
    p->player_has_shot = 1;
    p->flashColor = 255;
    p->alarm[obj_Jugador::kAlarmFlash] = 10;
    p->Velocidad_H = 1.2;
    p->image_Direction = 2;
    p->x = 200;
    go(game::rm::room_Normal);
    // The four were set to 3, 2, 1 and 1, so a sum of 0 instead of 7 shows them cleared together.
    EXPECT_EQ(p->temp_Fuerza + p->temp_Cadencia_Disparo + p->Fuerza_Temporal + p->Bonus_HoverBoots, 0);
    EXPECT_EQ(p->Bonus_Magic_Shield, 2) << "a spent shield is ready again";
    EXPECT_EQ(p->player_has_shot, 0);
    EXPECT_EQ(p->flashColor, obj_Jugador::kWhite);
    EXPECT_LT(p->alarm[obj_Jugador::kAlarmFlash], 0);
    EXPECT_EQ(p->Velocidad_H, 0);
    EXPECT_EQ(p->sprite_index, int(p->spr_Parado_Izquierda));
    EXPECT_EQ(p->xRStart, 200);
    EXPECT_EQ(eng::view().x, 200 - eng::view().w / 2) << "the view centred on the player in a normal room";
    EXPECT_EQ(eng::instance_number(game::obj::obj_LittleMe), 1);
    // A second start without a room change: if the companion were made per start, the count would
    // now be 2.
    p->roomStart();
    EXPECT_EQ(eng::instance_number(game::obj::obj_LittleMe), 1) << "one mini per item, however many starts";
}

TEST_F(PlayerRoomDraw, ItemFriendsOrbitAndBiteAlsoWhilePaused) {
    struct Case {
        const char* what;
        std::vector<double> items;
        double dx, dy, bite;
    } cases[] = {
        {"one friend in slot 1 orbits opposite the orbit angle", {0}, -20, 0, 2},
        {"with item 302 every friend stands to the right", {0, 302}, 20, 0, 3},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew(c.items);
        // The cached item flags are renewed on every 91st unpaused frame, and the game is about to
        // be paused, so item 302 is read in now.
        p->refresh_item_cache();
        p->Friends = {-1, 5};
        p->FriendsSPR = {-1, -1};
        p->Friends_R = 0;
        // Set after renew(), which runs a frame of its own, and lifted again before the next case.
        game::global.Pausado = 1;
        auto* e = w->create<TestEnemy>(p->x + c.dx, p->y + c.dy);
        frame();
        EXPECT_EQ(e->HP, 1000 - c.bite);
        EXPECT_GT(e->alarm[game::parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 0);
        frame();
        EXPECT_EQ(e->HP, 1000 - c.bite) << "not again while it flashes";
        game::global.Pausado = 0;
        eng::instance_destroy(e);
    }
}

TEST_F(PlayerRoomDraw, PosesTheFireStickAndTheLaserChoose) {
    start_run();
    game::controlador_Disparo* fs = game::controlador_Disparo::get();
    struct Case {
        double a;
        double facing;
    } stick[] = {{10, 1}, {100, 3}, {180, 2}, {250, 4}, {45, 4}, {135, 4}};
    // Order matters here: the rows at 45 and 135 expect 4 because the row at 250 before them left
    // the player facing that way.
    p->image_Direction = 4;
    for (const Case& c : stick) {
        SCOPED_TRACE(c.a);
        fs->H = 1;
        fs->A = c.a;
        p->draw();
        EXPECT_EQ(p->image_Direction, c.facing) << "exactly 45 or 135 keeps the last pose";
    }
    // With the stick released the laser decides. The pose is still 4 from the loop, so a 1 can
    // come only from this draw.
    fs->H = 0;
    p->Laser_Direction = 45;
    p->alarm[obj_Jugador::kAlarmLaser] = 30;
    p->draw();
    EXPECT_EQ(p->image_Direction, 1) << "the laser's 45 counts as right";
    EXPECT_EQ(p->sprite_index, int(p->spr_Disparando_Caminando_Derecha));
}

TEST_F(PlayerRoomDraw, AParalysedPlayerStandsStill) {
    start_run();
    p->paralisis = 30;
    p->image_speed = 0.2;
    frame();
    EXPECT_EQ(p->image_speed, 0);
}

}  // namespace
}  // namespace playertest
