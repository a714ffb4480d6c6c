// The pause and the in-game menu, driven by scripted pointer and pad input: the switch, every button, the
// settings written on the way out of the pause, the hold of RESTART, EXIT's snapshot, SAVE ME.
#include "core/globals.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/services/system_info.hpp"
#include "hud_fixture.hpp"
#include "texts/lang.hpp"

using namespace game;
using hudtest::Button;
using hudtest::HudWorld;

namespace {

class Pause : public HudWorld {
protected:
    // A click on the button of `index` where it stands.
    void click_button(int index) {
        Button* b = button(index);
        ASSERT_NE(b, nullptr) << index;
        click(b->x, b->y);
    }
    void tap_key(int key) {
        hold(key);
        frame();
        hold(key, false);
        frame();
    }
};

TEST_F(Pause, SwitchOpensAndClosesTheMenu) {
    pause();
    EXPECT_EQ(global.Pausado, 1);
    ASSERT_EQ(buttons(), 9);
    EXPECT_TRUE(map_open());
    for (int k = 0; k < kPauseButtonCount; ++k) {
        const PauseButtonSlot& s = pause_button_slots(true)[k];
        Button* b = button(s.index);
        ASSERT_NE(b, nullptr) << s.index;
        EXPECT_NEAR(b->x, s.x, 1) << s.index;
        EXPECT_NEAR(b->y, s.y, 1) << s.index;
    }
    EXPECT_NE(button(Button::kFullscreen), nullptr);  // the desktop's top-right slot
    EXPECT_EQ(button(Button::kBombMode), nullptr);
    // Nothing is written while paused; the resume writes the five settings.
    global.Quality = 0;
    global.Control_Sonido = 2;
    EXPECT_EQ(saved("QA"), -1);
    hud()->TogglePause();
    frame();
    EXPECT_EQ(global.Pausado, 0);
    EXPECT_EQ(buttons(), 0);
    EXPECT_FALSE(map_open());
    EXPECT_EQ(saved("QA"), 0);
    EXPECT_EQ(saved("S"), 2);
    EXPECT_EQ(saved("C"), global.Camara_Modo);
    EXPECT_EQ(saved("M"), global.Control_Modo);
    EXPECT_EQ(saved("AS"), global.Control_Autosave);

    // Escape and M through the minimap: pause, then resume with everything gone.
    tap_key(eng::vk::escape);
    EXPECT_EQ(global.Pausado, 1);
    EXPECT_EQ(buttons(), 9);
    global.Quality = 1;
    tap_key(eng::vk::key('M'));
    EXPECT_EQ(global.Pausado, 0);
    EXPECT_EQ(buttons(), 0);
    EXPECT_FALSE(map_open());
    EXPECT_EQ(saved("QA"), 1);
    // A tap on the minimap pauses too.
    click(586, 30, 1);
    EXPECT_EQ(global.Pausado, 1);
    hud()->TogglePause();

    // On a phone the top-right slot is Bomb Mode.
    eng::set_os_type_override(eng::OsType::Android);
    pause();
    EXPECT_NE(button(Button::kBombMode), nullptr);
    EXPECT_EQ(button(Button::kFullscreen), nullptr);
}

TEST_F(Pause, SettingButtons) {
    pause();
    global.Quality = 2;
    for (double next : {0, 1, 2}) {
        click_button(Button::kQuality);
        EXPECT_EQ(global.Quality, next);
    }
    EXPECT_EQ(button(Button::kQuality)->sub_text(), lang(61));
    global.Control_Sonido = 0;
    for (double next : {1, 2, 3, 0}) {
        click_button(Button::kSound);
        EXPECT_EQ(global.Control_Sonido, next);
        if (eng::eq(next, 3)) {
            EXPECT_EQ(eng::audio_get_master_gain(), 0);
        }
        if (eng::eq(next, 1)) {
            EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupMusic), 0);
        }
    }
    EXPECT_EQ(eng::audio_get_master_gain(), 1);
    EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupEffects), 1);
    EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupMusic), 1);
    EXPECT_EQ(saved("QA"), -1);  // stored on the next resume only
    // Pet and full screen are written at once.
    click_button(Button::kPet);
    EXPECT_EQ(global.PetVisible, 0);
    EXPECT_EQ(saved("PBLE"), 0);
    EXPECT_EQ(button(Button::kPet)->sub_text(), lang(89));
    click_button(Button::kFullscreen);
    EXPECT_EQ(global.FULLSCREEN, 1);
    EXPECT_EQ(saved("FLS"), 1);
    EXPECT_EQ(global.Pausado, 1);
    // The tap mode, on a phone.
    hud()->TogglePause();
    eng::set_os_type_override(eng::OsType::Android);
    pause();
    global.BombTapMode = 1;
    click_button(Button::kBombMode);
    EXPECT_EQ(global.BombTapMode, 0);
    EXPECT_EQ(saved("BTM"), 0);
}

