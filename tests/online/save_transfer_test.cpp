// The save transfer: the transfer text of the save file and the file rewritten from one (strict decoding,
// the save file's own domain checks, the backup), the cloud copy's hand-over to the store game service,
// and the whole road through the options' Migrate button against the stand-in web server.
#include "online/save_transfer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/globals.hpp"
#include "engine/core/base64.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/http.hpp"
#include "engine/services/store_game.hpp"
#include "engine/services/system_info.hpp"
#include "frontend/progression.hpp"
#include "frontend/road_fixture.hpp"
#include "frontend/title_screen.hpp"
#include "online/obj_Menu_Nuevo_Cloud.hpp"
#include "online/online_services.hpp"
#include "online/online_texts.hpp"
#include "online/save_transfer_rooms.hpp"
#include "online/stand_in_server.hpp"
#include "texts/lang.hpp"

namespace {

using namespace game;

TEST(Base64, StandardAlphabetWithPaddingAndStrictDecoding) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe?", "//4/"},
    };
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(eng::base64_encode(plain), coded);
        EXPECT_EQ(eng::base64_decode(coded), std::optional<std::string>(plain)) << coded;
    }
    // Wrong length, padding in the middle or first, a letter after "=", stray bits, blanks, other alphabets.
    for (const char* bad :
         {"Zg=", "Zg==Zg==", "=Zg=", "Z===", "Zg=a", "Zh==", "Zm9\n", "Zm 9", "Zm9-", "Zm9_"})
        EXPECT_FALSE(eng::base64_decode(bad).has_value()) << bad;
    EXPECT_TRUE(eng::utf8_valid("ni\xc3\xb1o"));
    for (const char* bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_FALSE(eng::utf8_valid(bad)) << "overlong forms, surrogates and lone bytes are no UTF-8";
}

