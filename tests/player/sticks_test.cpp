// The two virtual sticks: touch areas and modes, strength and angle, firing by quadrant, the double tap,
// the player's gamepad driving them, and the pause.
#include "loot/objBomb.hpp"
#include "player/control_UI.hpp"
#include "player_fixture.hpp"

namespace playertest {
namespace {

using game::controlador_Disparo;
using game::controlador_Movimiento;

// Puppets the touch screen and gamepad by writing raw device state, runs frames, and reads what
// the sticks, the player and the shots made of it. A press or axis value stays in raw until it is
// changed, and a test sees its effect only after the next frame. A run must be started before the
// stick or player pointers are used. Touch tests also set the Android override before that start,
// while the gamepad tests leave the platform alone.
class PlayerSticks : public PlayerWorld {
protected:
    void register_more(eng::Registry& r) override { r.add<game::objBomb>(); }
    void touch(int dev, double gx, double gy, bool down = true) {
        raw.pointer[dev].gui_x = gx;
        raw.pointer[dev].gui_y = gy;
        raw.pointer[dev].down[0] = down;
    }
    // Clears the press and leaves the last position in place, so the sticks see the release on the
    // next frame.
    void lift(int dev) { raw.pointer[dev].down[0] = false; }
    controlador_Movimiento* move() { return controlador_Movimiento::get(); }
    controlador_Disparo* fire() { return controlador_Disparo::get(); }
    // The pad's array starts at the first button code, so a code below kFirstButton would index
    // before its start.
    void pad_button(int code, bool down = true) { raw.pad[0].down[code - eng::gp::kFirstButton] = down; }
    // The player on pad 0, gamepad mode on.
    void give_pad() {
        // The three settings work together: a connected pad, the player assigned to it, and
        // gamepad mode on. Dropping the connection alone is enough to send the stick back to
        // touch.
        raw.pad[0].connected = true;
        p->controlledBy = 0;
        game::global.gamepadEnabled = 1;
    }
};

// Device holds the index of the pointer that claimed the stick, or -1 when it is free. At y 200, x
// 100 goes to movement and x 500 to fire, while x 320, the dividing line itself, goes to neither.
// A touch at y 100 is still too high to claim a stick.
TEST_F(PlayerSticks, TouchAreasSplitAtTheMiddleBelowTheTop) {
    eng::set_os_type_override(eng::OsType::Android);
    struct Case {
        double gx, gy;
        double move_device, fire_device;
    } cases[] = {
        {100, 200, 0, -1}, {500, 200, -1, 0}, {320, 200, -1, -1}, {100, 100, -1, -1}, {500, 99, -1, -1},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gx) + "," + std::to_string(c.gy));
        touch(0, c.gx, c.gy);
        frame();
        EXPECT_EQ(move()->Device, c.move_device);
        EXPECT_EQ(fire()->Device, c.fire_device);
        lift(0);
        // Thirty frames is longer than the 25-frame gap the double-tap test treats as too late, so
        // touches of successive cases do not pair up.
        frames(30);
    }
    // A touch sliding into the other half lets go and claims nothing.
    touch(0, 100, 200);
    frame();
    // The same finger stays down while it crosses x 320. The fire stick must not take it over, and
    // the movement stick returns to its rest position.
    touch(0, 400, 200);
    frame();
    EXPECT_EQ(move()->Device, -1);
    EXPECT_EQ(fire()->Device, -1);
    EXPECT_EQ(move()->X, game::kMoveStickX);
}

TEST_F(PlayerSticks, FixedModeMeasuresFromTheRestPointVariableFromTheTouch) {
    eng::set_os_type_override(eng::OsType::Android);
    start_run();
    game::global.Control_Modo = 1;
    // In fixed mode the offset is taken from the rest point, so 50 px to the right gives strength
    // 2 at angle 0 on the very first frame.
    touch(0, game::kMoveStickX + 50, game::kMoveStickY);
    frame();
    EXPECT_EQ(move()->H, 2);
    EXPECT_EQ(move()->A, 0);
    EXPECT_TRUE(move()->visible);
    EXPECT_NEAR(p->Velocidad_H, 1.0, 1e-9)
        << "cos(0) x 2 x the acceleration 0.5, after the player's own step";
    lift(0);
    frame();
    // The mode changes while no finger is down, so the next press is a fresh touch that sets its
    // own centre.
    game::global.Control_Modo = 0;
    touch(0, 150, 250);
    frame();
    EXPECT_EQ(move()->H, 0) << "a fresh touch is the centre";
    EXPECT_EQ(move()->X, 150);
    // The finger is still down, so the centre stays at (150, 250). Moving 25 px up gives strength
    // 1, half of what 50 px gave, and angle 90, because screen y grows downwards and angles run
    // counterclockwise.
    touch(0, 150, 225);
    frame();
    EXPECT_EQ(move()->H, 1);
    EXPECT_EQ(move()->A, 90);
    lift(0);
    frame();
    EXPECT_EQ(move()->X, game::kMoveStickX) << "let go: back to rest";
    EXPECT_FALSE(move()->visible);
}

