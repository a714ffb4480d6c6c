// The mode select and the run set-up: where each mode button leads and what it sets, the typed seed, the
// difficulty cycle with the endless panel, the boss-rush lock, and the daily run with and without a
// network connection.
#include "frontend/run_setup.hpp"

#include <string>

#include "frontend/obj_Menu_Nuevo_BossRush.hpp"
#include "frontend/obj_Menu_Nuevo_DailyRun_Info.hpp"
#include "frontend/obj_Menu_Nuevo_Dificultad.hpp"
#include "frontend/obj_Menu_Nuevo_Endless_Info.hpp"
#include "frontend/obj_Menu_Nuevo_Seed.hpp"
#include "frontend/road_rooms.hpp"
#include "road_fixture.hpp"

namespace roadtest {
namespace {

using namespace game;

// Drives the mode select, the endless screen and the daily run by scripted clicks, typed prompts
// and posted HTTP answers, then reads the globals, the current room and the instances left alive.
// What a screen should find in the save file is stored after boot() and before entering it. Looped
// cases boot again inside one world and one data folder, so whatever a case needs is set anew. A
// mode button that accepts a press shows it by the fx_Transition_Out instance it creates.
class RunSetup : public RoadWorld {
protected:
    void SetUp() override {
        RoadWorld::SetUp();
        write_save("[S]\nN=\"HERO\"\n");
    }
    // A click and the fade after it, up to the room change.
    void press(double x, double y) {
        click_at(x, y);
        // click_at ends on the frame of the release, so a fade started by it already exists here;
        // if none was started, the wait runs no frames.
        frames_until([] { return eng::instance_number(obj::fx_Transition_Out) == 0; }, 30);
        frame();
    }
    // Delivers an answer as an Http async event and runs a frame so that the panel handles it. In
    // these tests status 0 is a finished request and 1 a failed one.
    void answer_http(double id, double status, const std::string& text) {
        eng::AsyncEvent e;
        e.kind = eng::AsyncKind::Http;
        e.data["id"] = eng::Value(id);
        e.data["status"] = eng::Value(status);
        e.data["result"] = eng::Value(text);
        w->post_async(e);
        frame();
    }
};

TEST(TypedSeed, EveryCharacterThatIsNoDigitBecomesItsCode) {
    // Digits are kept and the decimal code of any other character is written in its place, then
    // the whole is read as one number: "A1" gives 65 and 1, so 651. The minus of "-7" is no sign
    // but code 45, so 457.
    struct Case {
        const char* text;
        double seed;
    } cases[] = {
        {"42", 42},
        {"A1", 651},
        {"-7", 457},
        {"abc", 979899},
        {"ABC", 656667},
        {"a b", 973298},
        {"\xC3\xB1", 241},                       // a letter beyond ASCII writes its code point
        {"9007199254740993", 9007199254740992},  // rounded as a 64-bit real rounds it
        {"00012", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<double> seed = typed_seed(c.text);
        ASSERT_TRUE(seed.has_value());
        EXPECT_EQ(*seed, c.seed);
    }
    // 308 nines still fit a real; past that the number would be infinite, and the entry is not used.
    EXPECT_TRUE(typed_seed(std::string(308, '9')).has_value());
    EXPECT_FALSE(typed_seed(std::string(309, '9')).has_value());
    EXPECT_FALSE(typed_seed(std::string(200, 'z')).has_value()) << "600 digits";
    EXPECT_FALSE(typed_seed("").has_value());
}

TEST_F(RunSetup, EachModeButtonSetsItsRunAndLeadsOn) {
    struct Case {
        double x, y;
        int room;
        const char* mode;
        bool new_seed;
    } cases[] = {
        {77, 206, rm::room_Character_Select, "Normal", false},  // Adventure
        {174, 238, rm::room_Endless_Mode, "Endless", true},     // Endless: its screen draws a seed
        {366, 236, rm::room_Character_Select, "Arcade", true},
        {560, 240, rm::room_Challenge_Select, "Normal", true},  // Challenges: its screen draws a seed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode + std::to_string(c.room));
        boot_into(rm::room_Modos_Juego);
        // Left-over values that the button must replace. They are set after boot_into because
        // entering the mode select draws a seed of its own, which would overwrite the 17.
        global.Modo_Sub_Juego = "Daily";
        global.Endless_Mob_Level = 9;
        global.UNIQUE_MAP_SEED = 17;
        press(c.x, c.y);
        EXPECT_TRUE(in(c.room));
        EXPECT_EQ(global.Modo_Juego, c.mode);
        EXPECT_EQ(global.Modo_Sub_Juego, "");
        // 17 still there means no new seed was drawn. Adventure must keep it, since a typed seed
        // reaches the run that way.
        EXPECT_EQ(global.UNIQUE_MAP_SEED != 17, c.new_seed);
        if (c.room == rm::room_Character_Select) {
            EXPECT_EQ(global.Endless_Mob_Level, 1);
        }
    }
}

TEST_F(RunSetup, EnteringTheModeSelectGivesFreshPoolsAndSeed) {
    boot();
    global.Modo_Challenge = 4;
    global.Modo_Challenge_Activo = 1;
    global.Modo_Dificultad = "Insane";
    global.UNIQUE_MAP_SEED = 17;
    enter(rm::room_Modos_Juego);
    EXPECT_EQ(global.Modo_Challenge, -1) << "new_game clears a chosen challenge";
    EXPECT_EQ(global.Modo_Challenge_Activo, 0);
    EXPECT_NE(global.UNIQUE_MAP_SEED, 17);
    EXPECT_GE(global.UNIQUE_MAP_SEED, 0);
    EXPECT_LE(global.UNIQUE_MAP_SEED, 999999999);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, std::floor(global.UNIQUE_MAP_SEED));
    EXPECT_EQ(global.Modo_Dificultad, "Normal") << "its difficulty button was made";
}

TEST_F(RunSetup, ATypedSeedIsKeptForAnAdventureButNotForTheEndlessScreen) {
    boot_into(rm::room_Modos_Juego);
    auto* seed = first<obj_Menu_Nuevo_Seed>();
    click_at(road_place::kModeSeed[0], road_place::kModeSeed[1]);
    EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 0) << "the prompt opens at once";
    ASSERT_TRUE(eng::dialog_showing());
    cancel_prompt();
    // The answer arrives at the end of the frame that taps the key, so the button reacts in this
    // one.
    frame();
    EXPECT_EQ(seed->image_index, 0);
    EXPECT_EQ(seed->w, 1) << "a cancelled prompt leaves the button waiting";
    click_at(road_place::kModeSeed[0], road_place::kModeSeed[1]);
    answer_prompt("A1");
    frame();
    EXPECT_EQ(global.UNIQUE_MAP_SEED, 651);
    EXPECT_EQ(seed->image_index, 1);
    EXPECT_EQ(seed->w, 0);

