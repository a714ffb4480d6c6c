// The boot, the logo and the title: the logo's timing and restart, the first-run lock with the nickname box
// and its sanitising, the nickname read back from a damaged save, and the completion check.
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/services/system_info.hpp"
#include "frontend/control_Primera.hpp"
#include "frontend/obj_Logo.hpp"
#include "frontend/obj_Perfil.hpp"
#include "frontend/progression.hpp"
#include "road_fixture.hpp"

namespace roadtest {
namespace {

using namespace game;

class Title : public RoadWorld {
protected:
    // Presses the nickname box (the pointer on its box, the left button down and up).
    void press_nickname_box() {
        auto* box = first<obj_Perfil>();
        ASSERT_NE(box, nullptr);
        click_at(box->x + 60, box->y + 16);
    }
};

TEST_F(Title, TheLogoLeadsToTheTitleAfterItsTimeAndTheRKeyStartsAgain) {
    boot();
    ASSERT_NE(first<obj_Logo>(), nullptr);
    frames(5);
    EXPECT_LT(first<obj_Logo>()->x, 0) << "it starts left of the screen";
    const int n = run_to(rm::cutscene01, 400);
    EXPECT_TRUE(in(rm::cutscene01)) << "the logo leads to the first intro room";
    EXPECT_NEAR(n, 300, 5) << "240 frames, then the 60-frame slow fade";

    boot();
    frames(100);
    const double first_logo = first<obj_Logo>()->id;
    key_tap(eng::vk::key('R'));
    frame();
    ASSERT_TRUE(in(rm::room_Logo));
    EXPECT_NE(first<obj_Logo>()->id, first_logo) << "the program started again";
    EXPECT_NEAR(run_to(rm::cutscene01, 400), 300, 5);
}

TEST_F(Title, TheLogoSlidesInSquashesOnLandingAndSpringsBack) {
    boot();
    auto* logo = first<obj_Logo>();
    frames(59);
    EXPECT_EQ(logo->x, -240) << "it waits 60 frames";
    frame();
    EXPECT_GT(logo->x, -240);
    frames_until([&] { return eng::eq(logo->Moverse, 0) && logo->x > 0; }, 120);
    EXPECT_GE(logo->x, logo->xstart);
    EXPECT_LT(logo->x, logo->xstart + 120);
    EXPECT_LT(logo->xscale, 0.8);
    frames(20);
    EXPECT_EQ(logo->xscale, 1);
}

TEST_F(Title, AFirstStartLocksTheTitleUntilTheNicknameBoxTakesAnAnswer) {
    struct Case {
        const char* answer;
        const char* nickname;
    } cases[] = {
        {"ab-c d", "ABCD"},                // letters only, upper case
        {"---", ""},                       // nothing usable: the old (empty) nickname stays, the lock goes
        {"abcdefghijklmn", "ABCDEFGHIJ"},  // ten at most
        {"Zoë7", "ZO7"},                   // only the plain letters and digits count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        eng::file_delete(save_path());
        eng::ini_forget_cache();
        boot_into(rm::room_Title);
        ASSERT_NE(first<control_Primera>(), nullptr);
        EXPECT_EQ(global.Comprobar_Primera_Vez, 1);
        EXPECT_EQ(stored("S", "N"), "") << "the box writes the empty nickname at once";
        EXPECT_TRUE(eng::file_exists(save_path()));

        click_at(368, 185);  // Play
        EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 0) << "buttons ignore clicks while locked";

        press_nickname_box();
        ASSERT_TRUE(eng::dialog_showing());
        cancel_prompt();
        frame();
        EXPECT_EQ(global.Comprobar_Primera_Vez, 1) << "a cancelled prompt changes nothing";
        EXPECT_EQ(first<obj_Perfil>()->w, 1) << "and the box keeps waiting";

        press_nickname_box();
        answer_prompt(c.answer);
        frame();
        EXPECT_EQ(global.Nombre, c.nickname);
        EXPECT_EQ(stored("S", "N"), c.nickname);
        EXPECT_EQ(global.Comprobar_Primera_Vez, 0);
        EXPECT_EQ(first<obj_Perfil>()->w, 0);
        click_at(368, 185);
        EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 1) << "the buttons work again";
    }
}

TEST_F(Title, TheNicknameReadBackFromTheSaveIsSanitisedAgain) {
    struct Case {
        const char* saved;
        const char* nickname;
        bool veil;
    } cases[] = {
        {"HERO", "HERO", false},
        {"ab-cd efghijklm", "ABCDEFGHIJ", false},
        {"--", "", true},  // nothing of it is a nickname: a first run again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        global.Comprobar_Primera_Vez = 0;
        write_save(std::string("[S]\nN=\"") + c.saved + "\"\n");
        boot_into(rm::room_Title);
        EXPECT_EQ(global.Nombre, c.nickname);
        EXPECT_EQ(stored("S", "N"), c.nickname) << "written back at once";
        EXPECT_EQ(first<control_Primera>() != nullptr, c.veil);
        EXPECT_EQ(global.Comprobar_Primera_Vez, c.veil ? 1 : 0);
    }
}

