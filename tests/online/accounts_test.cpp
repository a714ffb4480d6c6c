// The account screen (log-in and sign-up) and the store sign-in with the rewarded video: the form's fields
// and buttons against scripted answers and against the stand-in web server, the sign-in objects and the two
// store buttons against scripted store and advertising services.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "engine/audio/audio.hpp"
#include "engine/services/advertising.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/http.hpp"
#include "engine/services/store_game.hpp"
#include "engine/services/system_info.hpp"
#include "frontend/road_fixture.hpp"
#include "online/account_login.hpp"
#include "online/online_fixture.hpp"
#include "online/online_texts.hpp"
#include "online/stand_in_server.hpp"
#include "online/store_sign_in.hpp"
#include "texts/lang.hpp"

namespace {

using namespace game;

// A client that holds its requests and answers when told, in any order.
using onlinetest::HeldClient;

class Online : public roadtest::RoadWorld {
protected:
    // The clients and services are locals of the test bodies, already destroyed when this runs, so
    // the engine's pointers to them are dropped before the base class tears the world down. The
    // address and the system override are reset as well, because they would otherwise carry over
    // into the next test.
    void TearDown() override {
        eng::set_http_client(nullptr);
        set_server_base_address("");
        eng::set_store_game_service(nullptr);
        eng::set_advertising_service(nullptr);
        eng::set_os_type_override(std::nullopt);
        RoadWorld::TearDown();
    }
    // Clicks a button, then waits for the fade-out it may start to be gone, for a bounded number
    // of frames, and runs one frame more so that the button's action has had its turn.
    void press(double x, double y) {
        click_at(x, y);
        frames_until([] { return eng::instance_number(obj::fx_Transition_Out) == 0; }, 30);
        frame();
    }
    // The field positions name a point on the box's border, which does not react, so the click is
    // moved 10 right and 2 down to land inside. A failed assert leaves only this helper, not the
    // test that called it.
    void type_into(double x, double y, const std::string& text) {
        click_at(x + 10, y + 2);
        ASSERT_TRUE(eng::dialog_showing());
        answer_prompt(text);
        frame();
    }
    // Finds a field by its identifier, not by creation order. The result is null when there is no
    // such field, which the tests use as a check; with several matches the last one visited wins.
    objTextbox* field(const std::string& identifier) {
        objTextbox* out = nullptr;
        eng::with<objTextbox>([&](objTextbox& f) {
            if (f.identifier == identifier) out = &f;
        });
        return out;
    }
    std::string log_text() const {
        std::ifstream in(dir / "game.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Dismisses the message on screen. It asserts that one is showing, so a call also checks that
    // the message was really opened and not merely logged.
    void ok() {
        ASSERT_TRUE(eng::dialog_showing());
        key_tap(eng::vk::enter);
        frame();
    }
    // Plays the part of a store or advertising service, whose fakes never report back by
    // themselves. The frame after the event lets its effects settle before the caller checks them.
    void post(eng::AsyncKind kind, std::initializer_list<std::pair<const char*, eng::Value>> data) {
        eng::AsyncEvent e;
        e.kind = kind;
        for (const auto& [k, v] : data) e.data[k] = v;
        w->post_async(e);
        frame();
    }
};

// ---- the account form ----

TEST_F(Online, TheFormsFieldsTakeOnlyTheirOwnPromptAndThePasswordIsMasked) {
    write_save("[S]\nN=HERO\n");
    boot_into(rm::room_Login);
    objTextbox *name = field("name"), *pass = field("pass");
    ASSERT_TRUE(name && pass);
    EXPECT_EQ(name->encrypted, 0);
    EXPECT_EQ(pass->encrypted, 1);
    // The leading and the inner space are there to show that nothing is trimmed.
    type_into(login_place::kName[0], login_place::kName[1], " Alice Smith");
    EXPECT_EQ(name->text, " Alice Smith") << "taken exactly";
    EXPECT_EQ(pass->text, "") << "typing into the name changes only the name";
    type_into(login_place::kPass[0], login_place::kPass[1], "abc");
    EXPECT_EQ(pass->text, "abc");
    // A cancelled prompt, and a confirmed empty one, keep the text; a press on the border opens nothing.
    click_at(login_place::kPass[0], login_place::kPass[1]);
    cancel_prompt();
    click_at(login_place::kPass[0], login_place::kPass[1]);
    answer_prompt("");
    EXPECT_EQ(pass->text, "abc");
    // This point is well within the box from left to right, but its y is still that of the border,
    // so it does not count as inside.
    click_at(login_place::kPass[0] + 100, login_place::kPass[1]);
    EXPECT_FALSE(eng::dialog_showing()) << "only a press strictly inside the box";

    EXPECT_EQ(pass->shown(), "***") << "one star per character";
    EXPECT_EQ(name->shown(), " Alice Smith");
    EXPECT_EQ(log_text().find("abc"), std::string::npos) << "no log line holds a field's text";
}

TEST_F(Online, EveryAnswerOfTheTableEndsAsItShouldAndOnlyStatusZeroCounts) {
    HeldClient client;
    ASSERT_TRUE(set_server_base_address("https://tower.example/"));
    eng::set_http_client(&client);
    write_save("[S]\nN=HERO\n");
    struct Case {
        bool signup;
        int status;
        const char* reply;
        std::string message;  // "" none
        int room;             // room_Login: the form starts afresh
    };
    // A status other than 0 means unreachable whatever the reply says, as the log-in row with
    // status 1 and reply "1" shows. With status 0 a log-in is refused only by "0", so even
    // "welcome" lets the player in. The same "0" on a sign-up means that the account exists
    // already.
    const Case cases[] = {
        {false, 0, "0", kLoginFailed, rm::room_Login},
        {false, 0, "1", "", rm::room_Title},
        {false, 0, "welcome", "", rm::room_Title},
        {false, 1, "", text_server_unreachable(), rm::room_Login},
        {false, 1, "1", text_server_unreachable(), rm::room_Login},
        {true, 0, "0", kSignupExists, rm::room_Login},
        {true, 0, "1", kSignupCreated, rm::room_Title},
        {true, 1, "", text_server_unreachable(), rm::room_Login},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signup ? "sign-up " : "log-in ") + std::to_string(c.status) + " " +
                     c.reply);
        boot_into(rm::room_Login);
        // Both values hold a character that would damage a raw query: the ampersand must arrive as
        // %26 and the space as a plus sign.
        type_into(login_place::kName[0], login_place::kName[1], "al&ce");
        type_into(login_place::kPass[0], login_place::kPass[1], "p w");
        // One client serves all the rows, so its list is emptied to count only the requests of
        // this press.
        client.sent.clear();
        // Only x tells the two buttons apart here; the log-in button's y is used for both.
        press(c.signup ? login_place::kSignup[0] : login_place::kLogin[0], login_place::kLogin[1]);
        frames(3);
        ASSERT_EQ(client.sent.size(), 1u) << "one GET per button, though the action stays due";
        EXPECT_EQ(client.sent[0].method, "GET");
        EXPECT_EQ(client.sent[0].url, std::string("https://tower.example/qdr1400/rpg/") +
                                          (c.signup ? "signup" : "login") + ".php?name=al%26ce&pass=p+w");
        // Both buttons share a base class that holds the id of the request under way, and an
        // answer has to carry that id to be accepted.
        auto* button = c.signup ? static_cast<AccountButton*>(first<obj_Menu_Signup>())
                                : static_cast<AccountButton*>(first<obj_Menu_Login>());
        // The log grows over the rows and some texts come up more than once, the unreachable one
        // three times, so the check is for one more than before and not for a total.
        const int before = c.message.empty() ? 0 : logged("message: " + c.message);
        client.ready.push_back({button->get, c.status, c.reply});
        frames(2);
        if (!c.message.empty()) {
            EXPECT_EQ(logged("message: " + c.message), before + 1);
            ok();
        }
        EXPECT_TRUE(in(c.room));
        // A failure leads back to the log-in room with new fields, so the name typed above must be
        // gone. The field is looked up again because the old one went with the restart.
        if (c.room == rm::room_Login) {
            ASSERT_NE(field("name"), nullptr);
            EXPECT_EQ(field("name")->text, "") << "the form starts afresh";
        }
    }
}

TEST_F(Online, TheTwoButtonsKeepApartAnAbsentPassIsEmptyAndPlainHttpIsRefused) {
    HeldClient client;
    // Plain http is accepted here because the address is the loopback one. The held client sends
    // nothing over a network, so no server needs to listen there.
    ASSERT_TRUE(set_server_base_address("http://127.0.0.1:9/"));
    eng::set_http_client(&client);
    write_save("[S]\nN=HERO\n");
    boot_into(rm::room_Login);
    // With the password field gone the log-in must still go out, with an empty pass value instead
    // of a missing one.
    eng::instance_destroy(field("pass"));
    frame();
    type_into(login_place::kName[0], login_place::kName[1], "bob");
    press(login_place::kLogin[0], login_place::kLogin[1]);
    press(login_place::kSignup[0], login_place::kSignup[1]);
    // Both requests are now open at once, the log-in first, which is what lets the answers below
    // be tried against the wrong button.
    ASSERT_EQ(client.sent.size(), 2u);
    EXPECT_NE(client.sent[0].url.find("login.php?name=bob&pass="), std::string::npos);
    EXPECT_TRUE(client.sent[0].url.ends_with("pass="));
    // The log-in's answer never moves the sign-up button, and the reverse.
    auto* login = first<obj_Menu_Login>();
    auto* signup = first<obj_Menu_Signup>();
    const double signup_get = signup->get, login_get = login->get;
    // The sum of two non-zero ids equals neither of them, so this answer belongs to no button and
    // both must go on waiting.
    client.ready.push_back({signup_get + login_get, 0, "1"});  // an answer to another request
    frames(2);
    EXPECT_EQ(signup->get, signup_get);
    EXPECT_EQ(login->get, login_get);
    EXPECT_TRUE(in(rm::room_Login));
    // Reply "0" has a meaning for both buttons. Only the log-in's text may appear, which shows
    // that the sign-up button did not take the answer as its own.
    client.ready.push_back({login->get, 0, "0"});
    frames(2);
    EXPECT_EQ(logged("message: " + std::string(kSignupExists)), 0);
    EXPECT_EQ(logged("message: " + std::string(kLoginFailed)), 1);
    ok();

    // A plain-http address other than the loopback one carries no password.
    EXPECT_TRUE(address_safe_for_passwords("http://localhost:8080/"));
    EXPECT_TRUE(address_safe_for_passwords("https://tower.example/"));
    // This host merely begins with the loopback address and the next with "localhost", so
    // comparing the start of the text is not enough: the whole host name has to match.
    EXPECT_FALSE(address_safe_for_passwords("http://127.0.0.1.evil.example/"));
    EXPECT_FALSE(address_safe_for_passwords("http://localhostile.example/"));
    // Setting such an address succeeds; the refusal comes only at the press, as a message in place
    // of a request.
    ASSERT_TRUE(set_server_base_address("http://tower.example/"));
    boot_into(rm::room_Login);
    client.sent.clear();
    press(login_place::kLogin[0], login_place::kLogin[1]);
    frames(3);
    EXPECT_TRUE(client.sent.empty());
    EXPECT_EQ(logged("message: " + text_login_needs_https()), 1);
}

// The whole game against the stand-in server, through the developer's way in.
TEST_F(Online, AWholeGameSignsUpThenLogsInAgainstTheStandInServer) {
    onlinetest::StandInServer server;
    ASSERT_TRUE(server.ok());
    ASSERT_TRUE(set_server_base_address(server.base()));
    eng::set_http_client(&server.client());
    // The table is indexed by room number, so it is made just long enough for the logo room and
    // only that entry is filled. The entry goes back into the world before boot(), which must find
    // the changed room.
    std::vector<eng::RoomDef> rooms(size_t(rm::room_Logo) + 1);
    rooms[size_t(rm::room_Logo)] = *w->room_def(rm::room_Logo);
    install_developer_login(rooms);
    w->add_room(rooms[size_t(rm::room_Logo)]);
    write_save("[S]\nN=HERO\n");
    boot();
    frame();
    ASSERT_TRUE(in(rm::room_Login));

    // Used twice, because the log-in visit starts with a new, empty form.
    auto fill = [&] {
        type_into(login_place::kName[0], login_place::kName[1], "Ana");
        type_into(login_place::kPass[0], login_place::kPass[1], "se cret");
    };
    fill();
    press(login_place::kSignup[0], login_place::kSignup[1]);
    frames(2);
    EXPECT_EQ(logged("message: " + std::string(kSignupCreated)), 1);
    ok();
    EXPECT_TRUE(in(rm::room_Title));

    // The server has kept running since the sign-up, so the log-in is checked against the account
    // made above and not against a scripted reply.
    w->room_goto(rm::room_Login);
    frame();
    fill();
    press(login_place::kLogin[0], login_place::kLogin[1]);
    frames(2);
    EXPECT_TRUE(in(rm::room_Title)) << "the account the server made lets the player in";
    // Asks the server what it received, one tab-separated entry of method, path and query for each
    // request. This proves the encoding at the far end, where "se cret" arrives as "se+cret".
    const std::string requests = server.get("_control/requests");
    EXPECT_NE(requests.find("GET\t/qdr1400/rpg/signup.php\tname=Ana&pass=se+cret"), std::string::npos)
        << requests;
    EXPECT_NE(requests.find("GET\t/qdr1400/rpg/login.php\tname=Ana&pass=se+cret"), std::string::npos)
        << requests;
    // The password is searched for both as typed and as encoded, since a logged address would hold
    // only the second form.
    EXPECT_EQ(log_text().find("se cret"), std::string::npos);
    EXPECT_EQ(log_text().find("se+cret"), std::string::npos) << "no log line holds a query";
}

// ---- the store sign-in ----

class FakeStore : public eng::StoreGameService {
public:
    // Only counts the calls. No event follows a sign-in by itself, so a test decides when, and
    // whether, the player information arrives.
    int sign_ins = 0, sign_outs = 0, syncs = 0;
    void sign_in() override { ++sign_ins; }
    void sign_out() override { ++sign_outs; }
    void cloud_sync() override { ++syncs; }
};

class FakeAds : public eng::AdvertisingService {
public:
    // The test sets whether a video is ready. Showing one only records its placement; the started,
    // finished and error events are posted by hand.
    bool is_ready = false;
    std::vector<std::string> shown;
    bool ready(const std::string&) override { return is_ready; }
    void show(const std::string& p) override { shown.push_back(p); }
};

TEST_F(Online, TheStartUpSignInGuardTimeOutAndReset) {
    HeldClient client;
    ASSERT_TRUE(set_server_base_address("https://tower.example/"));
    eng::set_http_client(&client);
    FakeStore store;
    eng::set_store_game_service(&store);
    write_save("[S]\nN=HERO\n");
    boot_into(rm::room_SignIn);
    EXPECT_EQ(store.sign_ins, 1);
    EXPECT_EQ(save_read_logged(), 1) << "the guard is up while the sign-in runs";
    // A duplicate leaves before it writes anything, and signs nothing in.
    save_write_logged(0);
    // The guard was set to 0 by hand just before, so a duplicate that wrote it would show up as a
    // 1. The value is put back to 1 afterwards for the steps that follow.
    eng::instance_create(0, 0, obj::objGooglePlayLogin1);
    EXPECT_EQ(eng::instance_number(obj::objGooglePlayLogin1), 1);
    EXPECT_EQ(save_read_logged(), 0);
    EXPECT_EQ(store.sign_ins, 1);
    save_write_logged(1);
    // No time-out runs before the player-information event.
    frames(100);
    EXPECT_TRUE(in(rm::room_SignIn));
    post(eng::AsyncKind::Social,
         {{"type", eng::Value(std::string("player_info"))}, {"playerid", eng::Value(std::string("g 42/x"))}});
    // The id is kept exactly as it came; only the request encodes it, the space as a plus sign and
    // the slash as %2F.
    EXPECT_EQ(global.GOOGLEID, "g 42/x");
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent[0].url, "https://tower.example/qdr1400/ini_load.php?gid=g+42%2Fx");
    auto* login = first<objGooglePlayLogin1>();
    // Any answer, a failed one too, ends the wait as a success.
    client.ready.push_back({login->req, 1, ""});
    frames(2);
    EXPECT_EQ(eng::instance_number(obj::objGooglePlayLogin1), 0);
    // Success lowers the guard again, so the next start may sign in.
    EXPECT_EQ(save_read_logged(), 0);
    EXPECT_NE(eng::room(), rm::room_SignIn) << "on to the first intro scene";