TEST_F(Pause, ContinueAndThePadsPauseButton) {
    pause();
    global.Quality = 1;
    click_button(Button::kContinue);
    EXPECT_EQ(global.Pausado, 0);
    EXPECT_EQ(buttons(), 0);
    EXPECT_FALSE(map_open());
    EXPECT_EQ(saved("QA"), 1);
    // The pad's pause button released within 10 frames of pausing does nothing, later it resumes.
    hud()->TogglePause();
    frame();
    pad(eng::gp::start, true);
    frame();
    pad(eng::gp::start, false);
    frame();
    EXPECT_EQ(global.Pausado, 1);
    frames(10);
    global.Quality = 0;
    pad(eng::gp::start, true);
    frame();
    pad(eng::gp::start, false);
    frame();
    EXPECT_EQ(global.Pausado, 0);
    EXPECT_EQ(buttons(), 0);
    EXPECT_EQ(saved("QA"), 0);
}

// One pad confirm is one press, however many pointer devices lie on the button.
TEST_F(Pause, OnePadConfirmActsOnce) {
    pause();
    Button* q = button(Button::kQuality);
    point(q->x, q->y, 0);
    point(q->x + 5, q->y - 5, 1);  // a resting touch point on the same button
    global.Quality = 0;
    pad(eng::gp::face1, true);
    frame();
    pad(eng::gp::face1, false);
    frame();
    EXPECT_EQ(global.Quality, 1);
}

// Buttons gliding out of the room's middle overlap: one press, by a pad's confirm, the mouse or a touch
// point, acts on the first of them only (here QUALITY: before, SOUND changed too and RESTART began the
// restart).
TEST_F(Pause, OnePressActsOnOneOfOverlappingButtons) {
    enum Source { kPad, kMouse, kTouch };
    for (Source source : {kPad, kMouse, kTouch}) {
        pause();
        for (int index : {Button::kQuality, Button::kSound, Button::kRestart}) {
            Button* b = button(index);
            b->x = b->dx = 300;
            b->y = b->dy = 300;
        }
        global.Quality = 0;
        global.Control_Sonido = 0;
        point(300, 300);
        if (source == kPad) {
            pad(eng::gp::face1, true);
            frame();
            pad(eng::gp::face1, false);
            frame();
        } else {
            point(0, 0);
            click(300, 300, source == kMouse ? 0 : 2);
        }
        EXPECT_EQ(global.Quality, 1) << source;
        EXPECT_EQ(global.Control_Sonido, 0) << source;
        EXPECT_FALSE(eng::instance_exists(obj::fx_Transition_Out_Full)) << source;
        EXPECT_EQ(button(Button::kRestart)->Destino, -1) << source;
        hud()->TogglePause();
        frame();
    }
}

TEST_F(Pause, RestartIsHeld) {
    pause();
    const double restart_id = button(Button::kRestart)->id;
    auto charge = [&] { return w->find<Button>(restart_id)->restart_charge; };
    Button* r = button(Button::kRestart);
    const double bx = r->x, by = r->y;
    // A single press does nothing; a release on the button resets the count, sliding off and back keeps it.
    click(bx, by);
    EXPECT_EQ(charge(), 0);
    point(bx, by);
    press(true);
    frames(50);
    point(bx + 40, by);
    frames(20);
    point(bx, by);
    frames(49);
    EXPECT_EQ(charge(), 99);
    press(false);
    frame();
    EXPECT_EQ(charge(), 0);
    // Held for 101 frames: the fade starts.
    press(true);
    frames(100);
    EXPECT_FALSE(eng::instance_exists(obj::fx_Transition_Out_Full));
    frame();
    press(false);
    EXPECT_TRUE(eng::instance_exists(obj::fx_Transition_Out_Full));
    EXPECT_EQ(w->find<Button>(restart_id)->Destino, Button::kDestinoRestart);
    EXPECT_EQ(charge(), 0);
    // When the fade is over the run is torn down and a new one starts on a new seed.
    global.UNIQUE_MAP_SEED = -5;
    global.Quality = 0;
    for (int k = 0; k < 30 && w->room() != rm::init_Game; ++k) frame();
    EXPECT_EQ(w->room(), rm::init_Game);
    EXPECT_GE(global.UNIQUE_MAP_SEED, 0);
    EXPECT_LE(global.UNIQUE_MAP_SEED, 999999999);
    EXPECT_EQ(global.Pausado, 0);
    EXPECT_FALSE(player_alive());
    EXPECT_EQ(hud(), nullptr);
    EXPECT_EQ(eng::instance_number(obj::control_Dungeon), 0);
    EXPECT_EQ(saved("QA"), 0);
}

TEST_F(Pause, PadConfirmRestartsAtOnce) {
    pause();
    Button* r = button(Button::kRestart);
    point(r->x, r->y);
    pad(eng::gp::face1, true);
    frame();
    EXPECT_TRUE(eng::instance_exists(obj::fx_Transition_Out_Full));
}

