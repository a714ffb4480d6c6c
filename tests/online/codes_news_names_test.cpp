// The promotional-code button (every result with its message and save-file writes, a refused or failed
// request, a cancelled prompt, no connection), the news feed's threshold and the ghost names' cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot.hpp"
#include "engine/core/api.hpp"
#include "frontend/road_rooms.hpp"
#include "online/control_News.hpp"
#include "online/objPlayerNamesUpdate.hpp"
#include "online/obj_Menu_Nuevo_Codigo.hpp"
#include "online/online_fixture.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace {

using namespace game;

// Adds the way to the code prompt on top of the shared online world, whose client records what is
// sent and lets a test answer it by request id.
class Codes : public onlinetest::OnlineWorld {
protected:
    // Looked up anew on each call, because a result restarts the screen and replaces the button; a
    // pointer kept across an answer would be stale.
    obj_Menu_Nuevo_Codigo* button() { return first<obj_Menu_Nuevo_Codigo>(); }
    // Options, the code button clicked: its prompt shows once the fade-out is gone.
    void open_prompt() {
        click_at(road_place::kOptionsCode[0], road_place::kOptionsCode[1]);
        // The click starts a fade-out first, so the prompt is waited for, up to a limit, and then
        // asserted.
        frames_until([] { return eng::dialog_showing(); }, 120);
        ASSERT_TRUE(eng::dialog_showing());
        ASSERT_EQ(button()->w, 1);
    }
};

TEST_F(Codes, EachResultAppliesItsEffectWritesTheBankAndRestartsTheScreen) {
    // Each row starts from a bank of 100, so results 1, 2 and 3 add 250, 500 and 1000. Result 4
    // only turns the advertisements off and 5 only changes the stored TRLS. Unknown numbers and
    // text change nothing, yet the screen still restarts.
    const struct {
        const char* reply;
        double bank;  // from 100
        double ads;   // Ads_Active and "KJ"
        const char* trls;
        int message;  // text id, 0 none
    } cases[] = {
        {"0", 100, 1, "2", 84},  {"1", 350, 1, "2", 85}, {"2", 600, 1, "2", 86},
        {"3", 1100, 1, "2", 87}, {"4", 100, 0, "2", 88}, {"5", 100, 1, "7", 4005},
        {"6", 100, 1, "2", 0},   {"9", 100, 1, "2", 0},  {"lots", 100, 1, "2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The save is written again for each row, so no row inherits the bank or the settings of
        // the one before.
        write_save("[S]\nN=\"HERO\"\nMG=100\nKJ=1\nTRLS=2\n");
        boot_into(rm::room_Opciones);
        global.Nombre = "HERO";  // as the title's nickname box reads it
        open_prompt();
        answer_prompt("SPRING 25&x");
        frame();
        ASSERT_EQ(button()->w, 0);
        EXPECT_EQ(last_path(), "qdr/coderetrieve.php");
        EXPECT_EQ(client.sent.back().body, "name=HERO&code=SPRING+25%26x") << "the code as typed, encoded";
        // The id and the message count are taken before the answer, since the answer replaces the
        // button and adds to the log.
        const double before = button()->id;
        const int messages = logged_ending("message: " + lang(c.message));
        answer(button()->post, c.reply);
        EXPECT_EQ(global.Monedas_General, c.bank);
        EXPECT_EQ(stored("S", "MG"), std::to_string(int(c.bank)))
            << "the bank is written whatever the result";
        EXPECT_EQ(global.Ads_Active, c.ads);
        EXPECT_EQ(stored_real("S", "KJ"), c.ads);
        EXPECT_EQ(stored("S", "TRLS"), c.trls);
        if (c.message) {
            EXPECT_EQ(logged_ending("message: " + lang(c.message)), messages + 1);
        }
        // Having a button again is not enough: its id must differ, which proves that the room was
        // built anew.
        ASSERT_NE(button(), nullptr);
        EXPECT_NE(button()->id, before) << "the screen restarted";
        EXPECT_EQ(button()->w, 0);
        EXPECT_FALSE(eng::instance_exists(obj::fx_Transition_Out));
        // Closes the message that a result may have left open, so that the next row starts without
        // a dialog.
        eng::dialogs_reset();
    }
    // An empty message would leave a log line that ends right after the prefix, so this looks for
    // exactly such lines over all the rows.
    EXPECT_EQ(logged_ending("message: "), 0) << "6, 9 and a reply that is no number show no message";
}

TEST_F(Codes, AFailedRequestACancelledPromptAndNoConnectionGiveNothing) {
    write_save("[S]\nN=\"HERO\"\nMG=100\n");
    boot_into(rm::room_Opciones);
    open_prompt();
    cancel_prompt();
    frame();
    EXPECT_TRUE(client.sent.empty()) << "a cancelled prompt sends nothing";
    EXPECT_EQ(button()->w, 1);

    // A failed request: nothing given, nothing shown, the screen stays.
    boot_into(rm::room_Opciones);
    open_prompt();
    answer_prompt("COINS1000");
    frame();
    const double same = button()->id;
    // Reply "3" would add 1000 on success; the status of 1 must win over it, with the bank left at
    // 100.
    answer(button()->post, "3", 1);
    frames(5);
    EXPECT_EQ(global.Monedas_General, 100);
    EXPECT_EQ(button()->id, same);
    EXPECT_FALSE(eng::dialog_showing());
    EXPECT_EQ(stored("S", "MG"), "100");

    // No connection: text 83 and the title.
    eng::set_http_client(nullptr);
    set_server_base_address("");
    boot_into(rm::room_Opciones);
    click_at(road_place::kOptionsCode[0], road_place::kOptionsCode[1]);
    // Without a connection the same click leads to the title and not to a prompt, so open_prompt()
    // cannot be used here.
    run_to(rm::room_Title, 120);
    EXPECT_TRUE(in(rm::room_Title));
    EXPECT_EQ(logged_ending("message: " + lang(83)), 1);
}

TEST_F(Codes, TheNewsFeedIsHeldWithSixBars) {
    // Six bars split the text into seven pieces, the least that is kept. A feed with too few bars
    // removes the object, while a failed request leaves it in place, unloaded and without pieces.
    const struct {
        const char* reply;
        int status;
        bool kept;
        double loaded;
        size_t pieces;
    } cases[] = {
        {"a|b|c|d|e|f|g", 0, true, 1, 7},  // six "|"
        {"a|b|c|d|e|f", 0, false, 0, 0},   // five: removed
        {"a|b|c|d|e|f|g", 1, true, 0, 0},  // failed: still waiting
    };
    boot_into(rm::room_Opciones);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        global.Language = 0;
        auto* news = eng::instance_create<control_News>(0, 0);
        // The id is copied first, because the answer may remove the object and the pointer must
        // not be used after that.
        const double id = news->HTTP;
        EXPECT_EQ(last_path(), "qdr/feed.php");
        EXPECT_EQ(last_query(), "lang=0");
        answer(id, c.reply, c.status);
        auto* held = first<control_News>();
        ASSERT_EQ(held != nullptr, c.kept);
        if (held) {
            EXPECT_EQ(held->Loaded, c.loaded);
            EXPECT_EQ(held->level.size(), c.pieces);
            // The next row looks for the first feed object in the room, so this one has to be gone
            // by then.
            eng::instance_destroy(held);
            frame();
        }
    }
}

