// Gamepad menu navigation: the point lists with their wrap, the stick's one move per push, which pad's
// buttons count, the select screens' carousel and Play, confirm and back pressing real buttons.
#include "frontend/gamepad_MenuNav.hpp"
#include "frontend/obj_Menu_Nuevo_Back.hpp"
#include "frontend/obj_Menu_Nuevo_Opciones.hpp"
#include "menu_fixture.hpp"

using namespace game;

namespace {

class GamepadNav : public fetest::MenuWorld {
protected:
    void stick(int slot, double h) {
        raw.pad[slot].connected = true;
        raw.pad[slot].axis[0] = h;
    }
    std::pair<double, double> pointer() const { return {px, py}; }
    using P = std::pair<double, double>;
};

TEST_F(GamepadNav, TitlePointsWrapBothWays) {
    enter(rm::room_Title);
    place<gamepad_MenuNav>(0, 0);
    pad_tap(0, eng::gp::padr);
    EXPECT_EQ(pointer(), P(199, 240));
    for (int k = 0; k < 5; ++k) pad_tap(0, eng::gp::padr);
    EXPECT_EQ(pointer(), P(528, 264));
    pad_tap(0, eng::gp::padr);
    EXPECT_EQ(pointer(), P(199, 240));
    // A fresh navigator starts without a point: left goes to the last one.
    enter(rm::room_Title);
    place<gamepad_MenuNav>(0, 0);
    pad_tap(0, eng::gp::padl);
    EXPECT_EQ(pointer(), P(528, 264));
}

TEST_F(GamepadNav, ListsByRoomAndState) {
    struct {
        int room;
        double paused;
        bool viewer;
        size_t points;
    } cases[] = {{rm::room_Title, 0, false, 6},        {rm::room_Modos_Juego, 0, false, 9},
                 {rm::room_Endless_Mode, 0, false, 3}, {rm::room_Opciones, 0, false, 7},
                 {rm::room_Ranking, 0, false, 4},      {rm::room_GameOver, 0, false, 2},
                 {rm::room_Pets, 0, false, 19},        {rm::room_Normal, 1, false, 9},
                 {rm::room_Normal, 1, true, 26},       {rm::room_Normal, 0, false, 0}};
    for (auto& c : cases) {
        enter(c.room);
        global.Pausado = c.paused;
        if (c.viewer) place<fetest::TestItemViewer>(0, 0);
        std::vector<gamepad_MenuNav::Point> pts;
        EXPECT_EQ(gamepad_MenuNav::points_for_room(pts), c.points > 0) << c.room;
        EXPECT_EQ(pts.size(), c.points) << c.room;
    }
}

TEST_F(GamepadNav, TheGameOverPointerAlternates) {
    enter(rm::room_GameOver);
    place<gamepad_MenuNav>(0, 0);
    std::vector<P> seen;
    for (int k = 0; k < 4; ++k) {
        pad_tap(0, eng::gp::padr);
        seen.push_back(pointer());
    }
    EXPECT_EQ(seen, (std::vector<P>{{490, 70}, {563, 70}, {490, 70}, {563, 70}}));
}

TEST_F(GamepadNav, AStickPushMovesOncePerPush) {
    enter(rm::room_Title);
    auto* nav = place<gamepad_MenuNav>(0, 0);
    stick(0, 0.9);
    frames(10);
    EXPECT_EQ(nav->pos, 0);
    stick(0, 0);
    frames(2);
    stick(0, 0.9);
    frame();
    EXPECT_EQ(nav->pos, 1);
    EXPECT_EQ(pointer(), P(368, 185));
    // A push that lasts one frame counts once, and a quick turn to the other side counts as that side only.
    stick(0, 0);
    frames(3);
    stick(0, 0.9);
    frame();
    stick(0, -0.9);
    frame();
    stick(0, 0);
    frames(3);
    EXPECT_EQ(nav->pos, 1);
    EXPECT_EQ(pointer(), P(368, 185));
}

TEST_F(GamepadNav, OnlyTheFirstPadThatPressedAButtonCounts) {
    enter(rm::room_Title);
    auto* nav = place<gamepad_MenuNav>(0, 0);
    auto press = [&](int slot, int button) { raw.pad[slot].down[button - eng::gp::kFirstButton] = true; };
    connect_pad(0);
    connect_pad(1);
    // Pad 0 presses confirm while pad 1 pushes its stick: the stick is not read in that step.
    stick(1, 0.9);
    press(0, eng::gp::face1);
    frame();
    EXPECT_EQ(nav->pos, -1);
    EXPECT_EQ(nav->axisRight, 0);
    stick(1, 0);
    frames(3);
    // A stick on a pad before the one that pressed is read.
    stick(0, 0.9);
    press(1, eng::gp::face3);
    frame();
    EXPECT_EQ(nav->pos, 0);
    stick(0, 0);
    frames(3);
    // Buttons of a later pad do not count in a step in which an earlier one pressed too.
    press(0, eng::gp::face3);
    press(1, eng::gp::padr);
    frame();
    EXPECT_EQ(nav->pos, 0);
    press(1, eng::gp::padr);
    frame();
    frame();
    press(1, eng::gp::padr);
    frame();
    EXPECT_EQ(nav->pos, 1);
}

TEST_F(GamepadNav, ConfirmPressesTheButtonUnderThePointerAndItActsOnceAfterTheFade) {
    enter(rm::room_Title);
    place<gamepad_MenuNav>(0, 0);
    place<obj_Menu_Nuevo_Opciones>(368, 185);
    pad_tap(0, eng::gp::padr);
    pad_tap(0, eng::gp::padr);  // onto the second point, where Options stands
    EXPECT_EQ(pointer(), P(368, 185));
    pad_tap(0, eng::gp::face1);
    EXPECT_EQ(fades(), 1);
    frames(12);
    EXPECT_EQ(eng::room(), rm::room_Opciones);
    EXPECT_EQ(entries[rm::room_Opciones], 1);
}

TEST_F(GamepadNav, SelectScreensTurnTheCarouselAndPressPlayWherever) {
    enter(rm::room_Character_Select);
    place<gamepad_MenuNav>(0, 0);
    auto* next = place<fetest::TestNext>(600, 300);
    auto* prev = place<fetest::TestPrevious>(40, 300);
    auto* play = place<fetest::CountingButton>(320, 330);
    place<obj_Menu_Nuevo_Back>(40, 40);
    pad_tap(0, eng::gp::padr);
    pad_tap(0, eng::gp::padr);
    pad_tap(0, eng::gp::padl);
    EXPECT_EQ(next->releases, 2);
    EXPECT_EQ(prev->releases, 1);
    EXPECT_EQ(pointer(), P(0, 0));  // the pointer does not move here
    pad_tap(0, eng::gp::face1);
    EXPECT_EQ(play->releases, 1);
    frames(12);
    EXPECT_EQ(play->actions, 1);
    // Back leads to the mode select.
    pad_tap(0, eng::gp::face2);
    frames(12);
    EXPECT_EQ(eng::room(), rm::room_Modos_Juego);
}

TEST_F(GamepadNav, BackWithoutABackButtonOnlyMovesThePointerToTheCorner) {
    enter(rm::room_Opciones);
    place<gamepad_MenuNav>(0, 0);
    px = 300, py = 200;
    pad_tap(0, eng::gp::face2);
    EXPECT_EQ(pointer(), P(0, 0));
    frames(12);
    EXPECT_EQ(eng::room(), rm::room_Opciones);
    EXPECT_EQ(fades(), 0);
}

}  // namespace