    // The time-out: no answer within 3600 frames of the player information.
    enter(rm::room_SignIn);
    // This time the id comes as a number, and it must be stored as "7" without decimals.
    post(eng::AsyncKind::Social,
         {{"type", eng::Value(std::string("player_info"))}, {"playerid", eng::Value(7.0)}});
    EXPECT_EQ(global.GOOGLEID, "7");
    // Posting the event ran one frame already, so 3591 frames have passed after this call and 3603
    // after the next. The two checks thus stand on either side of the limit of 3600.
    frames(3590);
    EXPECT_TRUE(in(rm::room_SignIn));
    frames(12);
    EXPECT_EQ(logged("message: " + std::string(kCloudTimeoutMessage)), 1);
    ok();
    EXPECT_EQ(save_read_logged(), 1) << "a time-out leaves the guard up";
    // The next start skips the sign-in, and the key stays 1.
    const int before = store.sign_ins;
    // The guard left at 1 by the time-out makes this visit go straight on, without another
    // sign-in. The counts from here on are relative to the number taken just before.
    enter(rm::room_SignIn);
    EXPECT_EQ(store.sign_ins, before);
    EXPECT_EQ(save_read_logged(), 1);
    EXPECT_NE(eng::room(), rm::room_SignIn);

    // The reset button (on Android), then a start signs in again.
    eng::set_os_type_override(eng::OsType::Android);
    // The override has to come first, because on a desktop system this button removes itself as it
    // is created.
    auto* reset = static_cast<obj_Menu_Nuevo_GoogleSignIn*>(
        eng::instance_create(320, 180, obj::obj_Menu_Nuevo_GoogleSignIn));
    ASSERT_TRUE(eng::instance_exists(reset->id));
    frame();
    click_at(320, 180);
    EXPECT_EQ(logged("message: " + lang(7035)), 1);
    ok();
    // The reset undoes all that blocks a new sign-in: the guard is lowered, the stored id goes
    // back to "-1" and the store is signed out once.
    EXPECT_EQ(save_read_logged(), 0);
    EXPECT_EQ(global.GOOGLEID, "-1");
    EXPECT_EQ(store.sign_outs, 1);
    enter(rm::room_SignIn);
    EXPECT_EQ(store.sign_ins, before + 1);