TEST_F(Codes, GhostNamesAreCutAt99LessTheNickname) {
    // Entries 10 and 40 are the nickname. The cut keeps entries 0 to 98, which are 99, and the two
    // nicknames then drop out, which leaves 97.
    std::string many;
    for (int k = 0; k < 150; ++k)
        many += (k == 10 || k == 40 ? std::string("HERO") : "G" + std::to_string(k)) + "|";
    // A count of 100 is the built-in list left as it was, and "-" means that the first name is not
    // compared.
    const struct {
        std::string reply;
        size_t count;
        const char* first;
    } cases[] = {
        {many, 97, "G0"},              // the first 99, the nickname twice among them
        {"HERO|ANN||BOB|", 2, "ANN"},  // the nickname and an empty name left out
        {"HERO|", 100, "-"},           // no name: the former list stays
        {"", 100, "-"},
    };
    write_save("[S]\nN=\"HERO\"\n");
    boot_into(rm::room_Title);
    for (const auto& c : cases) {
        // Each row starts from the built-in list, so a list that should stay can be told from one
        // left by the row before.
        global.PLAYER_NAMES = builtin_player_names();
        new_game();
        auto* names = first<objPlayerNamesUpdate>();
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(last_path(), "qdr1400/get_names.php");
        // The room changes while the request is still open, and the same object must be found
        // afterwards to receive the answer.
        enter(rm::room_Opciones);
        ASSERT_EQ(first<objPlayerNamesUpdate>(), names) << "it outlives the room while it waits";
        answer(names->request, c.reply);
        EXPECT_EQ(first<objPlayerNamesUpdate>(), nullptr) << "removed once answered";
        // Asserted and not just expected, because the first name is read right after it.
        ASSERT_EQ(global.PLAYER_NAMES.size(), c.count) << c.reply.substr(0, 30);
        if (std::string(c.first) != "-") {
            EXPECT_EQ(global.PLAYER_NAMES[0], c.first);
        }
        for (const std::string& n : global.PLAYER_NAMES) EXPECT_NE(n, "HERO");
    }
    EXPECT_EQ(global.PLAYER_NAMES, builtin_player_names());

    // A failed answer keeps the names and lets the next new_game ask again; without a connection the
    // updater sends nothing and is gone at once.
    new_game();
    const size_t sent = client.sent.size();
    // The reply holds a usable name, so only the failed status can be the reason that the list
    // stays.
    answer(first<objPlayerNamesUpdate>()->request, "ANN|", 1);
    EXPECT_EQ(global.PLAYER_NAMES, builtin_player_names());
    EXPECT_EQ(first<objPlayerNamesUpdate>(), nullptr);
    eng::set_http_client(nullptr);
    new_game();
    EXPECT_EQ(first<objPlayerNamesUpdate>(), nullptr);
    // The count was taken after the last request, so it shows that the updater without a
    // connection sent nothing.
    EXPECT_EQ(client.sent.size(), sent);
}

}  // namespace
