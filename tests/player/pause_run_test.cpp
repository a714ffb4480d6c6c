// The pause overlays in the whole game, headless: a run entered from the title, the pause menu and the item
// viewer walked with a gamepad through the menu navigator (its pointer lands on every button, one confirm
// is one press), and with the mouse; EXIT's saved run outlives the way to the title and continues, and so
// does the run a closed window saved.
#include <cmath>

#include "../frontend/road_fixture.hpp"
#include "core/save_file.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "frontend/gamepad_MenuNav.hpp"
#include "frontend/road_rooms.hpp"
#include "frontend/select_carousel.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/objItemViewer.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "player/obj_Jugador.hpp"

namespace roadtest {
namespace {

using namespace game;
using Button = obj_Boton_Opciones_Ingame_Reiniciar;

class PauseRun : public RoadWorld {
protected:
    // A returning player into a run: Play on the title, Adventure, Play on the character select.
    void start_run() {
        write_save("[S]\nN=\"HERO\"\n");
        boot();
        through_intro();
        ASSERT_TRUE(in(rm::room_Title));
        press(road_place::kTitlePlay[0], road_place::kTitlePlay[1]);
        press(road_place::kModeAdventure[0], road_place::kModeAdventure[1]);
        ASSERT_TRUE(in(rm::room_Character_Select));
        frames_until([] { return room_carousel() && eng::eq(room_carousel()->found_first, 1); }, 40);
        press(road_place::kSelectPlay[0], road_place::kSelectPlay[1]);
        run_to(rm::room_Inicial, 30);
        ASSERT_TRUE(in(rm::room_Inicial));
        ASSERT_NE(first<obj_Jugador>(), nullptr);
        ASSERT_NE(first<control_UI>(), nullptr);
        frames(30);
    }
    void press(double x, double y) {
        click_at(x, y);
        frames_until([] { return eng::instance_number(obj::fx_Transition_Out) == 0; }, 30);
        frame();
    }
    int buttons() const { return eng::instance_number(obj::obj_Boton_Opciones_Ingame_Reiniciar); }
    // The pause button under the pointer (within 32 px of its centre), or -1.
    int button_at_pointer() const {
        int found = -1, count = 0;
        eng::with<Button>([&](Button& b) {
            if (std::abs(px - b.x) < Button::kHalfSize && std::abs(py - b.y) < Button::kHalfSize) {
                found = int(b.index);
                ++count;
            }
        });
        return count == 1 ? found : -1;
    }
    Button* button(int index) {
        Button* found = nullptr;
        eng::with<Button>([&](Button& b) {
            if (eng::eq(b.index, index)) found = &b;
        });
        return found;
    }
    // The item viewer's cell, button or nothing under the pointer.
    std::string viewer_target() const {
        for (int k = 1; k <= objItemViewer::kItemsPerPage; ++k)
            if (std::abs(px - objItemViewer::cell_x(k)) < 24 && std::abs(py - objItemViewer::cell_y(k)) < 24)
                return "cell " + std::to_string(k);
        if (std::abs(px - 387) < 24 && std::abs(py - 276) < 24) return "NEXT";
        if (px > 433 && px < 637 && py > 190 && py < 238) return "DROP";
        if (px > 433 && px < 637 && py > 252 && py < 300) return "EXIT";
        return "nothing";
    }
};

TEST_F(PauseRun, AGamepadWalksThePauseMenuAndTheItemViewer) {
    start_run();
    player_get_item(1);
    player_get_item(2);
    const int pause = int(global.GP_PAUSE), right = int(global.GP_RIGHT), left = int(global.GP_LEFT),
              confirm = int(global.GP_SHOOT_DOWN);
    first<obj_Jugador>()->controlledBy = 0;
    global.gamepadEnabled = 1;

    pad_tap(0, pause);
    ASSERT_EQ(global.Pausado, 1);
    ASSERT_EQ(buttons(), 9);
    ASSERT_TRUE(eng::instance_exists(obj::obj_UI_Map));
    ASSERT_TRUE(eng::instance_exists(obj::gamepad_MenuNav));
    frames(40);  // the buttons glide into their slots

    // Right walks the pointer over the nine buttons in their table's order, then wraps.
    const PauseButtonSlot* slots = pause_button_slots(true);
    for (int k = 0; k < kPauseButtonCount; ++k) {
        pad_tap(0, right);
        EXPECT_EQ(button_at_pointer(), slots[k].index) << k;
    }
    pad_tap(0, right);
    EXPECT_EQ(button_at_pointer(), Button::kContinue);
    pad_tap(0, right);
    ASSERT_EQ(button_at_pointer(), Button::kQuality);
    const double quality = global.Quality;
    pad_tap(0, confirm);
    EXPECT_EQ(global.Quality, std::fmod(quality + 1, 3)) << "one confirm, one step";
    EXPECT_EQ(global.Pausado, 1);

    // ITEMS opens the viewer with a navigator of its own; the confirm that opened it does nothing there.
    for (int k = 0; k < 6; ++k) pad_tap(0, right);
    ASSERT_EQ(button_at_pointer(), Button::kItems);
    pad_tap(0, confirm);
    objItemViewer* v = first<objItemViewer>();
    ASSERT_NE(v, nullptr);
    const double viewer_id = v->id;
    EXPECT_EQ(buttons(), 0);
    EXPECT_FALSE(eng::instance_exists(obj::obj_UI_Map));
    EXPECT_TRUE(eng::instance_exists(obj::gamepad_MenuNav));
    EXPECT_EQ(v->Selected, -1);
    ASSERT_EQ(v->pItems.size(), 2u);

    // The first cell selected, then left wraps to EXIT and on to DROP, which drops it.
    pad_tap(0, right);
    EXPECT_EQ(viewer_target(), "cell 1");
    pad_tap(0, confirm);
    EXPECT_EQ(w->find<objItemViewer>(viewer_id)->Selected, 1);
    pad_tap(0, left);
    EXPECT_EQ(viewer_target(), "EXIT");
    pad_tap(0, left);
    ASSERT_EQ(viewer_target(), "DROP");
    pad_tap(0, confirm);
    EXPECT_EQ(w->find<objItemViewer>(viewer_id)->pItems.size(), 1u);
    EXPECT_FALSE(player_has_item(1));
    EXPECT_TRUE(player_has_item(2));
    // Right again to EXIT; once its first 50 frames are over, a confirm ends the pause and stores the
    // settings (the quality changed in the menu among them).
    pad_tap(0, right);
    ASSERT_EQ(viewer_target(), "EXIT");
    frames(50);
    pad_tap(0, confirm);
    EXPECT_EQ(global.Pausado, 0);
    EXPECT_EQ(w->find<objItemViewer>(viewer_id), nullptr);
    EXPECT_FALSE(eng::instance_exists(obj::gamepad_MenuNav));
    EXPECT_EQ(buttons(), 0);
    EXPECT_EQ(stored_real("S", "QA"), global.Quality);
}

// The mouse pauses on the minimap and leaves by EXIT: the saved run is still there at the title after the
// run's teardown, and Continue brings the run back paused with its menu open; CONTINUE goes on.
TEST_F(PauseRun, ExitKeepsTheSavedRunAndContinueReopensIt) {
    start_run();
    const double floor_seed = global.UNIQUE_MAP_SEED;
    click_at(586, 30);
    ASSERT_EQ(global.Pausado, 1);
    frames(40);
    Button* exit = button(Button::kExit);
    ASSERT_NE(exit, nullptr);
    click_at(exit->x, exit->y);
    EXPECT_TRUE(continue_snapshot_exists());
    run_to(rm::room_Title, 60);
    ASSERT_TRUE(in(rm::room_Title));
    EXPECT_EQ(first<obj_Jugador>(), nullptr);
    EXPECT_EQ(first<control_UI>(), nullptr);
    EXPECT_EQ(global.Pausado, 0);
    frames(120);
    EXPECT_TRUE(continue_snapshot_exists()) << "nothing on the way to the title deleted it";

    press(road_place::kTitleContinue[0], 240);  // its box lies over its label
    frames_until([] { return eng::instance_exists(obj::obj_Jugador); }, 60);
    ASSERT_NE(first<obj_Jugador>(), nullptr);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, floor_seed);
    EXPECT_EQ(global.Pausado, 1);
    EXPECT_EQ(buttons(), 9);
    frames(40);
    Button* go_on = button(Button::kContinue);
    ASSERT_NE(go_on, nullptr);
    click_at(go_on->x, go_on->y);
    EXPECT_EQ(global.Pausado, 0);
    EXPECT_EQ(buttons(), 0);
}

// Closing the window in a run keeps the run as EXIT does: the game paused with its menu open and the saved
// run taken at once (what happened since the last autosave is in it), the settings stored, the run left.
// At the next start Continue brings it back, paused. Closing at the title saves no run.
TEST_F(PauseRun, ClosingTheWindowInARunKeepsItAsExitDoes) {
    start_run();
    ASSERT_FALSE(continue_snapshot_exists());  // no autosave yet
    player_get_item(2);
    obj_Jugador* p = first<obj_Jugador>();
    p->x += 24;
    const double x = p->x, y = p->y, floor_seed = global.UNIQUE_MAP_SEED;
    global.Quality = std::fmod(global.Quality + 1, 3);
    ASSERT_EQ(global.Pausado, 0);
    ASSERT_TRUE(w->hooks.quit);
    w->hooks.quit();
    EXPECT_TRUE(continue_snapshot_exists());
    EXPECT_EQ(stored_real("S", "QA"), global.Quality);
    EXPECT_FALSE(eng::instance_exists(obj::obj_Jugador));  // the run was left as EXIT leaves it

    // The next start: the title, and Continue.
    enter(rm::room_Title);
    frames(120);
    press(road_place::kTitleContinue[0], 240);
    frames_until([] { return eng::instance_exists(obj::obj_Jugador); }, 60);
    p = first<obj_Jugador>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(p->y, y);
    EXPECT_TRUE(player_has_item(2));
    EXPECT_EQ(global.UNIQUE_MAP_SEED, floor_seed);
    EXPECT_EQ(global.Pausado, 1);
    EXPECT_EQ(buttons(), 9);
}

TEST_F(PauseRun, ClosingTheWindowOutsideARunSavesNoRun) {
    boot();
    through_intro();
    ASSERT_TRUE(in(rm::room_Title));
    w->hooks.quit();
    EXPECT_FALSE(continue_snapshot_exists());
    EXPECT_TRUE(in(rm::room_Title));
}

}  // namespace
}  // namespace roadtest
