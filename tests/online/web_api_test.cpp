// The web API: every service's request (method, address, decoded parameters in order), the score form's
// rules in every mode, the encoding of awkward values, every reply parser, and the id and status rules of
// the HTTP layer with a client installed and with none.
#include "online/web_api.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "dungeon/map_catalogue.hpp"
#include "engine/core/world.hpp"
#include "engine/services/http.hpp"
#include "frontend/obj_Menu_Nuevo_DailyRun_Info.hpp"
#include "frontend/road_fixture.hpp"
#include "online/online_fixture.hpp"
#include "online/online_services.hpp"

namespace {

using namespace game;

// A form or query decoded as a server decodes it: "+" a blank, %XX a byte.
WebParams decode(const std::string& s) {
    // Splits on "&" and "=" first and unescapes each part afterwards, so an encoded "%26" or "%3D"
    // inside a value comes back as a plain character and never divides a pair.
    WebParams out;
    auto unescape = [](const std::string& v) {
        std::string r;
        for (size_t k = 0; k < v.size(); ++k) {
            if (v[k] == '+') {
                // Two characters must follow the "%". One too close to the end is kept as it
                // stands, so "a%2" decodes to "a%2".
                r += ' ';
            } else if (v[k] == '%' && k + 2 < v.size()) {
                r += char(std::stoi(v.substr(k + 1, 2), nullptr, 16));
                // Skips the two digits, and the loop's own step passes the "%": "%2B" at 0 gives
                // "+" and reading goes on at 3.
                k += 2;
            } else {
                r += v[k];
            }
        }
        return r;
    };
    size_t from = 0;
    // Runs one step past the last character so that the final pair, which no "&" closes, is stored
    // too. It follows that an empty string gives one pair of empty texts, and so does the gap in
    // "a=1&&b=2".
    for (size_t k = 0; k <= s.size(); ++k) {
        if (k < s.size() && s[k] != '&') continue;
        const std::string pair = s.substr(from, k - from);
        // Only the first "=" divides; a later one stays in the value.
        const size_t eq = pair.find('=');
        if (eq == std::string::npos)
            out.emplace_back(unescape(pair), "");
        else
            out.emplace_back(unescape(pair.substr(0, eq)), unescape(pair.substr(eq + 1)));
        from = k + 1;
    }
    return out;
}

// The game's globals and the server address are shared by the whole process, so both are set
// before each test and put back after it.
class WebApi : public ::testing::Test {
protected:
    void SetUp() override {
        global = Globals{};
        ASSERT_TRUE(set_server_base_address("https://tower.example/"));
    }
    void TearDown() override {
        // The empty address is the default state, and TheServerAddress below expects to find it.
        set_server_base_address("");
        global = Globals{};
    }
};

TEST_F(WebApi, EveryServiceBuildsItsRequest) {
    struct Case {
        // Built while the table is initialised, so the base address from SetUp must already be in
        // place. The promo code case also pins the name rule: the blank, the dash and both bytes
        // of the accented letter are dropped, the rest is upper-cased and cut to ten characters,
        // which leaves HELLOWRLD9.
        WebRequest r;
        const char* method;
        const char* address;  // before "?"
        WebParams params;     // query or body, decoded, in order
    } cases[] = {
        {request_ranking(2, 3, 1, 0),
         "GET",
         "https://tower.example/qdr1400/top_general.php",
         {{"r_time", "2"}, {"r_mode", "3"}, {"r_difficulty", "1"}, {"r_basement", "0"}}},
        {request_names(), "GET", "https://tower.example/qdr1400/get_names.php", {}},
        {request_ini_load("g:12&x=1"),
         "GET",
         "https://tower.example/qdr1400/ini_load.php",
         {{"gid", "g:12&x=1"}}},
        {request_save_export("[S]\nN=\"A+B/C==\"\n"),
         "POST",
         "https://tower.example/qdr1400/generate_token.php",
         {{"ini", "[S]\nN=\"A+B/C==\"\n"}}},
        {request_save_import("ab c#"),
         "POST",
         "https://tower.example/qdr1400/load_token.php",
         {{"token", "ab c#"}}},
        {request_promo_code("he llo-w\xC3\xB6rld99x", "50% off&more"),
         "POST",
         "https://tower.example/qdr/coderetrieve.php",
         {{"name", "HELLOWRLD9"}, {"code", "50% off&more"}}},
        {request_daily_run(), "GET", "https://tower.example/qdr/dailyrun1400.php", {}},
        {request_news(0), "GET", "https://tower.example/qdr/feed.php", {{"lang", "0"}}},
        {request_login("Ann=1", "p&ss word"),
         "GET",
         "https://tower.example/qdr1400/rpg/login.php",
         {{"name", "Ann=1"}, {"pass", "p&ss word"}}},
        {request_signup("\xC3\xB1", "%2B"),
         "GET",
         "https://tower.example/qdr1400/rpg/signup.php",
         {{"name", "\xC3\xB1"}, {"pass", "%2B"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(c.r.method, c.method);
        const size_t q = c.r.url.find('?');
        // With no "?" the position is npos and the whole address is compared.
        EXPECT_EQ(c.r.url.substr(0, q), c.address);
        const std::string wire = c.r.method == "POST"     ? c.r.body
                                 : q == std::string::npos ? ""
                                                          : c.r.url.substr(q + 1);
        if (c.r.method == "POST") {
            EXPECT_EQ(q, std::string::npos) << "a form travels in the body";
        }
        // decode("") returns one empty pair, not an empty list, so a case without parameters takes
        // an empty list directly.
        EXPECT_EQ(c.params.empty() ? WebParams{} : decode(wire), c.params);
        // decode() passes raw characters through unchanged, so the comparison above would not
        // notice a missing escape. A raw "#" in an address, for one, would start the fragment and
        // cut the query short.
        EXPECT_EQ(wire.find_first_of(" #\n\"/"), std::string::npos) << wire;
    }
    // Letters and digits travel byte for byte; a blank is "+", the rest %XX.
    EXPECT_EQ(url_encode("Ab9 +/=&%#~-._"), "Ab9+%2B%2F%3D%26%25%23~-._");
}

TEST_F(WebApi, TheScoreFormInEveryMode) {
    std::string blank_floor;
    double blank_type = 0;
    // Takes the first floor whose name holds a blank from the real catalogue, so the Arcade case
    // sends a blank through the encoding without tying the test to one floor.
    for (double t = 1; t <= 16 && blank_floor.empty(); ++t) {
        const eng::Value v = get_map(t, MAP_NOMBRE);
        if (v.is_text() && v.str().find(' ') != std::string::npos) blank_floor = v.str(), blank_type = t;
    }
    ASSERT_FALSE(blank_floor.empty()) << "a floor name with a blank";
    const std::string floor3 = get_map(3, MAP_NOMBRE).str();
    // The cases differ where the form's rules do. With Murkmaw_Dead set, Normal sends an empty
    // level and a fixed map name, while Endless keeps the level and the floor's own name. The
    // record is Control_Ronda (5) in Arcade and bossRush_Boss (4) in BossRush. Endless sends
    // Endless_Mob_Level (7) as maplevel and basement 0 even on floor 9. An unknown mode or
    // difficulty leaves its field out.
    struct Case {
        const char* mode;
        const char* difficulty;
        double type, dead, completed;
        // level, map, modo, record, difficulty, maplevel, basement ("-" = the field is left out)
        std::vector<std::string> expect;
    } cases[] = {
        {"Normal", "Normal", 3, 0, 0, {"2", floor3, "0", "0", "0", "3", "0"}},
        {"Normal", "Hard", 9, 1, 0, {"", "Murkmaw Chamber", "0", "0", "1", "9", "1"}},
        {"Normal", "Insane", 12, 1, 1, {"", "End Portal", "0", "0", "2", "12", "1"}},
        {"Endless", "Normal", 9, 1, 0, {"2", get_map(9, MAP_NOMBRE).str(), "1", "0", "0", "7", "0"}},
        {"Arcade",
         "Normal",
         blank_type,
         0,
         0,
         {"2", blank_floor, "2", "5", "0", whole(blank_type), blank_type > 6 ? "1" : "0"}},
        {"BossRush", "Normal", 1, 0, 0, {"2", get_map(1, MAP_NOMBRE).str(), "3", "4", "0", "1", "0"}},
        {"Other", "Silly", 2, 0, 0, {"2", get_map(2, MAP_NOMBRE).str(), "-", "0", "-", "2", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.difficulty);
        // Starts each case from fresh globals, so nothing set for the previous mode can leak into
        // this form.
        global = Globals{};
        // Comes out as HERONIT1MO: the blank, the accented letter, "#" and "&" are dropped, the
        // rest is upper-cased and cut to ten characters.
        global.Nombre = "Hero Ünit#1&more";
        // The fraction is there to show that the time is sent as a whole number, 3600.
        global.Tiempo_Juego = 3600.4;
        global.characterSelected = 4;
        global.Mapa_Nivel = 2;
        global.Mapa_Tipo = c.type;
        global.Murkmaw_Dead = c.dead;
        global.GameCompleted = c.completed;
        global.DEBUG_NOMBRE_SALA = "Room 'A'&b";
        global.DEBUG_ENEMIGOS_DERROTADOS = 31;
        global.DEBUG_MONEDAS = 6;
        global.DEBUG_SALUD = 2;
        global.Modo_Juego = c.mode;
        global.Modo_Dificultad = c.difficulty;
        global.Control_Ronda = 5;
        global.bossRush_Boss = 4;
        global.Endless_Mob_Level = 7;
        const WebRequest r = request_score();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.url, "https://tower.example/qdr1400/addv14.php");
        WebParams want = {{"name", "HERONIT1MO"},
                          {"time", "3600"},
                          {"character", "4"},
                          {"level", c.expect[0]},
                          {"map", c.expect[1]},
                          {"lastroom", "Room 'A'&b"},
                          {"enemies", "31"},
                          {"version", "1.4.0"},
                          {"coins", "6"},
                          {"salud", "2"},
                          {"modo", c.expect[2]},
                          {"record", c.expect[3]},
                          {"difficulty", c.expect[4]},
                          {"maplevel", c.expect[5]},
                          {"basement", c.expect[6]}};
        // A field left out still leaves its "&" behind, which decode() returns as an empty pair.
        // The marked entries are therefore blanked, not removed, and the later fields keep their
        // positions.
        for (auto& [k, v] : want)
            if (v == "-") k.clear(), v.clear();
        EXPECT_EQ(decode(r.body), want);
        // A lone "=" would decode to the same empty pair, so the raw body is checked as well: modo
        // is missing between the first two "&", difficulty between the next two.
        if (std::string(c.mode) == "Other") {
            EXPECT_NE(r.body.find("salud=2&&record=0&&maplevel=2"), std::string::npos);
        }
    }
}

// A reply is a row count followed by four pieces for each row: name, second, enemies and time.
TEST(WebReplies, Ranking) {
    std::vector<RankingRow> rows;
    EXPECT_TRUE(parse_ranking("0|", rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(parse_ranking("2|ANN|Alpha|10|600|BOB|3|7|900|", rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "ANN");
    EXPECT_EQ(rows[0].second, "Alpha");
    EXPECT_EQ(rows[1].enemies, "7");
    EXPECT_EQ(rows[1].time, "900");
    EXPECT_TRUE(parse_ranking("1|ANN|Alpha|10|600|extra|", rows)) << "pieces beyond the rows are ignored";
    EXPECT_EQ(rows.size(), 1u);
    // Three rows are announced, but BOB has only three of his four pieces, so ANN's row alone is
    // kept and the reply still counts as good.
    EXPECT_TRUE(parse_ranking("3|ANN|Alpha|10|600|BOB|3|7|", rows)) << "the rows it carries, whole";
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].time, "600");
    // The list still holds ANN's row when the first bad reply is parsed, so the check for empty
    // shows that a refusal clears old rows.
    for (const char* bad : {"", "x|", "-1|", "<html>error</html>", "1.5|a|b|c|d|"}) {
        EXPECT_FALSE(parse_ranking(bad, rows)) << bad;
        EXPECT_TRUE(rows.empty()) << bad;
    }
}

TEST(WebReplies, PromoCodeNamesAndNews) {
    double v = -1;
    EXPECT_TRUE(parse_promo_code("3", v));
    EXPECT_EQ(v, 3);
    EXPECT_TRUE(parse_promo_code("17", v)) << "any other number: no effect beyond the common steps";
    EXPECT_EQ(v, 17);
    // The value is 17 on entry, so the 0 shows that a refusal overwrites it. Text after a number
    // refuses the whole reply.
    for (const char* bad : {"", "one", "3 coins", "2.5"}) {
        EXPECT_FALSE(parse_promo_code(bad, v)) << bad;
        EXPECT_EQ(v, 0) << bad;
    }

    std::string many;
    // Sends N0 to N119; the parser stops at 99 names, so the last one kept is N98.
    for (int k = 0; k < 120; ++k) many += "N" + std::to_string(k) + "|";
    const auto names = parse_names(many);
    ASSERT_EQ(names.size(), 99u);
    EXPECT_EQ(names[98], "N98");
    // The last name counts even without a closing bar, unlike the daily list, which refuses
    // "5|17".
    EXPECT_EQ(parse_names("ANN|BOB"), (std::vector<std::string>{"ANN", "BOB"}));

    std::vector<std::string> pieces;
    EXPECT_FALSE(parse_news("a|b|c|d|e|f", pieces)) << "five bars";
    EXPECT_TRUE(parse_news("a|b|c|d|e|f|g", pieces));
    EXPECT_EQ(pieces.size(), 7u);
}

TEST(WebReplies, DailyListTakesOnlyRunItems) {
    std::vector<int> ids;
    EXPECT_TRUE(parse_daily_list("5|17|230|", ids));
    EXPECT_EQ(ids, (std::vector<int>{5, 17, 230}));
    // 0 and 350 are the lowest and highest ids accepted; 351 is refused below.
    EXPECT_TRUE(parse_daily_list("0|350|", ids));
    std::string twenty, twenty_one;
    // Twenty ids are the most a list may hold; one more refuses all of it.
    for (int k = 0; k < 20; ++k) twenty += std::to_string(k) + "|";
    twenty_one = twenty + "20|";
    EXPECT_TRUE(parse_daily_list(twenty, ids));
    // One bad piece refuses the whole list, and the twenty ids left from the call above must be
    // gone afterwards.
    for (const std::string& bad :
         {std::string(""), std::string("|"), std::string("5|17"), std::string("351|"), std::string("500|"),
          std::string("-1|"), std::string("5||"), std::string("5.5|"), std::string("five|"),
          std::string("<html>busy</html>"), twenty_one}) {
        EXPECT_FALSE(parse_daily_list(bad, ids)) << bad;
        EXPECT_TRUE(ids.empty()) << bad;
    }
}

TEST(WebApiSetting, TheServerAddress) {
    for (const char* good : {"", "http://127.0.0.1:8080/", "https://tower.example/game/"})
        EXPECT_TRUE(valid_server_address(good)) << good;
    // An address needs http or https, a host and a closing slash, and may hold no blank and no
    // query, even when the query itself ends in a slash.
    for (const char* bad :
         {"ftp://x/", "http://x", "https:///", "http:// x/", "x/", "https://a/?q=1/", "http://"})
        EXPECT_FALSE(valid_server_address(bad)) << bad;
    EXPECT_FALSE(set_server_base_address("file:///etc/"));
    EXPECT_EQ(server_base_address(), "") << "refused: nothing changed; the default is no network";
}

// A client that holds its requests and answers when told, in any order.
using onlinetest::HeldClient;

class WebSenders : public roadtest::RoadWorld {
protected:
    void TearDown() override {
        // The service was given the address of the client member, so it is detached before the
        // fixture and its client are destroyed.
        eng::set_http_client(nullptr);
        RoadWorld::TearDown();
    }
    HeldClient client;
};

TEST_F(WebSenders, EachSenderActsOnlyOnItsOwnAnswerInAnyOrder) {
    boot();
    // No client: no network; the request never leaves, and fails at the next frame.
    EXPECT_FALSE(network_connected());
    // Made before the client is installed, yet it still receives an id, which is compared with the
    // panels' ids below.
    const double offline = eng::http_get("https://tower.example/qdr/dailyrun1400.php");
    eng::set_http_client(&client);
    EXPECT_TRUE(network_connected());
    global.Modo_Juego = "Endless";
    global.Modo_Sub_Juego = "Daily";
    enter(rm::room_DailyRun_Mode);
    auto* one = first<obj_Menu_Nuevo_DailyRun_Info>();
    ASSERT_NE(one, nullptr);
    // A second panel beside the room's own puts two requests for the same address in flight, so
    // only the id can tell their answers apart.
    auto* two = static_cast<obj_Menu_Nuevo_DailyRun_Info*>(
        eng::instance_create(0, 0, obj::obj_Menu_Nuevo_DailyRun_Info));
    ASSERT_EQ(client.sent.size(), 2u) << "the request made with no network never reaches a client";
    EXPECT_EQ(client.sent[0].method, "GET");
    EXPECT_EQ(client.sent[0].url, server_base_address() + "qdr/dailyrun1400.php");
    EXPECT_LT(offline, one->request);
    EXPECT_LT(one->request, two->request) << "ids are never reused";

    // The second panel's answer first, a failure for the first, then the first's own list.
    client.ready.push_back({two->request, 0, "7|8|"});
    // A status other than 0 marks a failed transfer.
    client.ready.push_back({one->request, 1, ""});
    frame();
    frame();
    EXPECT_EQ(two->items, "7|8|");
    EXPECT_EQ(one->loaded, 0) << "a failed transfer leaves the panel loading";
    // The failure did not end the panel's wait: an answer under its request id is still taken.
    client.ready.push_back({one->request, 0, "5|17|230|"});
    frame();
    frame();
    EXPECT_EQ(one->items, "5|17|230|");
    EXPECT_EQ(two->items, "7|8|") << "an answer for another sender never changes it";
}

}  // namespace
