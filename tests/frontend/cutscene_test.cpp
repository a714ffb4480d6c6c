// The cutscenes: every room's timer and closing fade, the two-tap skip by pointer and pad, the fades' colours
// and music levels, and the scenes' timed moments (the tower's beam, the tavern door, the label's sounds,
// the ending music carried through its three rooms). Then the whole game: a boot watched to the title, and
// won runs through their endings to the game-over screen.
#include "frontend/cutscene.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets.hpp"
#include "core/boot.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/path.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "frontend/cutscene_scenes.hpp"
#include "frontend/fx_Game_End.hpp"
#include "player/obj_Jugador.hpp"
#include "player/run_sweep.hpp"
#include "road_fixture.hpp"

namespace roadtest {
namespace {

using namespace game;

// The timer counts frames up to the start of the closing fade; the fade's own 120 frames come on
// top, so a room with 450 lasts 570.
struct Scene {
    int room, timer, next;
};
// The intro in its order, then the endings: each room's timer and where its closing fade leads.
const Scene kIntro[] = {
    {rm::cutscene01, 450, rm::cutscene03},       {rm::cutscene03, 950, rm::cutscene01_02},
    {rm::cutscene01_02, 900, rm::cutscene03_02}, {rm::cutscene03_02, 700, rm::cutscene02},
    {rm::cutscene02, 450, rm::cutscene01_03},    {rm::cutscene01_03, 500, rm::cutscene04},
    {rm::cutscene04, 550, rm::room_Title},
};
// Two endings are a single room; the third is a chain of three, and each of the three leads to the
// game-over room in the end.
const Scene kEndings[] = {
    {rm::cutscene05, 500, rm::room_GameOver},    {rm::cutscene06, 500, rm::room_GameOver},
    {rm::cutscene01_04, 400, rm::cutscene03_03}, {rm::cutscene03_03, 600, rm::cutscene07},
    {rm::cutscene07, 500, rm::room_GameOver},
};

class Cutscenes : public RoadWorld {
protected:
    // Looked up anew on each call, so after a room change a test gets the present room's instance
    // and not a stale pointer.
    objCutsceneGeneral* general() { return first<objCutsceneGeneral>(); }
    // One tap takes two frames, one with the button down and one with it up. Two taps in a row
    // therefore cost four frames, which matters where a test counts on a fade still running.
    void release_click() {
        left_down = true;
        frame();
        left_down = false;
        frame();
    }
    // Frames in this room until it changes; the room reached.
    int frames_in_room(int limit = 2000) {
        // The room is noted before any frame runs, so the count ends on the frame that leaves it,
        // wherever it leads.
        const int here = eng::room();
        return frames_until([&] { return !in(here); }, limit);
    }
};

TEST_F(Cutscenes, EveryRoomLastsItsTimerAndAClosingFadeOf120FramesAndLeadsOn) {
    boot();
    std::vector<Scene> all(std::begin(kIntro), std::end(kIntro));
    all.insert(all.end(), std::begin(kEndings), std::end(kEndings));
    for (const Scene& s : all) {
        // The room is entered with room_goto and settle, so the first frame counted is the room's
        // own first and the count can equal the timer exactly.
        w->room_goto(s.room);
        w->settle();
        ASSERT_TRUE(in(s.room));
        ASSERT_NE(general(), nullptr) << s.room;
        // The fade starts when the timer runs out, and the room changes on its 121st drawn frame.
        EXPECT_EQ(frames_until([&] { return eng::instance_exists<objCutsceneTransition>(); }, 2000), s.timer)
            << s.room;
        // The frame that ended the count above already drew the fade once, so 120 more bring it to
        // its 121st drawing.
        EXPECT_EQ(frames_in_room(), 120) << s.room;
        EXPECT_TRUE(in(s.next)) << s.room << " went to " << eng::room();
    }
}

TEST_F(Cutscenes, OneTapShowsTheHintFor180FramesTwoTapsSkipFromEveryRoom) {
    boot_into(rm::cutscene01);
    release_click();
    ASSERT_TRUE(general()->window_open());
    // Read while the window is open, to show that the timer goes on falling by one a frame under
    // the hint.
    const double timer = general()->alarm[0];
    EXPECT_EQ(frames_until([&] { return !general()->window_open(); }, 400), 180);
    EXPECT_TRUE(in(rm::cutscene01)) << "the scene goes on";
    EXPECT_DOUBLE_EQ(general()->alarm[0], timer - 180) << "taps never touch the timer";
    // The window has closed by now, so this tap counts as a first one and must not skip.
    release_click();
    EXPECT_TRUE(general()->window_open()) << "the next tap opens the window again";

    std::vector<Scene> all(std::begin(kIntro), std::end(kIntro));
    all.insert(all.end(), std::begin(kEndings), std::end(kEndings));
    for (const Scene& s : all) {
        enter(s.room);
        release_click();
        // The second tap comes 100 frames later, well within the 180 that the window stays open.
        frames(100);
        release_click();
        EXPECT_TRUE(in(cutscene_skip_room(s.room))) << s.room;
        // The expected room is also worked out from cutscene_is_ending, so the check doesn't rest
        // on cutscene_skip_room alone.
        EXPECT_EQ(cutscene_skip_room(s.room),
                  cutscene_is_ending(s.room) ? rm::room_GameOver : rm::room_Title);
    }
    // A tap during the closing fade still skips.
    enter(rm::cutscene02);
    // This room's timer is 450, so 460 frames end about ten frames into the fade. Left alone, the
    // fade would lead to cutscene01_03; reaching the title shows that the taps did it.
    frames(460);
    ASSERT_TRUE(eng::instance_exists<objCutsceneTransition>());
    release_click();
    release_click();
    EXPECT_TRUE(in(rm::room_Title));
}

TEST_F(Cutscenes, AHeldPadButtonCountsOnceAndOnlyMappedButtonsCount) {
    boot_into(rm::cutscene03);
    // The binding is a button constant, while the raw pad's array starts at 0, hence the
    // subtraction of kFirstButton below.
    const int button = int(global.GP_SHOOT_DOWN);
    raw.pad[1].connected = true;
    raw.pad[1].down[button - eng::gp::kFirstButton] = true;
    // The fixture lets go of pad buttons after each frame: hold it by pressing it again every frame.
    for (int k = 0; k < 60; ++k) {
        raw.pad[1].down[button - eng::gp::kFirstButton] = true;
        frame();
    }
    EXPECT_TRUE(in(rm::cutscene03)) << "held for a second: one tap";
    EXPECT_TRUE(general()->window_open());
    // A frame without the button is needed between the two presses; without it the next press
    // would be part of the same hold.
    frame();  // released
    pad_tap(1, button);
    EXPECT_TRUE(in(rm::room_Title)) << "a second press skips";

    // An unmapped button is no tap.
    enter(rm::cutscene03);
    global.GP_SHOOT_UP = -1;
    const double unmapped = eng::gp::kFirstButton + 15;
    // The button is free only if no action is bound to it. If one is, the check is left out,
    // because a mapped button does count as a tap.
    bool mapped = false;
    for (int a = 0; a < kGamepadActions; ++a) mapped |= eng::eq(gp_binding(a), unmapped);
    if (!mapped) {
        pad_tap(0, int(unmapped));
        EXPECT_FALSE(general()->window_open());
    }
}

TEST_F(Cutscenes, ClosingFadesSetTheMusicLevelsAndCutscene04FadesToWhite) {
    boot();
    struct Case {
        int room;
        bool theme_follows, ambience_follows;
    } cases[] = {{rm::cutscene01, true, false},
                 {rm::cutscene03, false, true},
                 {rm::cutscene03_02, false, true},
                 {rm::cutscene04, true, false}};
    for (const Case& c : cases) {
        enter(c.room);
        // Both sounds are started by hand so that every room has both to measure, whatever music
        // it starts itself. The ambience is put at full gain to leave room for a fall.
        eng::audio_play_sound(bgm::bgmCutscenes, 1, false);
        eng::audio_play_sound(bgm::bgmBarambience, 1, true);
        eng::audio_sound_gain(bgm::bgmBarambience, 1, 0);
        frames_until([&] { return eng::instance_exists<objCutsceneTransition>(); }, 2000);
        frames(20);  // the tavern's own ramp of the theme ends in 1000 ms
        // The theme is set to 0.9 after the room's own ramp is over; set earlier, it would be
        // overwritten. 20 and 80 frames then make up the 100 at which the screen is covered.
        eng::audio_sound_gain(bgm::bgmCutscenes, 0.9, 0);
        frames(80);  // fully covered from the 100th drawn frame
        auto* t = first<objCutsceneTransition>();
        ASSERT_NE(t, nullptr);
        const double theme = eng::audio_sound_get_gain(bgm::bgmCutscenes);
        if (c.theme_follows) {
            EXPECT_NEAR(theme, 0.5, 1e-9) << c.room << ": the theme dips to half";
        } else {
            // No exact level is asked for here: it is enough that the theme is not at the half to
            // which a following fade brings it.
            EXPECT_GT(std::fabs(theme - 0.5), 0.01) << c.room << ": the fade leaves the theme where it is";
        }
        if (c.ambience_follows) {
            EXPECT_NEAR(eng::audio_sound_get_gain(bgm::bgmBarambience), 0, 1e-9) << c.room;
        } else {
            EXPECT_GT(eng::audio_sound_get_gain(bgm::bgmBarambience), 0.5) << c.room;
        }
        // The covered screen: white in cutscene04, black elsewhere.
        const std::string path = (dir / "cover.png").string();
        // Drawing to pixels is switched on for this one frame and off again after the picture is
        // saved. The frame is about the 101st of the fade, still short of the room change. The
        // middle pixel, read back from the file, stands for the whole cover.
        eng::gfx::set_raster(true);
        frame();
        eng::gfx::compose();
        ASSERT_TRUE(eng::gfx::save_screenshot(path));
        eng::gfx::set_raster(false);
        eng::Image shot;
        ASSERT_TRUE(eng::read_png(path, shot));
        EXPECT_EQ(eng::px_colour(shot.get(shot.w / 2, shot.h / 2)),
                  c.room == rm::cutscene04 ? eng::c_white : eng::c_black)
            << c.room;
        // Silences both sounds so that no voice or gain is carried into the next case.
        eng::audio_stop_all();
    }
}

TEST_F(Cutscenes, TheOpeningFadeIsGoneAfter10FramesAndLiftsTheTheme) {
    boot_into(rm::cutscene05);
    // The theme is lowered first, so the gain of 1 found below must come from the opening fade.
    eng::audio_sound_gain(bgm::bgmCutscenes, 0.2, 0);
    EXPECT_TRUE(eng::instance_exists<objCutsceneIntro>());
    // One of the ten frames has already passed on entering the room, so nine are left to count.
    EXPECT_EQ(frames_until([&] { return !eng::instance_exists<objCutsceneIntro>(); }, 30), 10 - 1);
    EXPECT_NEAR(eng::audio_sound_get_gain(bgm::bgmCutscenes), 1, 1e-9);
}

TEST_F(Cutscenes, TheSceneClockReaches1OnThe286thFrameAndTheSecondClockFollows) {
    boot();
    w->room_goto(rm::cutscene01_02);
    w->settle();
    auto* c = first<objCutscene01Controller>();
    ASSERT_NE(c, nullptr);
    // The first clock is still short after 285 frames, and full one frame later. The second clock
    // must stand at 0 in that same frame: it starts on the frame after the first is full, not
    // together with it.
    frames(285);
    EXPECT_LT(c->time, 1);
    frame();
    EXPECT_DOUBLE_EQ(c->time, 1);
    EXPECT_DOUBLE_EQ(c->time2, 0);
    frame();
    EXPECT_GT(c->time2, 0) << "the second clock runs from frame 287";
}

TEST_F(Cutscenes, TheTowerFiresOnFrame692OfCutscene01_02AndTheBeamHoldsToTheEnd) {
    boot();
    w->room_goto(rm::cutscene01_02);
    w->settle();
    auto* tower = first<objCutscene01Tower>();
    ASSERT_NE(tower, nullptr);
    // The room's timer is 900, so the shot comes before the closing fade. The 200 frames that
    // follow end at 892, and the beam is checked just before the fade begins.
    EXPECT_EQ(frames_until([&] { return eng::eq(tower->lazer, 1); }, 900), 692);
    EXPECT_TRUE(eng::instance_exists<sprCutscene01Muzzy>()) << "the muzzle flash";
    EXPECT_NEAR(tower->prelazer, 60, 1e-9);
    frames(200);
    EXPECT_TRUE(eng::eq(tower->lazer, 1) && eng::eq(tower->lazer2, 1));
    EXPECT_TRUE(eng::audio_is_playing(snd::sndTowerBeam));

    // The ending's first room: the beam on from the start, stopped for good after 180 frames.
    enter(rm::cutscene01_04);
    // The new room has its own tower, so the pointer from the first room is replaced before it is
    // read.
    tower = first<objCutscene01Tower>();
    EXPECT_TRUE(eng::eq(tower->lazer, 1));
    frames(180);
    EXPECT_TRUE(eng::eq(tower->lazer2, 0));
    EXPECT_TRUE(eng::instance_exists<objCutscene03Flash>());
    // A further 100 frames show that the beam doesn't come back. That is frame 280 or so of a room
    // whose timer is 400, so the scene is still playing.
    frames(100);
    EXPECT_TRUE(eng::eq(tower->lazer2, 0));
    EXPECT_FALSE(eng::audio_is_playing(snd::sndTowerBeam));
}

TEST_F(Cutscenes, TheTavernDoorCounterRunsFromFrame283To552AndTheVillainKeepsToCutscene03) {
    boot();
    w->room_goto(rm::cutscene03);
    w->settle();
    auto* c = first<objCutscene03Controller>();
    auto* villain = first<objCutscene03Murkmaw>();
    auto* label = first<objCutscene03MurkmawMoustache>();
    ASSERT_TRUE(c && villain && label);
    // The counter is below 0 until the door scene starts and reaches 0 on frame 283. From there it
    // rises by one a frame, so the waits below add up to its value: 121, then 301, then 500.
    EXPECT_EQ(frames_until([&] { return c->door >= 0; }, 400), 283);
    EXPECT_TRUE(villain->visible);
    frames(121);
    EXPECT_TRUE(label->visible) << "from 121";
    frames(180);
    EXPECT_FALSE(label->visible) << "after 300";
    frames(199);
    EXPECT_DOUBLE_EQ(c->door, 500);
    EXPECT_FALSE(villain->visible) << "the door slams at 500";
    EXPECT_TRUE(eng::instance_exists<objCutscene03Flash>());
    // The highest value is kept, not the last. The counter reaches 552 on frame 835 (283 + 552),
    // before the room's timer of 950 runs out, so it is the counter's own limit that stops it. The
    // loop may run into the room change, hence the test that the controller is still alive.
    double most = 0;
    for (int k = 0; k < 400 && in(rm::cutscene03); ++k) {
        frame();
        if (c->alive()) most = std::max(most, c->door);
    }
    EXPECT_DOUBLE_EQ(most, 552);

    for (int room : {rm::cutscene03_02, rm::cutscene03_03}) {
        enter(room);
        // The two instances are looked up on every frame and may be missing: absent and hidden
        // both pass. The 500 frames stay within these rooms' timers of 700 and 600.
        bool seen = false;
        for (int k = 0; k < 500; ++k) {
            frame();
            auto* v = first<objCutscene03Murkmaw>();
            auto* l = first<objCutscene03MurkmawMoustache>();
            seen |= (v && v->visible) || (l && l->visible);
        }
        EXPECT_FALSE(seen) << room;
    }
}

TEST_F(Cutscenes, TheLabelSoundsTwiceACycleOnlyWhileShown) {
    boot();
    w->room_goto(rm::cutscene03);
    w->settle();
    auto* label = first<objCutscene03MurkmawMoustache>();
    ASSERT_NE(label, nullptr);
    // Starts of the sound: a new voice, seen as its newest voice's position going back.
    int starts = 0, starts_hidden = 0;
    double last = -1;
    int last_voices = 0;
    // 940 frames keep the test inside the room, whose timer is 950.
    for (int k = 0; k < 940; ++k) {
        frame();
        const int voices = eng::audio_voices_of(snd::sndCutscenesMoustache);
        const double pos = voices ? eng::audio_sound_get_track_position(snd::sndCutscenesMoustache) : -1;
        // More voices than before mean a new start on top of one still playing. If an old voice
        // ends in the frame a new one begins, the number stays the same, but the position drops,
        // and that counts too. With no voice the position is taken as -1, so silence is never a
        // start.
        const bool started = voices > last_voices || (voices > 0 && pos < last);
        if (started) (label->visible ? starts : starts_hidden) += 1;
        last = pos;
        last_voices = voices;
    }
    // Shown for 180 frames; a cycle of the label is 40 frames: four or five cycles, two sounds each.
    EXPECT_GE(starts, 8);
    EXPECT_LE(starts, 10);
    // An odd number would mean a cycle cut off between its two sounds.
    EXPECT_EQ(starts % 2, 0);
    EXPECT_EQ(starts_hidden, 0);
}

TEST_F(Cutscenes, TheEndingMusicCarriesThroughTheThreeEndingRoomsWithoutARestart) {
    boot();
    eng::audio_stop_all();
    w->room_goto(rm::cutscene01_04);
    w->settle();
    // The scene gets one frame to start its music before the voices are counted.
    frame();
    ASSERT_EQ(eng::audio_voices_of(bgm::BGM_Ending), 1);
    const double start_pos = eng::audio_sound_get_track_position(bgm::BGM_Ending);
    double prev = start_pos;
    bool restarted = false;
    // The music has to last through all three rooms and their fades: 400 + 600 + 500 + 3 * 120 =
    // 1860 frames. A negative position also ends the loop, so lost music can't make it run for
    // good.
    while (!in(rm::room_GameOver) && prev >= 0) {
        frame();
        // The checks below hold for the ending rooms, so they are skipped once the game-over room
        // is reached.
        if (in(rm::room_GameOver)) break;
        const double pos = eng::audio_sound_get_track_position(bgm::BGM_Ending);
        // A restart shows as a position that falls back to within half a second of the beginning.
        // The small margin keeps rounding from looking like a step back.
        restarted |= pos + 1e-9 < prev && pos < 0.5;
        EXPECT_EQ(eng::audio_voices_of(bgm::BGM_Ending), 1) << "room " << eng::room();
        prev = pos;
        if (in(rm::cutscene07)) {
            EXPECT_FALSE(eng::audio_is_playing(bgm::bgmCutscenes));
        }
    }
    EXPECT_TRUE(in(rm::room_GameOver));
    EXPECT_FALSE(restarted);
}

TEST_F(Cutscenes, ScenesStartTheirMusicAndCutscene04RestartsTheTheme40SecondsIn) {
    boot();
    eng::audio_stop_all();
    // The order of the rooms matters: the first two start the ambience and its lofi version, so
    // that cutscene04 has both to stop.
    enter(rm::cutscene03);
    EXPECT_TRUE(eng::audio_is_playing(bgm::bgmCutscenes));
    EXPECT_TRUE(eng::audio_is_playing(bgm::bgmBarambience));
    enter(rm::cutscene01_02);
    EXPECT_TRUE(eng::audio_is_playing(bgm::bgmBarambienceLofi));
    enter(rm::cutscene04);
    EXPECT_FALSE(eng::audio_is_playing(bgm::bgmBarambience));
    EXPECT_FALSE(eng::audio_is_playing(bgm::bgmBarambienceLofi));
    EXPECT_TRUE(eng::audio_is_playing(bgm::bgmAlphaLofi));
    // Playing is asserted before the position is read, since a position means nothing without a
    // voice.
    ASSERT_TRUE(eng::audio_is_playing(bgm::bgmCutscenes)) << "the theme is long enough to start 40 s in";
    EXPECT_NEAR(eng::audio_sound_get_track_position(bgm::bgmCutscenes), 40, 0.1);
    // The theme must also outlast the scene from that point: the timer of 550 and the fade of 120
    // are 670 frames, about 11.2 seconds at 60 a second, so it has to be longer than some 51.2
    // seconds.
    EXPECT_GT(eng::audio_sound_length(bgm::bgmCutscenes), 40 + (550 + 120) / 60.0);
    for (int s : {bgm::bgmCutscenes, bgm::bgmBarambience, bgm::bgmBarambienceLofi, bgm::bgmAlphaLofi,
                  bgm::BGM_Ending}) {
        EXPECT_TRUE(eng::audio_exists(s)) << s;
    }
}

// ---- the whole game ----

TEST_F(Cutscenes, AFreshBootWatchesTheWholeIntroToTheTitleAndTwoTapsSkipIt) {
    // No room is entered by hand in this first part: each one is reached through the fade of the
    // one before, which checks that the chain holds together.
    boot();
    run_to(rm::cutscene01, 600);
    ASSERT_TRUE(in(rm::cutscene01)) << "the logo leads to the first intro room";
    int total = 0;
    for (const Scene& s : kIntro) {
        ASSERT_TRUE(in(s.room)) << "expected room " << s.room << ", in " << eng::room();
        const int n = frames_in_room(3000);
        EXPECT_EQ(n, s.timer + 120) << s.room;
        total += n;
        EXPECT_TRUE(in(s.next)) << s.room;
    }
    // The seven timers add up to 4500 frames and the seven fades to 840.
    EXPECT_EQ(total, 5340);
    EXPECT_TRUE(in(rm::room_Title));

    // Another boot: two taps in the first intro room go straight to the title.
    enter(rm::room_Logo);
    run_to(rm::cutscene01, 600);
    ASSERT_TRUE(in(rm::cutscene01));
    frames(30);
    release_click();
    frames(60);
    release_click();
    EXPECT_TRUE(in(rm::room_Title));
}

// Adds a way to reach the endings as a player would, through a started and won run, where the
// tests above enter the rooms directly.
class WonRuns : public Cutscenes {
protected:
    void won_run(double floor_type) {
        // Clears the instances left by an earlier run before booting, because one test calls this
        // several times.
        sweep_run_instances();
        boot();
        global.Modo_Juego = "Normal";
        global.characterSelected = 0;
        new_game();
        enter(rm::init_Game);
        // The two start-up rooms pass by themselves within a few frames. The player is looked for
        // after them, and the assertion stops the helper there if no run began.
        frames_until([&] { return !in(rm::init_Game) && !in(rm::room_RunStart); }, 10);
        ASSERT_NE(first<obj_Jugador>(), nullptr);
        first<obj_Jugador>()->crownTaken = 1;
        // The floor type decides which ending follows: 6, 11 and 12 lead to the three chains in
        // the test below. It is set before fx_Game_End is created, so the value is there when that
        // instance acts.
        global.Mapa_Tipo = floor_type;
        global.Murkmaw_Dead = 1;
        eng::instance_create(0, 0, obj::fx_Game_End);
    }
};

TEST_F(WonRuns, EachTrophyGoesThroughItsEndingRoomsToTheGameOverAndTwoTapsSkipFromEach) {
    write_save("[S]\nN=\"HERO\"\nMG=10\n");
    struct Case {
        double floor;
        std::vector<int> rooms;
    } cases[] = {{6, {rm::cutscene05}},
                 {11, {rm::cutscene06}},
                 {12, {rm::cutscene01_04, rm::cutscene03_03, rm::cutscene07}}};
    for (const Case& c : cases) {
        won_run(c.floor);
        std::vector<int> seen;
        // The longest chain takes 1860 frames, so 4000 leave ample time for the run's own end
        // before it.
        for (int k = 0; k < 4000 && !in(rm::room_GameOver); ++k) {
            frame();
            // A room is noted when it differs from the last one noted, so a stay of many frames
            // gives one entry, and the order of the visits is kept.
            if (seen.empty() || seen.back() != eng::room()) seen.push_back(eng::room());
        }
        EXPECT_TRUE(in(rm::room_GameOver)) << c.floor;
        // The run's own room and the game-over room are dropped, which leaves the ending rooms to
        // compare with the expected chain.
        seen.erase(std::remove_if(seen.begin(), seen.end(), [](int r) { return !cutscene_is_ending(r); }),
                   seen.end());
        EXPECT_EQ(seen, c.rooms) << c.floor;
        // The same run skipped from each of its ending rooms.
        for (size_t skip = 0; skip < c.rooms.size(); ++skip) {
            won_run(c.floor);
            run_to(c.rooms[skip], 3000);
            ASSERT_TRUE(in(c.rooms[skip]));
            release_click();
            release_click();
            EXPECT_TRUE(in(rm::room_GameOver)) << c.rooms[skip];
        }
    }
}

TEST(CutscenePath, AFollowerWalksThePathAtItsSpeedAndStopsAtTheEnd) {
    const eng::Path straight({{0, 0}, {100, 0}}, false);
    eng::PathFollower f;
    f.start(straight, 10, eng::PathEnd::Stop);
    int n = 0;
    while (!f.advance()) ++n;
    // The speed is in units of path length per step: 10 of 100 moves the position by 0.1. The
    // tenth call returns true and ends the loop before n is raised, hence the one added.
    EXPECT_EQ(n + 1, 10);
    EXPECT_DOUBLE_EQ(f.position, 1);
    EXPECT_FALSE(f.running);
    EXPECT_DOUBLE_EQ(f.where().x, 100);
    EXPECT_FALSE(f.advance()) << "a stopped follower stays";

    f.start(straight, 30, eng::PathEnd::Reverse);
    // The fourth step would overshoot to 1.2. It is held at 1 and the excess is dropped, so the
    // fifth starts from the end itself. Carrying the excess back would give 0.8 and then 0.5.
    for (int k = 0; k < 5; ++k) f.advance();
    EXPECT_LT(f.speed, 0) << "turned back at the end";
    EXPECT_NEAR(f.where().x, 70, 1e-9) << "0.3, 0.6, 0.9, the end, and back to 0.7";

    // A smooth path passes through its points and is no shorter than the straight line through them.
    const eng::Path smooth({{0, 0}, {50, 50}, {100, 0}}, true);
    const eng::Path corner({{0, 0}, {50, 50}, {100, 0}}, false);
    EXPECT_NEAR(smooth.at(0.5).x, 50, 1);
    EXPECT_NEAR(smooth.at(0.5).y, 50, 1.5);
    EXPECT_GT(smooth.length(), 100);
    // Unsmoothed, the length is the plain sum of two legs of about 70.7 each, 141.4 together.
    EXPECT_NEAR(corner.length(), 2 * std::hypot(50, 50), 1e-9);
    EXPECT_DOUBLE_EQ(eng::Path().at(0.5).x, 0) << "an empty path";
}

}  // namespace
}  // namespace roadtest