// The nickname box drawn in a headless frame and read back: the longest nickname (white) and the largest
// bank (orange) stand on the box in rows of their own.
TEST_F(Title, TheLongestNicknameAndTheLargestBankStayApart) {
    global.Comprobar_Primera_Vez = 0;
    write_save("[S]\nN=\"WMWMWMWMWM\"\nMG=999999999\n");
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    boot_into(rm::room_Title);
    frames(2);
    auto* box = first<obj_Perfil>();
    ASSERT_NE(box, nullptr);
    const eng::SpriteInfo* s = eng::sprites().get(box->sprite_index);
    ASSERT_NE(s, nullptr);
    const int left = int(box->x) - s->xorig, top = int(box->y) - s->yorig;
    const eng::Image& shot = eng::gfx::frame();
    int name_top = 1000, name_bottom = -1, bank_top = 1000, bank_bottom = -1, outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 100; x < 400; ++x) {
            const uint32_t p = shot.get(x, y);
            const bool white = eng::px_r(p) > 200 && eng::px_g(p) > 200 && eng::px_b(p) > 200;
            const bool orange =
                eng::px_r(p) > 200 && eng::px_g(p) > 120 && eng::px_g(p) < 200 && eng::px_b(p) < 100;
            if (!white && !orange) continue;
            // The head on the box's left and its coin are painted white and gold; the texts stand right of
            // the head and left of the coin.
            if (x < left + 30 || x >= left + s->xorig + 120) continue;
            outside += x >= left + s->width || y < top || y >= top + s->height;
            int& t = white ? name_top : bank_top;
            int& b = white ? name_bottom : bank_bottom;
            t = std::min(t, y);
            b = std::max(b, y);
        }
    eng::gfx::set_raster(false);
    ASSERT_GE(name_bottom, 0) << "the nickname is drawn";
    ASSERT_GE(bank_bottom, 0) << "the bank is drawn";
    EXPECT_LT(name_bottom, bank_top) << "the bank's digits run into the nickname";
    EXPECT_EQ(outside, 0) << "a text leaves the box";
}

TEST_F(Title, TheCompletionCheckStoresTheFlagOnceEverythingIsDone) {
    auto mark_all = [&](int last_mark, int challenges) {
        eng::ini_open("save.ini");
        eng::ini_write_string("S", "N", "HERO");
        for (int c = 0; c < 14; ++c)
            for (int m = 0; m <= last_mark; ++m)
                eng::ini_write_real("SC" + std::to_string(c), std::to_string(m), 1);
        for (int k = 0; k < challenges; ++k) eng::ini_write_real("CHAL" + std::to_string(k), "0", 1);
        eng::ini_close();
    };
    struct Case {
        int last_mark, challenges, room;
        bool completed;
    } cases[] = {
        {5, 20, rm::room_Title, true},
        {5, 19, rm::room_Title, false},  // one challenge open
        {3, 20, rm::room_Title, false},  // the Skeleton King and the Master Mimic missing
        {3, 20, rm::room_Title_Windows, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.last_mark) + " " + std::to_string(c.challenges) + " " +
                     std::to_string(c.room));
        eng::file_delete(save_path());
        eng::ini_forget_cache();
        steam.set.clear();
        boot();
        mark_all(c.last_mark, c.challenges);
        enter(c.room);
        EXPECT_EQ(stored_real("FLGM", "0", 0), c.completed ? 1 : 0);
        EXPECT_EQ(global.GAME_COMPLETED, c.completed ? 1 : 0);
        EXPECT_EQ(steam.achievement_get("L_HAIRRYITEM"), c.completed);
    }
    // On a phone the cloud copy of the save file is handed over by every visit of the title, not of its
    // twin; the desktop build never hands it over (the store service logs each request it gets).
    const std::string copy = "(Save File) not saved to the cloud; no store service in this build";
    const int copies = logged_ending(copy);
    enter(rm::room_Title);
    EXPECT_EQ(logged_ending(copy), copies);
    eng::set_os_type_override(eng::OsType::Android);
    enter(rm::room_Title);
    enter(rm::room_Title_Windows);
    eng::set_os_type_override(std::nullopt);
    EXPECT_EQ(logged_ending(copy), copies + 1);
}

}  // namespace
}  // namespace roadtest

namespace roadtest {
namespace {

// The older generation of title buttons acts on the press, after the fade; Back and Exit also during the
// first-run lock, the tower-mode button only darkens the screen once.
TEST_F(Title, TheOlderButtonsActOnThePress) {
    struct Case {
        eng::ObjIndex type;
        bool locked;
        int room;  // where the press leads; -1 the program ends
    } cases[] = {
        {obj::obj_Menu_Modos, false, rm::room_Modos_Juego},
        {obj::obj_Menu_Modos, true, rm::room_Title},  // ignored while locked
        {obj::obj_Menu_Volver_Menu, true, rm::room_Title},
        {obj::obj_Menu_ModoTorre, false, rm::room_Title},
        {obj::obj_Menu_ModoTorre_Play, false, rm::room_Inicial},  // a run without the character select
        {obj::obj_Menu_Exit, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.locked ? " locked" : ""));
        eng::file_delete(save_path());
        eng::ini_forget_cache();
        if (!c.locked) write_save("[S]\nN=\"HERO\"\n");
        global.Comprobar_Primera_Vez = 0;
        boot_into(rm::room_Title);
        ASSERT_EQ(global.Comprobar_Primera_Vez, c.locked ? 1 : 0);
        const double entered = first<obj_Perfil>()->id;
        eng::Instance* b = eng::instance_create(40, 40, c.type);
        b->leftPressed();
        if (c.type == obj::obj_Menu_Exit) {
            EXPECT_TRUE(w->ended()) << "at once, without a fade";
            continue;
        }
        frames(15);
        EXPECT_TRUE(in(c.room));
        if (c.type == obj::obj_Menu_Volver_Menu) {
            EXPECT_NE(first<obj_Perfil>()->id, entered) << "the title was entered again";
        }
        if (c.type == obj::obj_Menu_ModoTorre) {
            EXPECT_EQ(first<obj_Perfil>()->id, entered) << "the screen stays";
            EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 0);
        }
    }
}

}  // namespace
}  // namespace roadtest