    // A seed too long for a real keeps the one in force.
    click_at(road_place::kModeSeed[0], road_place::kModeSeed[1]);
    // 150 times 122 makes 450 digits, more than the 308 a real can hold, so typed_seed yields
    // nothing and 651 stays.
    answer_prompt(std::string(150, 'z'));
    frame();
    EXPECT_EQ(global.UNIQUE_MAP_SEED, 651);

    press(road_place::kModeAdventure[0], road_place::kModeAdventure[1]);
    ASSERT_TRUE(in(rm::room_Character_Select));
    EXPECT_EQ(global.UNIQUE_MAP_SEED, 651);

    // Coming back makes new buttons and a new seed; the pointer seed belongs to the earlier visit
    // and must not be used from here on.
    enter(rm::room_Modos_Juego);
    click_at(road_place::kModeSeed[0], road_place::kModeSeed[1]);
    answer_prompt("42");
    frame();
    press(174, 238);  // Endless
    ASSERT_TRUE(in(rm::room_Endless_Mode));
    EXPECT_NE(global.UNIQUE_MAP_SEED, 42);
}

TEST_F(RunSetup, DifficultyTurnsThroughItsThreeValuesAndRefreshesTheEndlessPanel) {
    boot();
    // Stored before the room is entered, so the level for Hard is in the file when the panel is
    // made and when the difficulty turns.
    store("S", "EDLHard", 3);
    enter(rm::room_Endless_Mode);
    auto* panel = first<obj_Menu_Nuevo_Endless_Info>();
    auto* button = first<obj_Menu_Nuevo_Dificultad>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(global.Modo_Dificultad, "Normal");
    EXPECT_EQ(panel->level, 1);
    struct Step {
        const char* difficulty;
        double level;
        int frame;
    } steps[] = {{"Hard", 3, 3}, {"Insane", 1, 5}, {"Normal", 1, 1}};  // no level saved for Insane: 1
    for (const Step& s : steps) {
        SCOPED_TRACE(s.difficulty);
        // The steps build on one another: from Normal the clicks give Hard, Insane and Normal
        // again. No room change happens in between, so panel and button stay valid.
        click_at(button->x, button->y);
        EXPECT_EQ(global.Modo_Dificultad, s.difficulty);
        EXPECT_EQ(panel->level, s.level);
        EXPECT_EQ(global.Endless_Mob_Level, s.level);
        EXPECT_EQ(button->image_index, s.frame);
        EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 0);
    }
}

