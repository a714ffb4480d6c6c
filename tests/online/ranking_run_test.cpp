// The ranking, the promotional codes and the ghost names in real play: the whole game headless against the
// stand-in web server, started by the test on a free port, over the game's own HTTP client. The player
// boots to the title, opens the Ranking, turns every filter and sees the server's scores with the own
// row in orange; enters codes from the options (accepted, already used, the basement, the adverts off); and
// on the mode select gets the server's names for the ghost rivals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "enemies/obj_EnemyPlayer.hpp"
#include "engine/core/api.hpp"
#include "engine/services/http.hpp"
#include "frontend/obj_Menu_Nuevo_Opciones.hpp"
#include "frontend/obj_Menu_Nuevo_Play.hpp"
#include "frontend/obj_Menu_Nuevo_Ranking.hpp"
#include "frontend/road_fixture.hpp"
#include "frontend/road_rooms.hpp"
#include "online/obj_Menu_Nuevo_Codigo.hpp"
#include "online/ranking_screen.hpp"
#include "platform/http_curl.hpp"
#include "player/gamepad.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace {

using namespace game;

// tower_webserver --port 0, its port read from its first line; stopped with the test.
class StandInServer {
public:
    bool start() {
        int fd[2];
        if (pipe(fd) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fd[1], 1);
            close(fd[0]);
            close(fd[1]);
            execl(TOWER_WEBSERVER, TOWER_WEBSERVER, "--port", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fd[1]);
        FILE* f = fdopen(fd[0], "r");
        char line[32] = {};
        const bool read = f && std::fgets(line, sizeof line, f) != nullptr;
        if (f) std::fclose(f);
        port_ = read ? std::atoi(line) : 0;
        return port_ > 0;
    }
    ~StandInServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

class OnlineRun : public roadtest::RoadWorld {
protected:
    void SetUp() override {
        RoadWorld::SetUp();
        ASSERT_TRUE(server.start()) << "the stand-in server did not start";
        ASSERT_TRUE(set_server_base_address(server.base()));
        platform::HttpOptions o;
        o.wait_each_frame = true;
        http = platform::make_curl_client(o);
        eng::set_http_client(http.get());
    }
    void TearDown() override {
        eng::set_http_client(nullptr);
        set_server_base_address("");
        RoadWorld::TearDown();
    }
    // A score as the game-over screen sends it, stored by the server (answered at the next frame).
    void score(const std::string& name, int modo, int record, int difficulty, int maplevel, int basement,
               const std::string& map, int enemies, int time) {
        eng::http_post(server_base_address() + "qdr1400/addv14.php",
                       "name=" + name + "&time=" + std::to_string(time) + "&character=0&level=1&map=" + map +
                           "&lastroom=x&enemies=" + std::to_string(enemies) +
                           "&version=1.4.0&coins=0&salud=0" + "&modo=" + std::to_string(modo) +
                           "&record=" + std::to_string(record) + "&difficulty=" + std::to_string(difficulty) +
                           "&maplevel=" + std::to_string(maplevel) + "&basement=" + std::to_string(basement));
        frame();
    }
    // From the logo to the title, tapping through the intro's cutscene rooms.
    void boot_to_title() {
        boot();
        for (int k = 0; k < 3000 && !in(rm::room_Title); ++k) {
            const int r = eng::room();
            const bool cutscene =
                (r >= rm::cutscene01 && r <= rm::cutscene04) || (r >= rm::cutscene05 && r <= rm::cutscene07);
            if (cutscene) {
                left_down = true;
                frame();
                left_down = false;
            }
            frame();
        }
        ASSERT_TRUE(in(rm::room_Title));
        frames(30);
    }
    void press_button(const eng::Instance* b, int room) {
        ASSERT_NE(b, nullptr);
        click_at(b->x, b->y);
        run_to(room, 200);
        ASSERT_TRUE(in(room));
    }
    control_Ranking* table() { return first<control_Ranking>(); }
    // The rows shown, "NAME/SECOND" each, up to the first empty row.
    std::string rows() {
        frames_until([&] { return eng::eq(table()->Cargado, 1); }, 20);
        if (eng::neq(table()->Cargado, 1)) return "LOADING";
        std::string out;
        for (int k = 0; k < kRankingRows && table()->Nombre[size_t(k)] != "-"; ++k)
            out += table()->Nombre[size_t(k)] + "/" + table()->Mapa[size_t(k)] + " ";
        return out;
    }
    // A code typed into the promotional-code prompt; the message it brings is dismissed.
    void enter_code(const std::string& code) {
        click_at(road_place::kOptionsCode[0], road_place::kOptionsCode[1]);
        frames_until([] { return eng::dialog_showing(); }, 120);
        ASSERT_TRUE(eng::dialog_showing());
        const double button = first<obj_Menu_Nuevo_Codigo>()->id;
        answer_prompt(code);
        frames_until(
            [&] { return first<obj_Menu_Nuevo_Codigo>() && first<obj_Menu_Nuevo_Codigo>()->id != button; },
            30);
        ASSERT_NE(first<obj_Menu_Nuevo_Codigo>()->id, button) << "the options restart after the answer";
        if (eng::dialog_showing()) key_tap(eng::vk::enter);
        frames(40);
    }

