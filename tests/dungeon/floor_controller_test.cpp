#include "core/fx_Letras_Mapa.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon_fixture.hpp"
#include "engine/services/system_info.hpp"

using namespace game;
using dungeontest::TestPlayer;

namespace {

class FloorController : public dungeontest::DungeonWorld {
protected:
    void SetUp() override {
        DungeonWorld::SetUp();
        eng::set_os_language_override("en");
    }
    void TearDown() override {
        eng::set_os_language_override(std::nullopt);
        DungeonWorld::TearDown();
    }
    void register_more(eng::Registry& r) override { r.add<fx_Letras_Mapa>(); }  // the floor banner
};

// The floor's name reaches the minimap two frames after the generation; the banner of an advance shows the
// new name at once.
TEST_F(FloorController, FloorNameAfterTwoFrames) {
    global.Mapa_Tipo = 4;
    control_Dungeon* d = make_dungeon();
    frame();
    EXPECT_EQ(d->nombre_mapa, "");
    frame();
    EXPECT_EQ(d->nombre_mapa, "Epsilon");
}

// Item 134 turns the shop's three items and the treasure into item 1 five frames after the floor begins,
// after the generator drew them; the health shop keeps its items. Nothing happens without a player.
TEST_F(FloorController, ShopOfOnesAfterFiveFrames) {
    make_player();
    control_Dungeon* d = make_dungeon();
    d->Jugador_Items = {0, 134};
    double health0 = d->Dungeon_HealthShop[0];
    EXPECT_NE(d->Dungeon_Shop[0], 1);
    for (int f = 0; f < 4; ++f) frame();
    EXPECT_NE(d->Dungeon_Shop[0], 1);
    frame();
    EXPECT_EQ(d->Dungeon_Shop, (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(d->Dungeon_Tesoro, 1);
    EXPECT_EQ(d->Dungeon_HealthShop[0], health0);
}

TEST_F(FloorController, StepDuties) {
    TestPlayer* p = make_player();
    control_Dungeon* d = make_dungeon();

    // The run time follows the player's.
    p->runTime = 500;
    frame();
    EXPECT_EQ(global.Tiempo_Juego, 500);

    // The bosses of types 6, 11, 12, 13, 15 and 16 are forced every frame, even after the boss's death
    // cleared the id; the others (14 has no boss) keep what they hold.
    for (auto [type, boss] : {std::pair{6.0, 99.0},
                              {11.0, 100.0},
                              {12.0, 98.0},
                              {13.0, 101.0},
                              {15.0, 102.0},
                              {16.0, 104.0},
                              {3.0, -1.0},
                              {14.0, -1.0}}) {
        global.Mapa_Tipo = type;
        d->Dungeon_Boss = -1;
        frame();
        EXPECT_EQ(d->Dungeon_Boss, boss) << type;
    }

    // Holding item 6 reveals the map from the next step on.
    EXPECT_EQ(d->map_revealed, 0);
    d->Jugador_Items.push_back(6);
    frame();
    EXPECT_EQ(d->map_revealed, 1);

    // The arcade round is copied in the arcade mode only.
    d->Ronda = 7;
    frame();
    EXPECT_EQ(global.Control_Ronda, 0);
    global.Modo_Juego = "Arcade";
    frame();
    EXPECT_EQ(global.Control_Ronda, 7);
}

TEST_F(FloorController, RunTimeCountsWithoutPlayer) {
    make_dungeon();
    global.Tiempo_Juego = 10;
    frame();
    frame();
    EXPECT_EQ(global.Tiempo_Juego, 12);
}

// The Room Start ends the pause and marks the cell visited after every other instance's Room Start, so the
// room's own instances see the cell unvisited on its first entry.
TEST_F(FloorController, RoomStartMarksTheCellAfterTheRoomsOwnInstances) {
    make_player(100, 80);  // the room start's minimap work, the marking included, waits for a player
    control_Dungeon* d = make_dungeon();
    int i = int(d->iri), j = int(d->irj);
    EXPECT_EQ(d->Dungeon_Visitado[i][j], 1);  // the start room was entered
    global.Posicion_i = i + 1;
    global.Pausado = 1;
    d->Dungeon_Visitado[i + 1][j] = 0;
    auto* probe = w->create<dungeontest::VisitProbe>(0, 0);
    probe->persistent = true;
    w->room_goto(rm::room_Normal);
    w->settle();
    EXPECT_EQ(probe->seen, 0);
    EXPECT_EQ(d->Dungeon_Visitado[i + 1][j], 1);
    EXPECT_EQ(global.Pausado, 0);
    w->room_goto(rm::room_Bigger);
    w->settle();
    EXPECT_EQ(probe->seen, 1);
}

TEST_F(FloorController, NextLevel) {
    TestPlayer* p = make_player(100, 80);
    control_Dungeon* d = make_dungeon();
    p->x = 300;
    p->y = 200;
    p->bosskey = 1;
    p->runTime = 77;
    d->Jugador_Items = {0, 40, 0, 12};
    global.Dungeon_Room_Items_ID = {158, 201, 5};
    global.Dungeon_Room_Items_x = {10, 20, 30};
    global.Dungeon_Room_Items_Cantidad = 2;
    global.UNIQUE_MAP_SEED = 50;
    auto first = d->Dungeon_Seed;
    w->room_goto(rm::room_Normal);
    w->settle();

    dungeon_next_level();
    w->settle();
    EXPECT_EQ(global.Mapa_Tipo, 2);
    EXPECT_EQ(global.Mapa_Nivel, 1);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, 51);
    EXPECT_EQ(w->room(), rm::room_Inicial);
    EXPECT_NE(d->Dungeon_Seed, first);
    // Only the boss key and the position are the player's to lose.
    EXPECT_EQ(p->bosskey, 0);
    EXPECT_EQ(double(p->x), 100);
    EXPECT_EQ(double(p->y), 80);
    EXPECT_EQ(p->runTime, 77);
    EXPECT_EQ(d->Jugador_Items, (std::vector<double>{0, 40, 0, 12}));
    // The room memory is forgotten: the records in use, then the count.
    EXPECT_EQ(global.Dungeon_Room_Items_Cantidad, 0);
    EXPECT_EQ(global.Dungeon_Room_Items_ID[1], -1);
    EXPECT_EQ(global.Dungeon_Room_Items_x[1], -1);
    // The banner at the view's centre at once, the minimap name two frames after.
    ASSERT_EQ(eng::instance_number(obj::fx_Letras_Mapa), 1);
    const auto* banner = eng::instance_find<fx_Letras_Mapa>();
    EXPECT_EQ(banner->Texto, "BETA");
    EXPECT_EQ(banner->Sub_Texto, "");
    EXPECT_EQ(double(banner->x), w->view.x + w->view.w / 2);
    frame();
    frame();
    EXPECT_EQ(d->nombre_mapa, "Beta");
}

// Where the advance lands, by the floor type and level it starts from (or is sent to).
TEST_F(FloorController, WhereTheAdvanceLands) {
    make_dungeon();
    struct Case {
        const char* what;
        double type, level;
        bool go_to;  // dungeon_goto_level(type, level), else set them and step forward
        double goto_type, goto_level;
        double want_type, want_level;
    };
    const Case cases[] = {
        {"step from level 1", 5, 1, false, 0, 0, 6, 1},
        {"basement trapdoor: level 0 stays on the type", 7, 0, false, 0, 0, 7, 1},
        {"dark crown on the last tower type", 11, 1, false, 0, 0, 12, 1},
        {"item 269: type 10 level 3 arrives at 11", 10, 3, false, 0, 0, 11, 1},
        {"past the last type: a new floor of type 16", 16, 1, false, 0, 0, 16, 1},
        {"goto level 2 is the next type", 1, 1, true, 9, 2, 10, 1},
        {"goto the lair", 3, 1, true, 15, 1, 15, 1},
        {"goto past the last type", 3, 1, true, 16, 2, 16, 1},
        {"goto a type that does not exist", 3, 1, true, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        global.Mapa_Tipo = c.type;
        global.Mapa_Nivel = c.level;
        double seed = global.UNIQUE_MAP_SEED;
        if (c.go_to) {
            dungeon_goto_level(c.goto_type, c.goto_level);
        } else {
            dungeon_next_level();
        }
        w->settle();
        EXPECT_EQ(global.Mapa_Tipo, c.want_type) << c.what;
        EXPECT_EQ(global.Mapa_Nivel, c.want_level) << c.what;
        EXPECT_EQ(global.UNIQUE_MAP_SEED, seed + 1) << c.what;
    }
}

// The repeat-floor call: the same type, a different floor, since the seed moved on.
TEST_F(FloorController, SameTypeAgainIsAnotherFloor) {
    global.Mapa_Tipo = 7;
    control_Dungeon* d = make_dungeon();
    auto before = d->Dungeon_Seed;
    dungeon_goto_level(global.Mapa_Tipo, 1);
    w->settle();
    EXPECT_EQ(global.Mapa_Tipo, 7);
    EXPECT_NE(d->Dungeon_Seed, before);
}

// The network gate acts only off Windows (desktop builds take the Windows branch), without a connection
// and while adverts are on; it saves the run, removes the persistent instances and leaves for the title,
// and no new floor is made.
TEST_F(FloorController, NetworkGate) {
    global.NO_ANUNCIOS = 0;  // this build has no connection query: the device reads as offline
    make_player();
    make_dungeon();
    dungeon_next_level();  // a desktop build never gates
    w->settle();
    EXPECT_EQ(global.Mapa_Tipo, 2);
    global.Mapa_Tipo = 1;
    global.NO_ANUNCIOS = 1;
    for (auto* i : w->list(obj::obj_Jugador)) w->destroy(i, false);
    for (auto* i : w->list(obj::control_Dungeon)) w->destroy(i, false);
    w->settle();

    eng::set_os_type_override(eng::OsType::Android);
    TestPlayer* p = make_player();
    control_Dungeon* d = make_dungeon();
    double seed = global.UNIQUE_MAP_SEED;
    dungeon_next_level();  // adverts are off: the advance goes on
    w->settle();
    EXPECT_EQ(global.Mapa_Tipo, 2);

    global.NO_ANUNCIOS = 0;
    dungeon_next_level();
    EXPECT_EQ(global.Mapa_Tipo, 2);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, seed + 1);
    EXPECT_FALSE(p->alive());
    EXPECT_FALSE(d->alive());
    EXPECT_TRUE(eng::file_exists(eng::data_path("temp")));
    w->settle();
    EXPECT_EQ(w->room(), rm::room_Title);
    eng::set_os_type_override(std::nullopt);
}

}  // namespace
