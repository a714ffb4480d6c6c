// The ranking screen: the request of each filter combination, the rows and times taken from good and
// damaged replies, the filters' cycles and resets, a late answer after a filter change, the orange row of
// the player's own name, and the screen without a server.
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "online/online_fixture.hpp"
#include "online/ranking_screen.hpp"
#include "player/gamepad.hpp"
#include "rooms_index.hpp"

namespace {

using namespace game;

// Boots straight into the ranking room over a web client that holds its requests, so a test
// decides when, in what order and with what status the table gets its answers.
class Ranking : public onlinetest::OnlineWorld {
protected:
    // The save must be written before the boot that reads it. The title room is skipped, so the
    // nickname is set by hand. A failed ASSERT in here ends open() but not the test that called
    // it.
    void open(const std::string& save = "[S]\nN=\"HERO\"\n") {
        write_save(save);
        boot_into(rm::room_Ranking);
        global.Nombre = "HERO";  // as the title's nickname box reads it
        ASSERT_NE(table(), nullptr);
    }
    control_Ranking* table() { return first<control_Ranking>(); }
    // The click goes by position: whatever stands at `at` is pressed. Taking the array by
    // reference keeps its size in the type, so a place without exactly two coordinates does not
    // compile.
    template <class T>
    void press(const double (&at)[2]) {
        click_at(at[0], at[1]);
    }
    // Joins a whole column with a comma after each row, so empty rows show as "-,". A field name
    // other than the three compared here gives Tiempo.
    std::string shown(const char* field) {
        auto* t = table();
        std::string out;
        const std::vector<std::string>& col = std::string(field) == "Nombre"     ? t->Nombre
                                              : std::string(field) == "Mapa"     ? t->Mapa
                                              : std::string(field) == "Enemigos" ? t->Enemigos
                                                                                 : t->Tiempo;
        for (const std::string& s : col) out += s + ",";
        return out;
    }
};

// The game counts 60 frames to a second and fractions are dropped: 223530 / 60 is 3725.5 s, shown
// as 01:02:05. Hours may grow past two digits. Text that is no number, a negative one or one far
// out of range gives "-" in place of a time.
TEST(RankingTime, FramesAsHoursMinutesSeconds) {
    const struct {
        const char* frames;
        const char* shown;
    } cases[] = {
        {"0", "00:00:00"},
        {"3599", "00:00:59"},
        {"223530", "01:02:05"},  // 1 h 2 min 5.5 s
        {"21600000", "100:00:00"},
        {"3600000", "16:40:00"},
        {"59.9", "00:00:00"},
        {"", "-"},
        {"ten", "-"},
        {"-60", "-"},
        {"1e300", "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(ranking_time(c.frames), c.shown) << c.frames;
}

TEST_F(Ranking, OpensOnEverAdventureTowerNormalAndTakesOnlyTheLatestAnswer) {
    // A difficulty left over from a run; it must neither survive the opening nor reach the
    // request, which asks for 0.
    global.Modo_Dificultad = "Insane";
    open();
    EXPECT_EQ(global.Modo_Dificultad, "Normal") << "the filter buttons put the run difficulty back";
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(client.sent[0].method, "GET");
    EXPECT_EQ(last_path(), "qdr1400/top_general.php");
    EXPECT_EQ(last_query(), "r_time=0&r_mode=0&r_difficulty=0&r_basement=0");
    // HTTP holds the id of the latest request and changes with the next one, so the first id is
    // kept here to answer it late.
    const double first_id = table()->HTTP;
    EXPECT_EQ(table()->Cargado, 0);

    press<obj_Menu_Nuevo_Boton_Tiempo>(ranking_place::kTiempo);
    ASSERT_EQ(client.sent.size(), 2u) << "a filter asks again at once";
    EXPECT_EQ(last_query(), "r_time=2&r_mode=0&r_difficulty=0&r_basement=0") << "today";
    EXPECT_EQ(table()->Cargado, 0);

    answer(first_id, "1|OLD|Alpha|1|60|");
    EXPECT_EQ(table()->Cargado, 0) << "the late answer to the earlier request is ignored";
    EXPECT_EQ(table()->Nombre[0], "-");
    // A status other than 0 stands for a failure. The id stays current after it, so the next
    // answer with the same id is still taken.
    answer(table()->HTTP, "", 1);
    EXPECT_EQ(table()->Cargado, 0) << "a failed request leaves the table loading";
    answer(table()->HTTP, "1|NEW|Alpha|1|60|");
    EXPECT_EQ(table()->Cargado, 1);
    EXPECT_EQ(table()->Nombre[0], "NEW");
    EXPECT_EQ(table()->Cadena, "1|NEW|Alpha|1|60|");
}

// A reply is the row count, then name, second column, enemies and time for each row, all ended by
// bars. The table has ten rows, and what the reply does not fill shows "-".
TEST_F(Ranking, RowsFromGoodAndDamagedReplies) {
    std::string twelve = "12|";
    // Twelve rows for a table of ten: P11 and P12 must be dropped.
    for (int k = 1; k <= 12; ++k) twelve += "P" + std::to_string(k) + "|F|" + std::to_string(k) + "|60|";
    // A row cut short is left out whole: BOB without a time is not shown. A time that cannot be
    // read costs just that cell, and the row keeps its name.
    const struct {
        std::string reply;
        const char* names;
        const char* second;
        const char* times;
    } cases[] = {
        {"0|", "-,-,-,-,-,-,-,-,-,-,", "-,-,-,-,-,-,-,-,-,-,", "-,-,-,-,-,-,-,-,-,-,"},
        {"2|ANN|Alpha|10|600|BOB|3|7|900|", "ANN,BOB,-,-,-,-,-,-,-,-,", "Alpha,3,-,-,-,-,-,-,-,-,",
         "00:00:10,00:00:15,-,-,-,-,-,-,-,-,"},
        {twelve, "P1,P2,P3,P4,P5,P6,P7,P8,P9,P10,", "F,F,F,F,F,F,F,F,F,F,",
         "00:00:01,00:00:01,00:00:01,00:00:01,00:00:01,00:00:01,00:00:01,00:00:01,00:00:01,00:00:01,"},
        // fewer rows than announced: the rows it carries
        {"3|ANN|Alpha|10|600|BOB|3|7|", "ANN,-,-,-,-,-,-,-,-,-,", "Alpha,-,-,-,-,-,-,-,-,-,",
         "00:00:10,-,-,-,-,-,-,-,-,-,"},
        // no row count, or an error page: no rows, and the table is shown
        {"x|ANN|Alpha|10|600|", "-,-,-,-,-,-,-,-,-,-,", "-,-,-,-,-,-,-,-,-,-,", "-,-,-,-,-,-,-,-,-,-,"},
        {"<html>busy</html>", "-,-,-,-,-,-,-,-,-,-,", "-,-,-,-,-,-,-,-,-,-,", "-,-,-,-,-,-,-,-,-,-,"},
        // a time that is no number of frames
        {"2|ANN|Alpha|10|soon|BOB|3|7|-5|", "ANN,BOB,-,-,-,-,-,-,-,-,", "Alpha,3,-,-,-,-,-,-,-,-,",
         "-,-,-,-,-,-,-,-,-,-,"},
    };
    open();
    // The cases share one table, so they also show that old rows are cleared: the reply after the
    // twelve fills one row and the other nine must be back at "-".
    for (const auto& c : cases) {
        table()->RequestRanking();
        answer(table()->HTTP, c.reply);
        // An unreadable reply still ends the loading, unlike a failed request.
        EXPECT_EQ(table()->Cargado, 1) << c.reply;
        EXPECT_EQ(shown("Nombre"), c.names) << c.reply;
        EXPECT_EQ(shown("Mapa"), c.second) << c.reply;
        EXPECT_EQ(shown("Tiempo"), c.times) << c.reply;
    }
}

TEST_F(Ranking, FiltersCycleAndTheModeAndTowerResetEachOther) {
    // Boss rush locked, then unlocked ([BRU] "A" and "B" both 1).
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "boss rush unlocked" : "boss rush locked");
        open(unlocked ? "[S]\nN=\"HERO\"\n[BRU]\nA=1\nB=1\n" : "[S]\nN=\"HERO\"\n[BRU]\nA=1\n");
        // Fetched after each open(), which boots the game again and builds new buttons.
        auto* mode = first<obj_Menu_Nuevo_Modo>();
        std::string seen;
        // Four clicks go once round the four unlocked modes. With boss rush locked the round has
        // three, so the fourth click is back at endless.
        for (int k = 0; k < 4; ++k) {
            press<obj_Menu_Nuevo_Modo>(ranking_place::kModo);
            seen += std::to_string(int(table()->Modo)) + ":" + mode->menu_text + " ";
        }
        EXPECT_EQ(seen, unlocked ? "1:ENDLESS 2:ARCADE 3:BOSS#RUSH 0:ADVENTURE "
                                 : "1:ENDLESS 2:ARCADE 0:ADVENTURE 1:ENDLESS ");
    }

    // Basement while the mode shows endless: the mode goes back to adventure, in the request and the label.
    auto* mode = first<obj_Menu_Nuevo_Modo>();
    auto* tower = first<obj_Menu_Nuevo_Boton_Tower>();
    press<obj_Menu_Nuevo_Modo>(ranking_place::kModo);
    ASSERT_EQ(mode->menu_text, "ENDLESS");
    // The loop ended with boss rush unlocked and the mode at adventure; the one click above put it
    // on endless, which the basement has to undo.
    press<obj_Menu_Nuevo_Boton_Tower>(ranking_place::kTower);
    EXPECT_EQ(last_query(), "r_time=0&r_mode=0&r_difficulty=0&r_basement=1");
    EXPECT_EQ(mode->menu_text, "ADVENTURE");
    EXPECT_EQ(mode->Opcion, 0);
    EXPECT_EQ(tower->menu_text, "BASEMENT");
    // The basement is choice 1, so 2 x 1 + 1 = 3.
    EXPECT_EQ(tower->image_index, 3) << "frame 2 x choice + 1 after a click";
    press<obj_Menu_Nuevo_Modo>(ranking_place::kModo);
    EXPECT_EQ(last_query(), "r_time=0&r_mode=1&r_difficulty=0&r_basement=0")
        << "a mode click: the tower again";
    EXPECT_EQ(tower->menu_text, "TOWER");

    // Period ever -> today -> month -> ever, difficulty normal -> hard -> insane -> normal.
    std::string periods, difficulties;
    // Three clicks bring either filter back to its start. The period's numbers run 0, 2, 1, 0, and
    // the first 8 characters of the query are exactly "r_time=" and its digit.
    for (int k = 0; k < 3; ++k) {
        press<obj_Menu_Nuevo_Boton_Tiempo>(ranking_place::kTiempo);
        periods += last_query().substr(0, 8) + " ";
        press<obj_Menu_Nuevo_Boton_Dificultad>(ranking_place::kDificultad);
        difficulties += first<obj_Menu_Nuevo_Boton_Dificultad>()->menu_text + " ";
    }
    EXPECT_EQ(periods, "r_time=2 r_time=1 r_time=0 ");
    EXPECT_EQ(difficulties, "HARD INSANE NORMAL ");
    EXPECT_EQ(last_query(), "r_time=0&r_mode=1&r_difficulty=0&r_basement=0");
}

TEST_F(Ranking, TheGamepadConfirmsTheFilterUnderItsPointAndGoesBack) {
    open();
    frames(2);
    pad_tap(0, eng::gp::padr);  // onto the first point, the period
    pad_tap(0, eng::gp::padr);  // onto the mode filter
    // Confirming on the pad must do what a mouse click does: change the mode and send a new
    // request.
    pad_tap(0, int(global.GP_SHOOT_DOWN));
    EXPECT_EQ(table()->Modo, 1);
    EXPECT_EQ(last_query(), "r_time=0&r_mode=1&r_difficulty=0&r_basement=0");
    pad_tap(0, int(global.GP_SHOOT_RIGHT));
    // The room change takes some frames, so up to 200 are allowed.
    run_to(rm::room_Title, 200);
    EXPECT_TRUE(in(rm::room_Title)) << "the pad's back button clicks Back";
}

TEST_F(Ranking, OnlyTheExactNicknameIsOrange) {
    // Drawing has to be on before the room opens, since the test reads the colours of real pixels.
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    open();
    // The name stands in the first and the last row, so the colour must follow the name and not
    // the position.
    answer(table()->HTTP, "4|HERO|Alpha|3|600|hero|Alpha|3|600|HEROES|Alpha|3|600|HERO|Beta|1|60|");
    frames(1);
    const eng::Image& shot = eng::gfx::frame();
    // Rows are 15 pixels apart and 12 are searched, which keeps the neighbours out: row 3 covers y
    // from 181 to 192. Orange means strong red, middling green and little blue; white fails on
    // green and blue.
    auto orange_in_row = [&](int row) {
        int n = 0;
        const int top = 136 + 15 * row;
        for (int y = top; y < top + 12; ++y)
            for (int x = 40; x < 600; ++x) {
                const uint32_t p = shot.get(x, y);
                n += eng::px_r(p) > 230 && eng::px_g(p) > 140 && eng::px_g(p) < 180 && eng::px_b(p) > 40 &&
                     eng::px_b(p) < 90;
            }
        return n;
    };
    const int counts[4] = {orange_in_row(0), orange_in_row(1), orange_in_row(2), orange_in_row(3)};
    // Rasterising is a global setting, so it is switched off again once the pixels are counted.
    eng::gfx::set_raster(false);
    EXPECT_GT(counts[0], 50);
    EXPECT_EQ(counts[1], 0) << "a name in lower case is white";
    EXPECT_EQ(counts[2], 0) << "a longer name is white";
    EXPECT_GT(counts[3], 50);
}

TEST_F(Ranking, WithoutAServerTheTableStaysLoading) {
    // Takes back what SetUp installed, and does so before open(), whose first request would
    // otherwise go out.
    eng::set_http_client(nullptr);
    set_server_base_address("");
    open();
    frames(30);
    EXPECT_EQ(table()->Cargado, 0);
    EXPECT_TRUE(client.sent.empty());
    // A filter click asks for the table again, and without a server that must also leave it
    // loading.
    press<obj_Menu_Nuevo_Boton_Tower>(ranking_place::kTower);
    frames(10);
    EXPECT_EQ(table()->Cargado, 0);
}

}  // namespace
