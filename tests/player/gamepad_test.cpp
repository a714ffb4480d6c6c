// The gamepad layer: the player's pad, the join by holding pause, the recount, and the binding queries.
#include "player/gamepad.hpp"

#include "player/obj_LocalPlayer.hpp"
#include "player_fixture.hpp"

namespace playertest {
namespace {

using game::control_Gamepad;

using TestCompanion = game::obj_LocalPlayer;

// Drives the pad layer by writing raw pad state, stepping frames and reading back who owns which
// pad. Ownership shows in three places that must agree: controlledBy on the player, controlledBy
// on the companion, and the assigned mark that gp_check_assigned() reads. A test calls start()
// first, which puts the pads into the input, then makes the controller and the run. Buttons stay
// down in the raw state until a test lifts them, so a press left in place counts as a hold in the
// following frames.
class PlayerGamepad : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // The base fixture's world is dropped and a new one built on the finalized registry. The
        // order matters: finalize() must succeed before a World is made from it, and the new world
        // must be the current one before the free eng functions are used on it.
        w.reset();
        ASSERT_TRUE(reg.finalize());
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        eng::RoomDef d;
        d.index = kRoom;
        d.width = 640;
        d.height = 360;
        w->add_room(d);
        w->start(kRoom);
    }
    void connect(int slot, bool on = true) { raw.pad[slot].connected = on; }
    void button(int slot, int code, bool down = true) {
        // The array is indexed from the first button code, so code must not lie below
        // kFirstButton.
        raw.pad[slot].down[code - eng::gp::kFirstButton] = down;
    }
    control_Gamepad* controller() {
        game::ensure_gamepad_controller();
        return eng::instance_find<control_Gamepad>(0);
    }
    // Connects the pads, then makes the controller (which counts them) and the run.
    control_Gamepad* start(int pads) {
        for (int k = 0; k < pads; ++k) connect(k);
        // The raw state has to reach the input before the controller is made, or its first count
        // would miss the pads.
        eng::input().begin_frame(raw);
        control_Gamepad* c = controller();
        start_run();
        // Cleared so that a test can see a pad press turn the mode on.
        game::global.gamepadEnabled = 0;
        return c;
    }
    int companions() { return eng::instance_number(game::obj::obj_LocalPlayer); }
};

TEST_F(PlayerGamepad, OnePadGoesToThePlayerThenToTheCompanionThatJoins) {
    control_Gamepad* c = start(1);
    EXPECT_EQ(c->devices_connected, 1);
    button(0, eng::gp::face1);
    frame();
    button(0, eng::gp::face1, false);
    EXPECT_EQ(game::global.gamepadEnabled, 1);
    EXPECT_EQ(p->controlledBy, 0);
    EXPECT_TRUE(game::gp_check_assigned(0));
    button(0, eng::gp::start);
    // Holding pause adds two points a frame, so 180 frames make 360. The join needs more than
    // that, which is why frame 181 brings the companion and sets the counter back to 0.
    frames(180);
    EXPECT_EQ(c->local_player_spawn, 360);
    EXPECT_EQ(companions(), 0);
    frame();
    EXPECT_EQ(companions(), 1) << "181 frames of holding";
    EXPECT_EQ(c->local_player_spawn, 0);
    EXPECT_EQ(p->controlledBy, -1) << "with one pad the player gives it up";
    auto* mate = eng::instance_find<TestCompanion>(0);
    EXPECT_EQ(mate->controlledBy, 0);
    EXPECT_TRUE(game::gp_check_assigned(0));
    // The companion's pad stays the companion's.
    button(0, eng::gp::start, false);
    // The one pad now belongs to the companion, so its buttons must neither give the player a pad
    // nor switch the mode back on.
    button(0, eng::gp::face2);
    game::global.gamepadEnabled = 0;
    frames(3);
    EXPECT_EQ(p->controlledBy, -1);
    EXPECT_EQ(game::global.gamepadEnabled, 0);
}

TEST_F(PlayerGamepad, TheJoinCounterAndWhatStopsIt) {
    control_Gamepad* c = start(1);
    button(0, eng::gp::start);
    frames(100);
    EXPECT_EQ(c->local_player_spawn, 200);
    // 100 frames of holding gave 200 points; 10 frames without the button take off 10 and leave
    // 190, so a short slip does not lose the whole hold.
    button(0, eng::gp::start, false);
    frames(10);
    EXPECT_EQ(c->local_player_spawn, 190) << "a pause in the hold costs one point a frame";
    // Without a pause binding nobody joins.
    game::global.GP_PAUSE = -1;
    button(0, eng::gp::start);
    // Long enough for a join, which takes 181 frames, and for the 190 points left over to drain
    // even at one a frame. The counter stops at 0.
    frames(400);
    EXPECT_EQ(companions(), 0);
    EXPECT_EQ(c->local_player_spawn, 0);
}

