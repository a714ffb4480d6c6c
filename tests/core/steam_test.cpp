/*
 * Tests the game's platform features against a scripted client instead of the real one. A test
 * installs the client with set_steam_client, boots the core world, runs frames or requests an
 * unlock, and then reads what the client recorded or what landed in globals, the log and the
 * working directory. The screenshot tests also need the graphics installed and the raster on
 * before boot. The last test leaves the client aside and checks the lists that the config room
 * puts on the clipboard.
 */
#include "core/steam.hpp"

#include <filesystem>
#include <set>

#include "core/boot.hpp"
#include "core/config_screen.hpp"
#include "core/pools.hpp"
#include "core_fixture.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/services/clipboard.hpp"
#include "engine/services/steam.hpp"

namespace {

using coretest::CoreWorld;
using game::global;

// One flag, ready, answers initialised, stats_ready and overlay_enabled together, so a test
// switches the whole client on or off in one step.
struct FakeSteam : eng::SteamClient {
    bool ready = true;
    bool want_shot = false;
    std::set<std::string> achieved;
    int sets = 0;
    std::vector<std::string> shots;
    bool initialised() override { return ready; }
    bool stats_ready() override { return ready; }
    bool overlay_enabled() override { return ready; }
    double user_id() override { return 76561198000000000.0; }
    bool achievement_get(const std::string& n) override { return achieved.count(n) > 0; }
    // The set hides a repeated grant, so sets counts the calls themselves; that is how a test
    // tells one grant from two.
    void achievement_set(const std::string& n) override {
        achieved.insert(n);
        ++sets;
    }
    bool screenshot_requested() override { return want_shot; }
    void send_screenshot(const std::string& f, int, int) override { shots.push_back(f); }
};

struct SteamWorld : CoreWorld {
    // A fake is a local of the test body and is already gone here, so the pointer is cleared
    // before the base teardown runs.
    void TearDown() override {
        eng::set_steam_client(nullptr);
        CoreWorld::TearDown();
    }
};

TEST_F(SteamWorld, AbsentClientSetsNothingButEveryRequestIsLogged) {
    boot();
    game::steam_unlock("L_BOSSKEY");
    EXPECT_EQ(eng::log_last().find("achievement requested: L_BOSSKEY") != std::string::npos, true);
    EXPECT_EQ(global.STEAM, 0);
}

// The client is installed but not ready at boot. One frame after it becomes ready, the features
// are on; a request made before that is dropped, not queued, so L_HUNTER stays unset.
TEST_F(SteamWorld, LateClientIsPickedUpWithinAFrameAndGrantsOnce) {
    FakeSteam fake;
    fake.ready = false;
    eng::set_steam_client(&fake);
    boot();
    game::steam_unlock("L_HUNTER");  // lost: the client is not ready yet
    fake.ready = true;
    w->frame();
    EXPECT_EQ(global.STEAM, 1);
    EXPECT_EQ(global.STEAMID, fake.user_id());
    game::steam_unlock("L_LODESLIME");
    game::steam_unlock("L_LODESLIME");
    EXPECT_EQ(fake.sets, 1);
    EXPECT_EQ(fake.achieved.count("L_HUNTER"), 0u);
    fake.ready = false;  // once on, the features stay on
    game::steam_enable();
    EXPECT_EQ(global.STEAM, 1);
}

TEST_F(SteamWorld, ScreenshotKeySavesNamedPngsWithoutTheClient) {
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    boot();
    std::vector<std::string> files;
    for (int shot = 0; shot < 2; ++shot) {
        eng::RawInput raw;
        raw.key_down[eng::vk::f12] = true;
        eng::input().begin_frame(raw);
        w->frame();
        // An empty input frame releases F12, so the second pass of the loop is a fresh press and
        // gives a second file.
        eng::input().begin_frame(eng::RawInput{});
        w->frame();
    }
    eng::gfx::set_raster(false);
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.rfind("themurkmawstower_", 0) == 0) files.push_back(name);
    }
    ASSERT_EQ(files.size(), 2u);
    for (const std::string& f : files) {
        EXPECT_EQ(f.substr(f.size() - 4), ".png");
        // The prefix has 17 characters and ".png" has 4, so the middle part is the name's length
        // less 21. It must be non-empty and hold digits only.
        std::string digits = f.substr(17, f.size() - 21);
        EXPECT_FALSE(digits.empty());
        EXPECT_EQ(eng::string_digits(digits), digits);
    }
}

TEST_F(SteamWorld, ClientScreenshotRequestsAreSavedAndHandedOver) {
    FakeSteam fake;
    eng::set_steam_client(&fake);
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    boot();
    w->frame();
    fake.want_shot = true;
    // The request is up for exactly one frame, which is why exactly one shot is expected.
    w->frame();
    eng::gfx::set_raster(false);
    ASSERT_EQ(fake.shots.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(fake.shots[0]));
    EXPECT_NE(fake.shots[0].find("themurkmawstower_"), std::string::npos);
}

TEST_F(CoreWorld, DeveloperScreenCopiesTheRegeneratedLists) {
    boot();
    game::new_game();
    eng::room_goto(game::rm::config);
    w->settle();
    EXPECT_TRUE(w->ended());
    std::string text = eng::clipboard_get_text();
    // The screen joins its lines with "#", so ten pieces also means that no list contains that
    // character.
    std::vector<std::string> lines = eng::split(text, "#");
    ASSERT_EQ(lines.size(), 10u);
    // Takes what lies between the first and last quote of a line, leaving the assignment around
    // it.
    auto quoted = [](const std::string& line) {
        size_t a = line.find('"'), b = line.rfind('"');
        return line.substr(a + 1, b - a - 1);
    };
    EXPECT_EQ(lines[0], "global.ITEMS_ALL = \"" + global.ITEMS_ALL + "\";");
    EXPECT_EQ(quoted(lines[1]), global.ITEMS_TREASURE);
    EXPECT_EQ(quoted(lines[2]), global.ITEMS_BOSSES);
    // The catalogue keeps 133, 288 and 324 out of the arcade; the boot's arcade master holds them.
    std::string arcade = global.ITEMS_ARCADE;
    for (double id : {133.0, 288.0, 324.0}) game::pool_take_out(arcade, id);
    EXPECT_EQ(quoted(lines[3]), arcade);
    EXPECT_EQ(quoted(lines[4]), global.ITEMS_PASSIVE);
    EXPECT_EQ(quoted(lines[5]), global.ITEMS_SHOP);
    EXPECT_EQ(lines[6],
              "global.BOSS_ALL = {0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,"
              "28,29,30,31,98,99,100,101,102,103,104};");
    // Unlike the pools above, which are compared with the live globals, the boss lists and the two
    // counts are written out, so changing the catalogue means updating them here.
    EXPECT_EQ(lines[7], "global.BOSS_RUSH = {0,1,2,4,5,6,7,9,12,13,14,16,19,21,22,24};");
    EXPECT_EQ(lines[8], "global.Numero_De_Items = 351;");
    EXPECT_EQ(lines[9], "global.Numero_De_Pets = 95;");
    // The screen used the run pools as its scratch lists and counted the items afresh.
    EXPECT_EQ(global.Items_All, global.ITEMS_ALL);
    EXPECT_EQ(global.Numero_De_Items, 351);
}

}  // namespace