// Directions are 0 up, 1 right, 2 down and 3 left. An offset of (-5, -30) is about 99 degrees and
// fires up; (30, -30) is exactly 45 degrees, lies on a bound and fires nothing. A case without
// shots carries direction -1, which is not compared.
TEST_F(PlayerSticks, TheFireStickFiresByQuadrantWithStrictBounds) {
    eng::set_os_type_override(eng::OsType::Android);
    struct Case {
        double dx, dy;  // the touch from the stick's centre, interface pixels (y down)
        std::vector<double> items;
        int shots;
        double direction;
    } cases[] = {
        {30, 0, {0}, 1, 1},      {-5, -30, {0}, 1, 0},     {-30, 10, {0}, 1, 3},
        {10, 30, {0}, 1, 2},     {30, -30, {0}, 0, -1},    {-30, -30, {0}, 0, -1},
        {30, 30, {0}, 0, -1},    {10, 30, {0, 139}, 1, 0},  // drunken fury: 288 degrees become 108
        {-5, -30, {0, 7}, 2, 0}, {30, 0, {0, 33}, 4, 1},   {30, 0, {0, 7, 33}, 5, 1},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        renew(c.items);
        // Fixed mode makes the offset decide the angle. In variable mode this fresh touch would
        // become the centre and have no strength.
        game::global.Control_Modo = 1;
        touch(1, game::kFireStickX + c.dx, game::kFireStickY + c.dy);
        // The count before the frame is also the index of the first new shot in the list collected
        // below.
        int before = shots();
        frame();
        lift(1);
        EXPECT_EQ(shots() - before, c.shots);
        if (c.shots > 0) {
            std::vector<game::obj_Jugador_Disparo*> made;
            eng::with<game::obj_Jugador_Disparo>([&](game::obj_Jugador_Disparo& s) { made.push_back(&s); });
            EXPECT_EQ(made[size_t(before)]->Direccion_Relativa, c.direction);
        }
        for (auto* s : eng::world().list(game::obj::obj_Jugador_Disparo)) eng::instance_destroy(s);
        frames(30);
    }
}

// The gap is the number of frames from the first tap's frame to the second's: one frame is run for
// the first tap, gap - 1 with the finger up, then one for the second. Ten frames make a pair and
// 25 do not.
TEST_F(PlayerSticks, ADoubleTapOnTheFireSideDropsABombInTapMode) {
    eng::set_os_type_override(eng::OsType::Android);
    struct Case {
        const char* what;
        double mode, bombs;
        int gap;
        size_t dropped;
    } cases[] = {
        {"second tap in time", 1, 2, 10, 1},
        {"too late", 1, 2, 25, 0},
        {"no bomb", 1, 0, 10, 0},
        {"bombs on the player", 0, 2, 10, 0},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew();
        // The final check counts every bomb in the world, so one left from the previous case would
        // spoil it.
        eng::with(game::obj::objBomb, [](eng::Instance& b) { eng::instance_destroy(b); });
        game::global.BombTapMode = c.mode;
        p->bombs = c.bombs;
        // Taps above the stick's centre aim up, away from the rest point; they fire, which does not matter.
        touch(2, 500, 150);
        frame();
        lift(2);
        frames(c.gap - 1);
        touch(2, 500, 150);
        frame();
        lift(2);
        // The wait also puts 26 frames between this second tap and the next case's first one,
        // beyond the pairing time. A dropped bomb must still exist at its end to be counted.
        frames(25);
        EXPECT_EQ(size_t(eng::instance_number(game::obj::objBomb)), c.dropped);
    }
}

// Device 99 marks a stick driven by the pad, as opposed to a pointer index or -1. Opposite buttons
// held together do not cancel out: right wins over left, and down over up.
TEST_F(PlayerSticks, ThePlayersPadDrivesBothSticksOnTheDesktop) {
    start_run();
    give_pad();
    struct Case {
        std::vector<int> buttons;
        double h, a;
    } cases[] = {
        {{eng::gp::face4}, 2, 90},
        {{eng::gp::face3, eng::gp::face2}, 2, 0},    // left and right: right
        {{eng::gp::face4, eng::gp::face1}, 2, 270},  // up and down: down
    };
    for (const Case& c : cases) {
        for (int b : c.buttons) pad_button(b);
        frame();
        EXPECT_EQ(fire()->H, c.h);
        EXPECT_EQ(fire()->A, c.a);
        EXPECT_EQ(fire()->Device, 99);
        EXPECT_FALSE(fire()->visible) << "never drawn on the desktop";
        for (int b : c.buttons) pad_button(b, false);
        frames(20);
    }
    raw.pad[0].axis[0] = -1;  // the left stick pushed left
    frame();
    EXPECT_EQ(move()->A, 180);
    EXPECT_EQ(move()->H, 2);
    EXPECT_EQ(move()->Device, 99);
    EXPECT_LT(p->Velocidad_H, 0);
    raw.pad[0].axis[0] = 0.2;  // inside the dead zone
    frame();
    EXPECT_EQ(move()->H, 0);
    // A lost pad: the stick falls back to touch.
    raw.pad[0].connected = false;
    frame();
    EXPECT_EQ(move()->Device, -1);
}

// The fire button is released before the pause, yet strength 2 and device 99 survive three paused
// frames, since the sticks do not read the pad meanwhile.
TEST_F(PlayerSticks, PausedTheSticksKeepTheirValuesAndThePadPauseToggles) {
    start_run();
    w->create<game::control_UI>(0, 0);  // the HUD performs the pause
    give_pad();
    pad_button(eng::gp::face2);
    frame();
    pad_button(eng::gp::face2, false);
    game::global.Pausado = 1;
    frames(3);
    EXPECT_EQ(fire()->H, 2);
    EXPECT_EQ(fire()->Device, 99);
    // Cleared by hand so that the toggle has to bring it back to 1. Start is held for one frame
    // and released on the next, because the release is what acts.
    game::global.Pausado = 0;
    pad_button(eng::gp::start);
    frame();
    pad_button(eng::gp::start, false);
    frame();
    EXPECT_EQ(game::global.Pausado, 1) << "the pause button's release toggles the pause";
}

}  // namespace
}  // namespace playertest