// EXIT saves the run before the fade; the sweep after it removes the player without deleting the snapshot.
TEST_F(Pause, ExitSavesTheRun) {
    pause();
    click_button(Button::kExit);
    EXPECT_TRUE(continue_snapshot_exists());
    for (int k = 0; k < 30 && w->room() != rm::room_Title; ++k) frame();
    EXPECT_EQ(w->room(), rm::room_Title);
    EXPECT_FALSE(player_alive());
    EXPECT_EQ(global.Pausado, 0);
    EXPECT_TRUE(continue_snapshot_exists());
}

TEST_F(Pause, SaveMe) {
    struct Case {
        const char* mode;
        double hp;
        int room;
    } cases[] = {{"Normal", 1, rm::room_Inicial}, {"Arcade", 3, kRoom}};
    for (const Case& c : cases) {
        global.Modo_Juego = c.mode;
        floor->iri = 4;
        floor->irj = 6;
        global.Posicion_i = global.Posicion_j = 8;
        p->HP = c.hp;
        p->HP_Extra = {213};
        p->HP_Extra_Q = {2};  // special hearts do not shield the cost
        p->xRStart = 100;
        p->yRStart = 120;
        p->x = 300;
        p->recolocate = -1;
        global.Quality = 0;
        pause();
        Button* b = button(Button::kSaveMe);
        point(b->x, b->y);
        press(true);
        frame();
        press(false);
        EXPECT_EQ(w->room(), c.room) << c.mode;
        EXPECT_EQ(p->HP, c.hp - 1) << c.mode;
        EXPECT_EQ(p->x, 100) << c.mode;
        EXPECT_EQ(p->y, 120) << c.mode;
        EXPECT_GT(p->alarm[obj_Jugador::kAlarmInvulnerable], 0) << c.mode;
        EXPECT_EQ(global.Pausado, 0) << c.mode;
        EXPECT_EQ(buttons(), 0) << c.mode;
        EXPECT_FALSE(map_open()) << c.mode;
        EXPECT_EQ(saved("QA"), 0) << c.mode;  // the way out of the pause stores the settings
        const bool moved = c.room == rm::room_Inicial;
        EXPECT_EQ(global.Posicion_i, moved ? 4 : 8) << c.mode;
        EXPECT_EQ(global.Posicion_j, moved ? 6 : 8) << c.mode;
        EXPECT_EQ(p->recolocate, moved ? 1 : -1) << c.mode;
        go(kRoom);
        eng::ini_forget_cache();
        std::filesystem::remove(dir / kSaveFile);
    }
}

TEST_F(Pause, ItemsOpensTheViewer) {
    pause();
    click_button(Button::kItems);
    EXPECT_EQ(buttons(), 0);
    EXPECT_FALSE(map_open());
    EXPECT_NE(viewer(), nullptr);
    EXPECT_EQ(global.Pausado, 1);
    // A resume through the switch closes the viewer as well.
    hud()->TogglePause();
    frame();
    EXPECT_EQ(viewer(), nullptr);
}

// Every button's texts, drawn in a headless frame and read back: the setting (white, below the picture's
// icon) stays on the plate (60 px wide round the button's centre) and the caption above the plate, inside
// the button's column, in both languages and for the longest settings.
TEST_F(Pause, EveryTextStaysInsideItsButton) {
    struct Case {
        const char* language;
        double quality, sound, pet;
    } cases[] = {
        {"en", 1, 0, 1}, {"en", 2, 1, 0}, {"en", 0, 3, 1}, {"es", 1, 0, 1}, {"es", 2, 1, 0}, {"es", 0, 2, 0},
    };
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    for (const Case& c : cases) {
        eng::set_os_language_override(std::string(c.language));
        global.Quality = c.quality;
        global.Control_Sonido = c.sound;
        global.PetVisible = c.pet;
        pause();
        const eng::Image& shot = eng::gfx::frame();
        for (int k = 0; k < kPauseButtonCount; ++k) {
            const PauseButtonSlot& s = pause_button_slots(true)[k];
            int setting = 0, caption = 0;
            for (int y = s.y - 48; y < s.y + 31; ++y)
                for (int x = s.x - 40; x < s.x + 40; ++x) {
                    const uint32_t p = shot.get(x, y);
                    if (eng::px_r(p) < 200 || eng::px_g(p) < 200 || eng::px_b(p) < 200) continue;
                    const std::string where = std::string(c.language) + " button " + std::to_string(s.index) +
                                              " at " + std::to_string(x) + "," + std::to_string(y);
                    if (y >= s.y - 20) {
                        ++setting;
                        EXPECT_LT(std::abs(x - s.x), 28) << where << ": the setting runs off the plate";
                    } else if (y < s.y - 23) {
                        ++caption;
                        EXPECT_LT(std::abs(x - s.x), 39) << where << ": the caption leaves its column";
                    }
                }
            EXPECT_GT(caption, 0) << c.language << " button " << s.index;
            const bool has_setting = s.index == Button::kQuality || s.index == Button::kSound ||
                                     s.index == Button::kRestart || s.index == Button::kPet;
            EXPECT_EQ(setting > 0, has_setting) << c.language << " button " << s.index;
        }
        hud()->TogglePause();
        frames(2);
    }
    eng::gfx::set_raster(false);
    eng::set_os_language_override(std::nullopt);
}

}  // namespace
