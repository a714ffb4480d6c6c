// The menu buttons: a click, the fade and the action once; the first-run lock; Continue with and without a
// saved run (and a damaged one); where each button leads; the wobble; labels; the carousel.
#include <cmath>
#include <fstream>

#include "core/save_file.hpp"
#include "frontend/obj_Menu_Nuevo_Back.hpp"
#include "frontend/obj_Menu_Nuevo_Challenges.hpp"
#include "frontend/obj_Menu_Nuevo_Continuar.hpp"
#include "frontend/obj_Menu_Nuevo_Controller.hpp"
#include "frontend/obj_Menu_Nuevo_Exit.hpp"
#include "frontend/obj_Menu_Nuevo_Opciones.hpp"
#include "frontend/obj_Menu_Nuevo_Play.hpp"
#include "menu_fixture.hpp"
#include "texts/lang.hpp"

using namespace game;
using fetest::CountingButton;

namespace {

class MenuButtons : public fetest::MenuWorld {};

TEST_F(MenuButtons, AClickFadesOutThenActsOnceInTheFirstFrameWithoutTheFade) {
    enter(rm::room_Title);
    auto* play = place<obj_Menu_Nuevo_Play>(368, 185);
    auto* other = place<obj_Menu_Nuevo_Opciones>(470, 189);
    click_at(368, 185);
    ASSERT_EQ(fades(), 1);
    EXPECT_EQ(play->Activado, 1);
    int faded_frames = 0;
    while (fades() > 0 && faded_frames < 30) {
        EXPECT_EQ(eng::room(), rm::room_Title);
        EXPECT_NE(play->giro, 0);  // the clicked button keeps wobbling under the pointer
        frame();
        ++faded_frames;
    }
    EXPECT_LE(faded_frames, 11);
    EXPECT_EQ(eng::room(), rm::room_Title);
    frame();  // the first frame without the fade
    EXPECT_EQ(entries[rm::room_Modos_Juego], 1);
    EXPECT_EQ(eng::room(), rm::room_Modos_Juego);
    (void)other;
}

TEST_F(MenuButtons, EveryButtonButALiveContinueLosesAQuarterOfItsAlphaInTheFade) {
    continue_snapshot_save();  // a saved run exists
    enter(rm::room_Title);
    auto* button = place<CountingButton>(100, 100);
    auto* opts = place<obj_Menu_Nuevo_Opciones>(470, 189);
    auto* cont = place<obj_Menu_Nuevo_Continuar>(199, 240);
    frame();
    click_at(100, 100);
    double lowest = 1;
    while (fades() > 0) {
        lowest = std::min(lowest, opts->image_alpha);
        EXPECT_EQ(cont->image_alpha, 1);
        frame();
    }
    EXPECT_NEAR(opts->image_alpha, 0.75, 0.03);
    EXPECT_NEAR(button->image_alpha, 0.75, 0.03);
    frame();
    EXPECT_EQ(button->actions, 1);
}

TEST_F(MenuButtons, TheActionRunsOncePerPress) {
    enter(rm::room_Title);
    auto* b = place<CountingButton>(100, 100);
    click_at(100, 100);
    frames(40);
    EXPECT_EQ(b->actions, 1);
    EXPECT_EQ(b->Activado, 0);
    // Two releases in one frame (the pad's confirm on a Play button under the pointer) act once.
    b->leftReleased();
    b->leftReleased();
    EXPECT_EQ(fades(), 2);
    frames(40);
    EXPECT_EQ(b->actions, 2);
    // Set due from outside while no fade runs (the gamepad-mapping wizard): the next end step acts.
    b->Activado = 1;
    frame();
    frames(5);
    EXPECT_EQ(b->actions, 3);
}

TEST_F(MenuButtons, TheFirstRunLockDropsEveryClick) {
    global.Comprobar_Primera_Vez = 1;
    enter(rm::room_Title);
    auto* b = place<CountingButton>(100, 100);
    place<obj_Menu_Nuevo_Exit>(300, 100);
    click_at(100, 100);
    click_at(300, 100);
    frames(20);
    EXPECT_EQ(fades(), 0);
    EXPECT_EQ(b->actions, 0);
    EXPECT_FALSE(w->ended());
    global.Comprobar_Primera_Vez = 0;
    click_at(300, 100);
    frames(12);
    EXPECT_TRUE(w->ended());
}

TEST_F(MenuButtons, WhereEachButtonLeads) {
    struct {
        int from;
        eng::ObjIndex button;
        int to;
    } cases[] = {
        {rm::room_Challenge_Select, obj::obj_Menu_Nuevo_Back, rm::room_Modos_Juego},
        {rm::room_Character_Select, obj::obj_Menu_Nuevo_Back, rm::room_Modos_Juego},
        {rm::room_Endless_Mode, obj::obj_Menu_Nuevo_Back, rm::room_Modos_Juego},
        {rm::room_DailyRun_Mode, obj::obj_Menu_Nuevo_Back, rm::room_Modos_Juego},
        {rm::room_Ranking, obj::obj_Menu_Nuevo_Back, rm::room_Title},
        {rm::room_Biblioteca, obj::obj_Menu_Nuevo_Back, rm::room_Title},
        {rm::room_Pets, obj::obj_Menu_Nuevo_Back, rm::room_Title},
        {rm::room_GamepadMapping, obj::obj_Menu_Nuevo_Back, rm::room_Title},
        {rm::room_Title, obj::obj_Menu_Nuevo_Ranking, rm::room_Ranking},
        {rm::room_Title, obj::obj_Menu_Nuevo_Opciones, rm::room_Opciones},
        {rm::room_Title, obj::obj_Menu_Nuevo_Items, rm::room_Biblioteca},
        {rm::room_Title, obj::obj_Menu_Nuevo_Pets, rm::room_Pets},
        {rm::room_Modos_Juego, obj::obj_Menu_Nuevo_Challenges, rm::room_Challenge_Select},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(w->room_name(c.from) + " " + w->registry().name_of(c.button));
        enter(c.from);
        eng::Instance* b = w->create(320, 180, c.button);
        global.Modo_Juego = "Arcade";
        global.Modo_Sub_Juego = "Daily";
        click_at(b->x, b->y);  // some buttons move themselves at creation (the desktop layout)
        frames(12);
        EXPECT_EQ(eng::room(), c.to);
        if (c.button == obj::obj_Menu_Nuevo_Challenges) {
            EXPECT_EQ(global.Modo_Juego, "Normal");
            EXPECT_EQ(global.Modo_Sub_Juego, "");
        }
    }
}

TEST_F(MenuButtons, BackIsDrawnAndPressedAtItsOwnSizeInTheLibraryAndPets) {
    for (int room : {rm::room_Biblioteca, rm::room_Ranking}) {
        enter(room);
        auto* back = place<obj_Menu_Nuevo_Back>(100, 100);
        frame();
        const double size = room == rm::room_Biblioteca ? 1 : 2;
        EXPECT_EQ(back->image_xscale, size) << room;
        // Just outside the sprite's own box but inside the doubled one.
        click_at(100 + 16, 100);
        frames(12);
        EXPECT_EQ(eng::room() == rm::room_Title, size == 2) << room;
    }
}

TEST_F(MenuButtons, ExitShowsItsFramesTheOtherWayRound) {
    enter(rm::room_Title);
    auto* exit = place<obj_Menu_Nuevo_Exit>(300, 100);
    auto* play = place<obj_Menu_Nuevo_Play>(100, 100);
    px = 500;
    frame();
    EXPECT_EQ(exit->image_index, 1);
    EXPECT_EQ(play->image_index, 0);
    px = 300, py = 100;
    frame();
    EXPECT_EQ(exit->image_index, 0);
    px = 100;
    frame();
    EXPECT_EQ(exit->image_index, 1);
    EXPECT_EQ(play->image_index, 1);
}

TEST_F(MenuButtons, ContinueWithoutASavedRunIsInert) {
    enter(rm::room_Title);
    auto* cont = place<obj_Menu_Nuevo_Continuar>(199, 240);
    EXPECT_EQ(cont->save, 0);
    px = 199, py = 264;
    frames(10);
    EXPECT_EQ(cont->giro, 0);
    EXPECT_EQ(cont->image_index, 0);
    click_at(199, 264);  // on its label
    EXPECT_EQ(fades(), 0);
    frames(15);
    EXPECT_FALSE(run_restore_requested());
    EXPECT_EQ(eng::room(), rm::room_Title);
    // A snapshot that appears later does not bring the button to life.
    continue_snapshot_save();
    px = 0;
    frame();
    click_at(199, 264);  // on its label
    frames(15);
    EXPECT_EQ(eng::room(), rm::room_Title);
    EXPECT_EQ(cont->giro, 0);
}

TEST_F(MenuButtons, ContinueRestoresTheSavedRunOnceAtTheEndOfTheFrame) {
    enter(rm::room_RunStart);
    place<fetest::TestShot>(10, 10);
    global.Jugador_Monedas = 42;
    ASSERT_TRUE(continue_snapshot_save());
    w->with(obj::obj_Jugador_Disparo, [&](eng::Instance& i) { w->destroy(&i); });
    global.Jugador_Monedas = 0;
    enter(rm::room_Title);
    auto* cont = place<obj_Menu_Nuevo_Continuar>(199, 240);
    EXPECT_EQ(cont->save, 1);
    click_at(199, 264);  // on its label
    // The restore takes the shots the snapshot held away and starts the fade-in.
    int guard = 0;
    while (eng::room() == rm::room_Title && guard++ < 30) frame();
    EXPECT_EQ(eng::room(), rm::room_RunStart);
    EXPECT_EQ(global.Jugador_Monedas, 42);
    EXPECT_EQ(eng::instance_number(obj::obj_Jugador_Disparo), 0);
    EXPECT_EQ(eng::instance_number(obj::fx_Transition_In), 1);
    EXPECT_FALSE(run_restore_requested());
    // Asked twice in one frame, it happens once.
    request_run_restore();
    request_run_restore();
    frame();
    EXPECT_EQ(eng::instance_number(obj::fx_Transition_In), 1);
    frame();
    EXPECT_EQ(eng::instance_number(obj::fx_Transition_In), 1);
}

TEST_F(MenuButtons, ADamagedSavedRunLeavesTheTitleUsable) {
    {
        std::ofstream f(dir / "temp", std::ios::binary);
        f << "not a snapshot at all";
    }
    enter(rm::room_Title);
    place<obj_Menu_Nuevo_Continuar>(199, 240);
    click_at(199, 264);  // on its label
    frames(15);
    EXPECT_EQ(eng::room(), rm::room_Title);
    EXPECT_EQ(entries[rm::room_Title], 2);  // entered afresh: the buttons stand as new
    EXPECT_NE(eng::log_last().find("temp"), std::string::npos);
    // the refused run is kept aside, and Continue is no longer offered
    EXPECT_TRUE(std::filesystem::exists(dir / "temp.damaged"));
    EXPECT_FALSE(std::filesystem::exists(dir / "temp"));
}

TEST_F(MenuButtons, HoverWobbleSwingsAndEasesBack) {
    enter(rm::room_Title);
    auto* b = place<CountingButton>(100, 100);
    px = 100, py = 100;
    double lo = 0, hi = 0;
    std::vector<int> turns;
    double last_d = 1;
    for (int f = 0; f < 300; ++f) {
        frame();
        lo = std::min(lo, b->giro);
        hi = std::max(hi, b->giro);
        if (b->giro_d != last_d) turns.push_back(f);
        last_d = b->giro_d;
    }
    EXPECT_NEAR(lo, -9, 1);
    EXPECT_NEAR(hi, 8, 1);
    ASSERT_GE(turns.size(), 4u);
    EXPECT_NEAR(turns[3] - turns[1], 54, 2);
    px = 600;
    frames(60);
    EXPECT_NEAR(b->giro, 0, 0.05);
}

TEST_F(MenuButtons, LabelsAreUpperCasedOnceInTheFirstStep) {
    enter(rm::room_Title);
    auto* play = place<obj_Menu_Nuevo_Play>(100, 100);
    EXPECT_EQ(play->menu_text, lang(7000));
    frame();
    EXPECT_EQ(play->menu_text, eng::string_upper(lang(7000)));
    play->menu_text = "Later#Label";
    frames(3);
    EXPECT_EQ(play->menu_text, "Later#Label");
    EXPECT_EQ(play->image_xscale, 2);
}

TEST_F(MenuButtons, TheCarouselTurnsOneSlotPerKeyAndWraps) {
    enter(rm::room_Modos_Juego);
    auto* c = place<obj_Menu_Nuevo_Controller>(320, 180);
    std::vector<parent_Menu_Nuevo*> b;
    for (int k = 0; k < 4; ++k) b.push_back(place<CountingButton>(20.0 + 10 * k, 20));
    frames(2);
    EXPECT_EQ(c->pos, 0);
    EXPECT_EQ(b[0]->x, 320);
    EXPECT_EQ(b[0]->y, 205);  // slot 0 in front, 25 below the centre
    EXPECT_NEAR(b[1]->x, 470, 1e-9);
    EXPECT_EQ(b[1]->depth, -b[1]->y);
    EXPECT_EQ(b[2]->p, 2);
    std::vector<double> seen;
    for (int k = 0; k < 4; ++k) {
        raw.key_down[eng::vk::up] = true;
        frame();
        raw.key_down[eng::vk::up] = false;
        frame();
        seen.push_back(c->pos);
    }
    EXPECT_EQ(seen, (std::vector<double>{1, 2, 3, 4}));
    c->pos = 0;
    raw.key_down[eng::vk::down] = true;
    frame();
    raw.key_down[eng::vk::down] = false;
    EXPECT_EQ(c->pos, 3);
    // The size shrinks with the distance from the front point; the carousel's size is the one kept.
    frames(60);
    EXPECT_LT(b[1]->image_xscale, 1);
    EXPECT_GE(b[1]->image_xscale, 0.1);
}

}  // namespace