TEST_F(PlayerGamepad, AMousePressTurnsGamepadModeOffInThatFrame) {
    start(1);
    button(0, eng::gp::face1);
    // Pad and mouse are pressed in the same frame: the mouse decides the mode, while the pad is
    // still assigned.
    raw.pointer[0].down[0] = true;
    frame();
    EXPECT_EQ(game::global.gamepadEnabled, 0);
    EXPECT_EQ(p->controlledBy, 0) << "the pad is the player's all the same";
}

TEST_F(PlayerGamepad, WithTwoPadsOnlyAFreeLowestPadJoins) {
    control_Gamepad* c = start(2);
    button(1, eng::gp::face1);
    frame();
    button(1, eng::gp::face1, false);
    EXPECT_EQ(p->controlledBy, 1) << "the first pad with mapped input is the player's";
    button(1, eng::gp::start);  // a taken pad never starts a join
    frames(5);
    EXPECT_EQ(c->local_player_spawn, 0);
    // Pad 1 still holds pause here, yet the counter stays at 0: pad 0 is the one looked at, and
    // face3 is not the pause button.
    button(0, eng::gp::face3);  // a lower pad holding any mapped button is the one examined
    frames(5);
    EXPECT_EQ(c->local_player_spawn, 0);
    button(1, eng::gp::start, false);
    button(0, eng::gp::face3, false);
    button(0, eng::gp::start);
    frames(181);
    EXPECT_EQ(companions(), 1);
    EXPECT_EQ(p->controlledBy, 1) << "with two pads the player keeps its own";
    EXPECT_EQ(eng::instance_find<TestCompanion>(0)->controlledBy, 0);
}

TEST_F(PlayerGamepad, APadThatDrivesACompanionIsNeverTheGamepadOfThePlayer) {
    start(2);
    auto* mate = w->create<TestCompanion>(0, 0);
    // The state a join would leave is set by hand: the companion's own field and the assigned
    // mark, both for pad 1.
    mate->controlledBy = 1;
    game::gp_assign(1);
    button(1, eng::gp::face1);
    frames(3);
    // With two pads connected the companion's press does turn the mode on, unlike in the one-pad
    // test above, but the player still gets no pad.
    EXPECT_EQ(game::global.gamepadEnabled, 1);
    EXPECT_EQ(p->controlledBy, -1);
}

TEST_F(PlayerGamepad, APulledPadIsFreedAtTheNextRecount) {
    control_Gamepad* c = start(1);
    button(0, eng::gp::face1);
    frame();
    button(0, eng::gp::face1, false);
    ASSERT_EQ(p->controlledBy, 0);
    connect(0, false);
    int n = 0;
    // The recount may take up to 300 frames to notice the pad is gone. The limit of 400 ends the
    // loop if it never does, and the check below then fails.
    while (eng::eq(p->controlledBy, 0) && n < 400) {
        frame();
        ++n;
    }
    EXPECT_LE(n, 300);
    EXPECT_EQ(p->controlledBy, -1);
    EXPECT_FALSE(game::gp_check_assigned(0));
    EXPECT_EQ(c->devices_connected, 0);
}

TEST_F(PlayerGamepad, BindingQueries) {
    start(1);
    button(0, eng::gp::shoulderr);
    button(0, eng::gp::shoulderlb);
    frame();
    EXPECT_EQ(game::gp_map(0), eng::gp::shoulderlb) << "the left trigger before the right shoulder";
    EXPECT_TRUE(game::gp_any(0));
    EXPECT_TRUE(game::gp_any_pressed(0));
    // The buttons are still down but no longer new, so gp_any() stays true while gp_any_pressed()
    // and gp_map() answer for fresh presses only.
    frame();
    EXPECT_TRUE(game::gp_any(0));
    EXPECT_FALSE(game::gp_any_pressed(0));
    EXPECT_EQ(game::gp_map(0), -1);
    // A binding a damaged save file left is no button at all.
    button(0, eng::gp::shoulderr, false);
    button(0, eng::gp::shoulderlb, false);
    for (int a = 0; a < game::kGamepadActions; ++a) game::gp_binding(a) = -1;
    // 5 is below the pad button codes. A real button is pressed as well, so the false answer comes
    // from the bindings and not from a silent pad.
    game::global.GP_BOMB = 5;
    button(0, eng::gp::face1);
    frame();
    EXPECT_FALSE(game::gp_any(0));
    EXPECT_FALSE(game::is_binding(5));
    EXPECT_FALSE(game::is_binding(32785)) << "an axis is not a button";
    EXPECT_TRUE(game::is_binding(32769));
}

}  // namespace
}  // namespace playertest