class SaveTransfer : public roadtest::RoadWorld {
protected:
    std::string read_file(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool has(const std::string& name) const { return std::filesystem::exists(dir / name); }
};

TEST_F(SaveTransfer, ExportIsEveryLineFollowedByABraceAndImportWritesTheLinesBack) {
    struct Case {
        const char* file;
        const char* pieces;   // the decoded transfer text
        const char* written;  // the file after importing it over another
    };
    const Case cases[] = {
        {"[S]\nMG=120\nN=HERO\n", "[S]{MG=120{N=HERO{", "[S]\nMG=120\nN=HERO\n"},
        {"[S]\r\nMG=120\r\n", "[S]{MG=120{", "[S]\nMG=120\n"},  // carriage returns dropped
        {"[S]\nMG=7", "[S]{MG=7{", "[S]\nMG=7\n"},              // no line end after the last line
        {"[S]\nC = 2\nN = \"AB\"\n\n[SC3]\n0 = 1\n", "[S]{C = 2{N = \"AB\"{{[SC3]{0 = 1{",
         "[S]\nC = 2\nN = \"AB\"\n\n[SC3]\n0 = 1\n"},
        {"", "", nullptr},
    };
    for (const Case& c : cases) {
        write_save(c.file);
        const std::string text = ini_to_base64();
        EXPECT_EQ(eng::base64_decode(text), std::optional<std::string>(c.pieces)) << c.file;
        if (!c.written) continue;
        write_save("[S]\nMG=1\n");
        const SaveImport r = base64_to_ini(text);
        EXPECT_EQ(r.outcome, SaveImport::Written) << c.file;
        EXPECT_EQ(r.decoded, c.pieces);
        EXPECT_EQ(read_file("save.ini"), c.written);
        EXPECT_EQ(read_file(kSaveBackupFile), "[S]\nMG=1\n") << "the old file is kept";
    }
    // A write of the store still pending is on disk before the export reads the file.
    write_save("[S]\nMG=1\n");
    eng::ini_open("save.ini");
    eng::ini_write_real("S", "MG", 55);
    EXPECT_EQ(eng::base64_decode(ini_to_base64()).value_or(""), "[S]{MG = 55{");
    // And the store reads the rewritten file afresh.
    ASSERT_EQ(base64_to_ini(eng::base64_encode("[S]{MG=999{")).outcome, SaveImport::Written);
    EXPECT_EQ(stored_real("S", "MG"), 999);
}

TEST_F(SaveTransfer, DamagedOrHostileTextsNeverPutGarbageInTheSaveFile) {
    const std::string before = "[S]\nMG=40\nC=1\n";
    struct Case {
        const char* name;
        std::string text;  // as the server sends it
        SaveImport::Outcome outcome;
        const char* file;  // the save file after; nullptr: untouched
    };
    auto b64 = [](const std::string& s) { return eng::base64_encode(s); };
    const Case cases[] = {
        {"no", "no", SaveImport::Ignored, nullptr},
        {"no Base64", "@@@@", SaveImport::Refused, nullptr},
        {"Base64 with a line break", b64("[S]{MG=5{").insert(4, "\n"), SaveImport::Refused, nullptr},
        {"no UTF-8", b64("[S]{N=\xff{"), SaveImport::Refused, nullptr},
        {"no brace", b64("[S]\nMG=5\n"), SaveImport::NoLines, nullptr},
        {"a piece that is no line of an INI file", b64("[S]{MG=5{<html>busy</html>{"), SaveImport::Refused,
         nullptr},
        {"a key before any section", b64("MG=5{[S]{"), SaveImport::Refused, nullptr},
        {"a header not closed", b64("[S{MG=5{"), SaveImport::Refused, nullptr},
        {"nothing the save file knows", b64("[HACK]{x=1{"), SaveImport::Refused, nullptr},
        {"an unknown section and key are left out", b64("[S]{MG=5{ZZ=1{[HACK]{x=1{"), SaveImport::Written,
         "[S]\nMG=5\n"},
        {"out-of-range values are left out",
         b64("[S]{MG=-5{C=7{QA=2{N=hero!{PPT=95{A=499{UL=123{I=1|7|{IPS=0|6|{[MCTRL]{gp_padu=5{gp_padd=-1{"
             "[SC14]{0=1{[SC2]{0=2{6=1{[CHAL3]{0=1{"),
         SaveImport::Written, "[S]\nQA=2\nUL=123\n\n[MCTRL]\ngp_padd=-1\n\n[CHAL3]\n0=1\n"},
        {"a key given twice keeps the first", b64("[S]{MG=5{[SC0]{0=1{[S]{MG=900{C=2{"), SaveImport::Written,
         "[S]\nMG=5\nC=2\n\n[SC0]\n0=1\n"},
        {"what follows the last brace is dropped", b64("[S]{MG=5{C=2"), SaveImport::Written, "[S]\nMG=5\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir / kSaveBackupFile);
        write_save(before);
        const SaveImport r = base64_to_ini(c.text);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        if (c.file) {
            EXPECT_EQ(read_file("save.ini"), c.file) << c.name;
            EXPECT_EQ(read_file(kSaveBackupFile), before) << c.name;
        } else {
            EXPECT_EQ(read_file("save.ini"), before) << c.name << ": the file is untouched";
            EXPECT_FALSE(has(kSaveBackupFile)) << c.name;
        }
    }
}

class RecordingStore : public eng::StoreGameService {
public:
    std::vector<std::pair<std::string, std::string>> saved;
    void cloud_save_file(const std::string& path, const std::string& description) override {
        saved.emplace_back(path, description);
    }
};

TEST_F(SaveTransfer, TheCloudCopyGoesToTheStoreServiceOnAPhoneOnly) {
    boot();
    // The absent service of this build logs the request.
    cloud_save_ini();
    EXPECT_EQ(logged_ending("no store service in this build"), 1);

    RecordingStore store;
    eng::set_store_game_service(&store);
    title_room_create(false);
    EXPECT_TRUE(store.saved.empty()) << "the desktop build never hands the file over";
    eng::set_os_type_override(eng::OsType::Android);
    title_room_create(true);
    EXPECT_TRUE(store.saved.empty()) << "nor does the Windows title";
    title_room_create(false);
    eng::set_os_type_override(std::nullopt);
    eng::set_store_game_service(nullptr);
    ASSERT_EQ(store.saved.size(), 1u);
    EXPECT_EQ(store.saved[0].first, save_path());
    EXPECT_EQ(store.saved[0].second, "Save File");
}

// The whole game against the stand-in server, through the options' Migrate button.
class SaveTransferRoad : public SaveTransfer {
protected:
    void TearDown() override {
        eng::set_http_client(nullptr);
        set_server_base_address("");
        SaveTransfer::TearDown();
    }
    void connect() {
        ASSERT_TRUE(server.ok()) << "the stand-in server did not start";
        ASSERT_TRUE(set_server_base_address(server.base()));
        eng::set_http_client(&server.client());
    }
    void press(double x, double y) {
        click_at(x, y);
        frames_until([] { return eng::instance_number(obj::fx_Transition_Out) == 0; }, 30);
        frame();
    }
    // From the logo to the title, tapping through the intro scenes.
    void to_title() {
        for (int n = 0; n < 1200 && !in(rm::room_Title); ++n) {
            const int r = eng::room();
            if (r >= rm::cutscene01 && r <= rm::cutscene04) {
                left_down = true;
                frame();
                left_down = false;
            }
            frame();
        }
        ASSERT_TRUE(in(rm::room_Title));
    }
    void to_saving_screen() {
        to_title();
        press(470, 189);  // Options
        ASSERT_TRUE(in(rm::room_Opciones));
        press(saving_place::kMigrate[0], saving_place::kMigrate[1]);
        ASSERT_TRUE(in(rm::room_Saving));
    }
    // Dismisses the message box showing.
    void ok() {
        ASSERT_TRUE(eng::dialog_showing());
        key_tap(eng::vk::enter);
        frame();
    }
    void import(const std::string& code) {
        press(saving_place::kImport[0], saving_place::kImport[1]);
        ASSERT_TRUE(eng::dialog_showing()) << "the code prompt";
        answer_prompt(code);
        frames(3);
    }
    onlinetest::StandInServer server;
};

TEST_F(SaveTransferRoad, ExportThenImportMovesTheCoinsSettingsAndUnlocks) {
    connect();
    write_save("[S]\nN=HERO\nMG=321\nC=2\nS=2\n[SC3]\n0=1\n");
    boot();
    to_saving_screen();
    EXPECT_EQ(eng::instance_number(obj::obj_Menu_Nuevo_Cloud_Save), 1);

    // Export: the server holds the text, and the code it answers is shown upper-cased.
    press(saving_place::kExport[0], saving_place::kExport[1]);
    frames(2);
    const std::string requests = server.get("_control/requests");
    ASSERT_NE(requests.find("POST\t/qdr1400/generate_token.php"), std::string::npos) << requests;
    std::ifstream log(dir / "game.log");
    std::string code, prefix = "message: " + eng::string_upper(lang(7039));
    for (std::string l; std::getline(log, l);)
        if (l.rfind(prefix, 0) == 0) code = l.substr(prefix.size());
    ASSERT_EQ(code.size(), 8u) << "the code shown";
    EXPECT_EQ(server.get("qdr1400/load_token.php?token=" + code), ini_to_base64());
    ok();
    EXPECT_EQ(first<obj_Menu_Nuevo_Cloud_Save>()->Activado, 0) << "a later click exports again";

    // The save file changes on this machine: fewer coins, another setting, an unlock gone.
    write_save("[S]\nN=HERO\nMG=5\nC=0\nS=2\n");
    frame();

    // An unknown code, then the server's "null": the file stays as it is, the screen too.
    import("nosuchcode");
    EXPECT_EQ(logged("message: " + lang(7041)), 1);
    ok();
    server.get("_control/rule?path=/qdr1400/load_token.php&do=answer&text=null");
    import(code);
    EXPECT_FALSE(eng::dialog_showing());
    EXPECT_TRUE(in(rm::room_Saving));
    // A failed transfer and a damaged text: told, nothing written.
    server.get("_control/rule?path=/qdr1400/load_token.php&do=fail");
    import(code);
    EXPECT_EQ(logged("message: " + text_server_unreachable()), 1);
    ok();
    server.get("_control/rule?path=/qdr1400/load_token.php&do=answer&text=W1NdezxodG1sPmJ1c3l7");
    import(code);
    EXPECT_EQ(logged("message: " + text_import_refused()), 1);
    ok();
    EXPECT_EQ(stored_real("S", "MG"), 5);
    EXPECT_FALSE(has(kSaveBackupFile));
    server.get("_control/rule?path=/qdr1400/load_token.php&do=clear");

    // The real code: the game restarts from its start-up with the exported bank, settings and unlocks.
    import(code);
    frames(2);
    EXPECT_EQ(global.Monedas_General, 321);
    EXPECT_EQ(global.Camara_Modo, 2);
    EXPECT_EQ(check_character_unlocked(3, 0), 1);
    EXPECT_TRUE(has(kSaveBackupFile));
    to_title();
}

TEST_F(SaveTransferRoad, AFailedExportSaysSoAndNoConnectionLeadsToTheTitle) {
    connect();
    write_save("[S]\nN=HERO\n");
    boot();
    to_saving_screen();
    server.get("_control/rule?path=/qdr1400/generate_token.php&do=fail");
    press(saving_place::kExport[0], saving_place::kExport[1]);
    frames(2);
    EXPECT_EQ(logged("message: " + text_export_failed()), 1) << "never the client's error text as a code";
    ok();
    server.get("_control/rule?path=/qdr1400/generate_token.php&do=answer&text=null");
    press(saving_place::kExport[0], saving_place::kExport[1]);
    frames(2);
    EXPECT_FALSE(eng::dialog_showing()) << "\"null\" shows nothing";

    // The connection goes: each button says so and leads to the title.
    eng::set_http_client(nullptr);
    press(saving_place::kImport[0], saving_place::kImport[1]);
    EXPECT_EQ(logged("message: " + lang(83)), 1);
    ok();
    frame();
    EXPECT_TRUE(in(rm::room_Title));
    press(470, 189);
    press(saving_place::kMigrate[0], saving_place::kMigrate[1]);
    EXPECT_EQ(logged("message: " + lang(83)), 2);
    EXPECT_TRUE(in(rm::room_Title));
}

}  // namespace