TEST_F(RunSetup, BossRushOpensOnlyWithBothHalvesWon) {
    struct Case {
        double a, b;
        bool open;
    } cases[] = {{0, 0, false}, {1, 0, false}, {0, 1, false}, {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + std::to_string(c.b));
        boot();
        // Both halves are written in each case because the save file lasts through the loop and
        // would still hold the case before.
        store("BRU", "A", c.a);
        store("BRU", "B", c.b);
        enter(rm::room_Modos_Juego);
        EXPECT_EQ(first<obj_Menu_Nuevo_BossRush>()->unlock, c.open ? 1 : 0);
        global.UNIQUE_MAP_SEED = 17;
        click_at(464, 204);
        EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), c.open ? 1 : 0);
        frames(15);
        EXPECT_EQ(in(rm::room_Character_Select), c.open);
        if (c.open) {
            EXPECT_EQ(global.Modo_Juego, "BossRush");
            EXPECT_NE(global.UNIQUE_MAP_SEED, 17);
        }
    }
}

TEST_F(RunSetup, DailyRunWithoutANetworkShowsTheMessageAndRebuildsTheScreen) {
    boot_into(rm::room_Modos_Juego);
    // Turned away from Normal first, so that finding Normal afterwards shows the buttons were made
    // again.
    click_at(road_place::kModeDifficulty[0], road_place::kModeDifficulty[1]);
    ASSERT_EQ(global.Modo_Dificultad, "Hard");
    const double seed = global.UNIQUE_MAP_SEED;
    const double first_button = first<obj_Menu_Nuevo_Dificultad>()->id;
    press(271, 206);
    EXPECT_TRUE(in(rm::room_Modos_Juego));
    EXPECT_TRUE(eng::dialog_showing()) << "the message";
    EXPECT_NE(global.UNIQUE_MAP_SEED, seed);
    EXPECT_NE(first<obj_Menu_Nuevo_Dificultad>()->id, first_button);
    EXPECT_EQ(global.Modo_Dificultad, "Normal");
    EXPECT_EQ(global.Modo_Sub_Juego, "");
}

TEST_F(RunSetup, DailyRunWaitsForItsOwnListThenStartsWithIt) {
    boot();
    store("S", "DLR", 5);  // the reward was paid today (the 5th)
    // The daily run's button leads here only with a network connection (this build has none); the screen
    // asks for the day's list once.
    global.Modo_Juego = "Endless";
    global.Modo_Sub_Juego = "Daily";
    enter(rm::room_DailyRun_Mode);
    auto* panel = first<obj_Menu_Nuevo_DailyRun_Info>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->done, 1);
    const double request = panel->request;
    // Counted as exactly one: entering the screen asks a single time, and the id in the log ties
    // the line to the panel's own request.
    EXPECT_EQ(
        logged(fmt::format("http {} GET: not sent, no server address (no network)", eng::string(request))),
        1);

    click_at(466, 227);
    EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 0) << "Play is inert while loading";
    // The first has a good status but a foreign id, the second the right id but status 1; either
    // mismatch must leave loaded at 0.
    answer_http(request + 100, 0, "1|2|");
    answer_http(request, 1, "1|2|");
    EXPECT_EQ(panel->loaded, 0) << "another request's answer and a failure are ignored";

    frame();
    EXPECT_EQ(panel->loaded, 0) << "with no network the request fails at the next frame";
    // 500 lies beyond the 351 item entries the save keeps, and the x in the next reply is no
    // number. One bad entry refuses the list whole, though the others are valid.
    answer_http(request, 0, "5|17|500|");
    answer_http(request, 0, "5|x|230|");
    EXPECT_EQ(panel->loaded, 0) << "a reply that is no list of run items does not load";
    answer_http(request, 0, "5|17|230|");
    frame();
    EXPECT_EQ(panel->loaded, 1);
    EXPECT_EQ(panel->dailyCount, 3);
    for (int k = 0; k < 3; ++k) EXPECT_GE(panel->dailyItem[size_t(k)], 0) << k;
    press(466, 227);
    EXPECT_TRUE(in(rm::room_Character_Select)) << "done today, Play still starts a daily run";
    EXPECT_EQ(global.Daily_Items, "5|17|230|");
    EXPECT_EQ(global.Modo_Sub_Juego, "Daily");
}

}  // namespace
}  // namespace roadtest