    // The older sign-in object: sign in, then on the player information synchronise and go on.
    enter(rm::room_Opciones);
    // This object signs in as it is created, so the count is checked without running a frame.
    eng::instance_create(0, 0, obj::objGooglePlayLogin);
    EXPECT_EQ(store.sign_ins, before + 2);
    post(eng::AsyncKind::Social, {{"type", eng::Value(std::string("player_info"))}});
    EXPECT_EQ(store.syncs, 1);
    EXPECT_NE(eng::room(), rm::room_Opciones) << "on to the first intro scene";
}

TEST_F(Online, OneFinishedVideoPaysOnceAndTheVolumeFollowsTheSetting) {
    HeldClient client;
    FakeAds ads;
    eng::set_advertising_service(&ads);
    eng::set_os_type_override(eng::OsType::Android);
    write_save("[S]\nN=HERO\nMG=10\nS=1\n");
    boot_into(rm::room_Opciones);  // the two controller buttons listen too
    auto* coins =
        static_cast<obj_Menu_Nuevo_Freebies*>(eng::instance_create(320, 120, obj::obj_Menu_Nuevo_Freebies));
    frame();
    // Taken before the first video, to be compared further down with the gain that the setting
    // gives.
    const double gain = eng::audio_get_master_gain();
    // Without a connection a press does nothing.
    click_at(320, 120);
    // With neither a client nor an address, the press must not even bring up the message about a
    // missing video.
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_FALSE(eng::dialog_showing());
    ASSERT_TRUE(set_server_base_address("https://tower.example/"));
    eng::set_http_client(&client);
    click_at(320, 120);
    // There is a connection now but no video ready, so the player gets a message and nothing is
    // shown.
    EXPECT_EQ(logged("message: " + std::string(kVideoNotAvailable)), 1);
    ok();
    ads.is_ready = true;
    click_at(320, 120);
    ASSERT_EQ(ads.shown, std::vector<std::string>{"rewardedVideo"});
    // The sound goes silent with the call that shows the video, before the started event arrives.
    EXPECT_EQ(eng::audio_get_master_gain(), 0);
    post(eng::AsyncKind::Ads, {{"type", eng::Value(std::string("started"))}});
    post(eng::AsyncKind::Ads, {{"type", eng::Value(std::string("finished"))},
                               {"placement", eng::Value(std::string("rewardedVideo"))},
                               {"state", eng::Value(std::string("skipped"))}});
    // The balance goes from 10 to 60. Three buttons hear the event, the two of the controller and
    // the one made here, so a payment by each would give 160.
    EXPECT_EQ(global.Monedas_General, 60) << "a skipped video pays too, once for three listeners";
    EXPECT_EQ(stored_real("S", "MG"), 60);
    EXPECT_EQ(logged("message: " + lang(5003)), 1);
    EXPECT_EQ(eng::audio_get_master_gain(), sound_gains(1).master) << "the setting's gain, not full volume";
    EXPECT_EQ(gain, sound_gains(1).master);
    ok();
    // No video is under way any more, so a finished event alone must not pay.
    post(eng::AsyncKind::Ads, {{"type", eng::Value(std::string("finished"))}});
    EXPECT_EQ(global.Monedas_General, 60) << "a second event of the same video pays nothing";

    // An error: its message, and the volume back by the setting.
    click_at(320, 120);
    // A new video was started by the click, so the sound is off again and has to come back by this
    // path too. The message joins the event's error and message fields.
    post(eng::AsyncKind::Ads, {{"type", eng::Value(std::string("error"))},
                               {"error", eng::Value(std::string("NOT_READY"))},
                               {"message", eng::Value(std::string("no fill"))}});
    EXPECT_EQ(logged("message: Did Error [NOT_READY] no fill"), 1);
    EXPECT_EQ(eng::audio_get_master_gain(), sound_gains(1).master);
    EXPECT_EQ(global.Monedas_General, 60);
    // The button no longer waits after the error, and the balance stayed at 60.
    EXPECT_EQ(coins->waiting, 0);
}

TEST_F(Online, TheDesktopBootHasNoSignInAndNoStoreButtons) {
    FakeStore store;
    eng::set_store_game_service(&store);
    // No system override is set, so this boot follows the desktop path.
    boot();
    int after_logo = -1;
    // Stops at the first room that is not the logo. If the logo is never left within 600 frames,
    // the value stays -1 and the check below fails instead of the loop running on.
    for (int n = 0; n < 600 && after_logo < 0; ++n) {
        frame();
        if (eng::room() != rm::room_Logo) after_logo = eng::room();
    }
    EXPECT_EQ(after_logo, rm::cutscene01);
    EXPECT_EQ(store.sign_ins, 0);
    for (eng::ObjIndex button : {obj::obj_Menu_Nuevo_GoogleSignIn, obj::obj_Menu_Nuevo_Freebies}) {
        // No frame runs between the creation and the count, so a button that left only in a later
        // step would fail here.
        eng::instance_create(320, 180, button);
        EXPECT_EQ(eng::instance_number(button), 0) << "removed at its creation";
    }
}

}  // namespace