    StandInServer server;
    std::unique_ptr<eng::HttpClient> http;
};

TEST_F(OnlineRun, RankingFromTheServerCodesFromTheOptionsAndGhostNames) {
    write_save("[S]\nN=\"HERO\"\nMG=100\nKJ=1\n[BRU]\nA=1\nB=1\n");
    score("BOB", 0, 0, 0, 1, 0, "Alpha", 5, 9000);
    score("ANN", 0, 0, 0, 3, 0, "Gamma", 40, 36000);
    score("HERO", 0, 0, 0, 2, 0, "Beta", 22, 20000);
    score("ZED", 1, 0, 0, 14, 0, "Beta", 99, 90000);
    score("KIM", 2, 7, 0, 1, 0, "Arena", 61, 30000);
    score("LEE", 3, 5, 0, 1, 0, "Arena", 12, 40000);
    score("DEE", 0, 0, 0, 8, 1, "Depths", 70, 50000);
    score("MAX", 0, 0, 1, 2, 0, "Beta", 30, 25000);

    boot_to_title();
    ASSERT_EQ(global.Nombre, "HERO");
    press_button(first<obj_Menu_Nuevo_Ranking>(), rm::room_Ranking);
    EXPECT_EQ(rows(), "ANN/Gamma HERO/Beta BOB/Alpha ");
    EXPECT_EQ(table()->Nombre[1], global.Nombre) << "the own row, drawn orange";
    EXPECT_EQ(table()->Tiempo[0], "00:10:00");

    auto filter = [&](const double(&at)[2]) {
        click_at(at[0], at[1]);
        return rows();
    };
    namespace rp = ranking_place;
    EXPECT_EQ(filter(rp::kModo), "ZED/14 ") << "endless: the level";
    EXPECT_EQ(filter(rp::kModo), "KIM/7 ") << "arcade: the round";
    EXPECT_EQ(filter(rp::kModo), "LEE/5 ") << "boss rush, unlocked in this save";
    EXPECT_EQ(filter(rp::kModo), "ANN/Gamma HERO/Beta BOB/Alpha ");
    EXPECT_EQ(filter(rp::kTower), "DEE/Depths ");
    EXPECT_EQ(filter(rp::kTower), "ANN/Gamma HERO/Beta BOB/Alpha ");
    EXPECT_EQ(filter(rp::kDificultad), "MAX/Beta ");
    EXPECT_EQ(filter(rp::kDificultad), "") << "insane: no scores, every row empty";
    EXPECT_EQ(filter(rp::kDificultad), "ANN/Gamma HERO/Beta BOB/Alpha ");
    EXPECT_EQ(filter(rp::kTiempo), "ANN/Gamma HERO/Beta BOB/Alpha ") << "today";
    EXPECT_EQ(filter(rp::kTiempo), "ANN/Gamma HERO/Beta BOB/Alpha ") << "this month";

    // The pad: onto the fourth point, the difficulty, confirm; its back button leaves the screen.
    for (int k = 0; k < 4; ++k) pad_tap(0, eng::gp::padr);
    pad_tap(0, int(global.GP_SHOOT_DOWN));
    EXPECT_EQ(rows(), "MAX/Beta ") << "hard, from the pad";
    pad_tap(0, int(global.GP_SHOOT_RIGHT));

    // The codes, from the options.
    run_to(rm::room_Title, 200);
    ASSERT_TRUE(in(rm::room_Title));
    frames(20);
    press_button(first<obj_Menu_Nuevo_Opciones>(), rm::room_Opciones);
    frames(20);
    enter_code("COINS1000");
    EXPECT_EQ(global.Monedas_General, 1100);
    EXPECT_EQ(stored("S", "MG"), "1100");
    EXPECT_EQ(logged_ending("message: " + lang(87)), 1);
    enter_code("COINS1000");
    EXPECT_EQ(global.Monedas_General, 1100) << "a code is paid once";
    EXPECT_EQ(logged_ending("message: " + lang(84)), 1) << "already used";
    enter_code("BASEMENT");
    EXPECT_EQ(stored("S", "TRLS"), "7");
    enter_code("NOADS");
    EXPECT_EQ(global.Ads_Active, 0);
    EXPECT_EQ(stored("S", "KJ"), "0");
    enter_code("NOSUCHCODE");
    EXPECT_EQ(logged_ending("message: " + lang(84)), 2) << "refused";
    EXPECT_EQ(stored("S", "MG"), "1100");

    // The ghost names: the mode select's new game asks the server; the player's own name is left out.
    click_at(road_place::kOptionsBack[0], road_place::kOptionsBack[1]);
    run_to(rm::room_Title, 200);
    frames(20);
    press_button(first<obj_Menu_Nuevo_Play>(), rm::room_Modos_Juego);
    frames(5);
    const std::vector<std::string> want = {"MURK", "MAW", "TOWER", "BOB", "ANN",
                                           "ZED",  "KIM", "LEE",   "DEE", "MAX"};
    EXPECT_EQ(global.PLAYER_NAMES, want);
    auto* ghost = eng::instance_create<obj_EnemyPlayer>(320, 200);
    EXPECT_NE(std::find(want.begin(), want.end(), ghost->name), want.end()) << ghost->name;
}

}  // namespace
