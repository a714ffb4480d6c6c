// The end of a run and the game-over screen: the fade's timing and what it records, the continue snapshot
// kept or deleted, the fade vanishing with its room, the coin bank, the score submission, the statistics,
// the item rack, the achievements, and playing again.
#include <vector>

#include "core/boot.hpp"
#include "core/save_file.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "frontend/control_GameOver.hpp"
#include "frontend/fx_Game_End.hpp"
#include "frontend/road_rooms.hpp"
#include "loot/obj_Moneda.hpp"
#include "loot/obj_RedGem.hpp"
#include "player/obj_Jugador.hpp"
#include "player/run_sweep.hpp"
#include "road_fixture.hpp"

namespace roadtest {
namespace {

using namespace game;

class GameEnd : public RoadWorld {
protected:
    void SetUp() override {
        RoadWorld::SetUp();
        // MG=10 is the bank every case starts from, which is why two pickups are later expected to
        // leave 12 in the file.
        write_save("[S]\nN=\"HERO\"\nMG=10\n");
    }
    // A fresh run with character 0, in its first room.
    void start_run(const char* mode = "Normal") {
        sweep_run_instances();  // what a previous case left
        boot();
        global.Modo_Juego = mode;
        global.characterSelected = 0;
        new_game();
        enter(rm::init_Game);
        // Entering init_Game passes through room_RunStart by itself, so the helper steps until
        // both are behind it, for at most 10 frames, and then requires a player to exist.
        frames_until([&] { return !in(rm::init_Game) && !in(rm::room_RunStart); }, 10);
        ASSERT_NE(first<obj_Jugador>(), nullptr);
    }
    // Counts what would outlast a room change. The gamepad controller is left out because it
    // belongs to the program and not to the run, and must still be there on the game-over screen.
    int persistent_count() {
        int n = 0;
        for (eng::Instance* i : eng::world().all_in_order())
            if (i->alive() && i->persistent && !i->is(obj::control_Gamepad)) ++n;
        return n;
    }
};

TEST_F(GameEnd, ADeathFadesOutThenRecordsTheRunAndLeadsToTheGameOverScreen) {
    start_run();
    ASSERT_TRUE(continue_snapshot_save());
    // Zeros stand for empty slots: the record expected below is "-1|12|40|501|", a head of -1
    // followed by the held items in order, with both zeros skipped.
    first<control_Dungeon>()->Jugador_Items = {0, 12, 0, 40, 501};
    // A coin worth 5 and a gem: two pickups, whatever they are worth.
    auto* player = first<obj_Jugador>();
    eng::instance_create<obj_Moneda>(player->x, player->y)->Valor = 5;
    eng::instance_create<obj_RedGem>(player->x, player->y);
    frames(60);
    // The two counters measure different things. DEBUG_MONEDAS goes up by one per pickup, hence 2,
    // while Jugador_Monedas adds up what the pickups are worth.
    EXPECT_EQ(global.DEBUG_MONEDAS, 2);
    EXPECT_EQ(global.Jugador_Monedas, 25);
    // A coin left lying because the purse is full counts for nothing.
    global.Jugador_Monedas = 99;
    eng::instance_create<obj_Moneda>(player->x, player->y);
    frames(60);
    // The coin still lying there proves it was not taken, so the bank must end at 10 + 2 = 12 and
    // not 13.
    EXPECT_EQ(eng::instance_number(obj::obj_Moneda), 1);
    player->HP = 0;
    // One step with no health left is enough to create the fade and remove the movement and
    // shooting controllers, so the player can't act while it runs.
    frame();
    ASSERT_EQ(eng::instance_number(obj::fx_Game_End), 1);
    EXPECT_EQ(eng::instance_number(obj::controlador_Movimiento), 0);
    EXPECT_EQ(eng::instance_number(obj::controlador_Disparo), 0);
    // The limit of 400 leaves slack above the expected 300 frames, so a late fade fails on its
    // timing and not on the room.
    const int n = run_to(rm::room_GameOver, 400);
    EXPECT_TRUE(in(rm::room_GameOver));
    EXPECT_NEAR(n, 300, 2);
    EXPECT_EQ(global.Jugador_Items_Obtenidos, "-1|12|40|501|");
    const double carried = stored_real("S", "UL");
    // The carried item may be any of the ordinary ones held, or 0 for none, so the check accepts a
    // set of values; 501 is the one held item it must not be.
    EXPECT_TRUE(carried == 0 || carried == 12 || carried == 40) << carried << ": never a special weapon";
    EXPECT_FALSE(continue_snapshot_exists()) << "a death deletes the snapshot";
    EXPECT_EQ(stored_real("S", "MG"), 12) << "one coin per pickup taken";
    EXPECT_EQ(persistent_count(), 0) << "the run's lasting instances are gone";
    EXPECT_EQ(eng::instance_number(obj::control_Gamepad), 1);
}

TEST_F(GameEnd, OnlyAWonAdventureKeepsTheContinueSnapshot) {
    struct Case {
        const char* mode;
        double murkmaw_dead;
        bool kept;
    } cases[] = {{"Normal", 1, true}, {"Normal", 0, false}, {"Endless", 1, false}, {"Arcade", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.murkmaw_dead));
        start_run(c.mode);
        // The snapshot is saved anew in every pass because the case before may have deleted it.
        // Requiring success here means that a missing snapshot at the end was deleted by the fade
        // and not simply absent from the start.
        ASSERT_TRUE(continue_snapshot_save());
        global.Murkmaw_Dead = c.murkmaw_dead;
        // Creating the fade directly ends the run without a death, so the mode and Murkmaw_Dead
        // alone decide what happens to the snapshot.
        eng::instance_create(0, 0, obj::fx_Game_End);
        run_to(rm::room_GameOver, 400);
        ASSERT_TRUE(in(rm::room_GameOver));
        EXPECT_EQ(continue_snapshot_exists(), c.kept);
    }
}

TEST_F(GameEnd, ATrophyLeadsToTheEndingOfItsFloorTypeAndEveryEndingToTheGameOver) {
    struct Case {
        double crown, floor;
        int room;
    } cases[] = {{1, 6, rm::cutscene05},     {1, 11, rm::cutscene06},   {1, 12, rm::cutscene01_04},
                 {1, 13, rm::room_GameOver}, {0, 6, rm::room_GameOver}, {0, 12, rm::room_GameOver}};
    // The choice of room is tried as a plain function first: floor types 6, 11 and 12 have an
    // ending of their own, but only with the crown, and type 13 goes straight to the game-over
    // screen even with it.
    for (const Case& c : cases)
        EXPECT_EQ(run_end_next_room(c.crown, c.floor), c.room) << c.crown << " " << c.floor;

    // One row of the table is then played for real: crown taken on floor type 6, which leads
    // through cutscene05.
    start_run();
    first<obj_Jugador>()->crownTaken = 1;
    global.Mapa_Tipo = 6;
    global.Murkmaw_Dead = 1;
    eng::instance_create(0, 0, obj::fx_Game_End);
    run_to(rm::room_GameOver, 1000);  // the fade, then the ending's 500 frames and its closing fade
    EXPECT_TRUE(in(rm::room_GameOver)) << "through the ending";
}

TEST_F(GameEnd, TheFadeVanishesWithItsRoomAndDoesNoEndOfRunWork) {
    start_run();
    eng::instance_create(0, 0, obj::fx_Game_End);
    frames(100);
    // Leaves at frame 100 of a fade that takes about 300. The 300 further frames run well past the
    // moment it would have finished, so any work it still did would show.
    eng::room_goto(rm::room_Normal);
    frames(300);
    EXPECT_FALSE(in(rm::room_GameOver));
    EXPECT_EQ(eng::instance_number(obj::fx_Game_End), 0);
    // UL is written when a run is recorded, so an empty value shows that the recording never took
    // place.
    EXPECT_EQ(stored("S", "UL"), "") << "nothing recorded";
    EXPECT_NE(first<obj_Jugador>(), nullptr) << "the run goes on";
}

TEST_F(GameEnd, TheGameOverScreenBanksThePickupsAndSubmitsTheScoreOnce) {
    // This build has no network connection: the screen's trigger sends nothing on arrival; asked for, the
    // submission is made (and logged, no server address being set) at most once per stay.
    const std::string submitted = " POST: not sent, no server address (no network)";
    struct Case {
        double challenge;  // -1 none
        const char* sub_mode;
        double bank;  // after 10 in the file and 3 pickups
        int at_most;  // submissions after it is asked for twice
    } cases[] = {
        {-1, "", 13, 1},       //
        {13, "", 10, 0},       // challenge 13: neither banked nor sent
        {4, "", 13, 0},        // any challenge: banked, never sent
        {-1, "Daily", 13, 0},  // a daily run: banked, never sent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.challenge) + " " + c.sub_mode);
        // Each case rewrites the save, since the one before has already banked its pickups; 10 in
        // the file plus 3 pickups gives 13 where banking is allowed.
        write_save("[S]\nN=\"HERO\"\nMG=10\n");
        // The log keeps growing across the cases, so submissions are measured as a difference from
        // this count.
        const int before = logged_ending(submitted);
        boot();
        global.DEBUG_MONEDAS = 3;
        global.Modo_Challenge = c.challenge;
        global.Modo_Challenge_Activo = c.challenge >= 0 ? 1 : 0;
        global.Modo_Sub_Juego = c.sub_mode;
        enter(rm::room_GameOver);
        EXPECT_EQ(global.Monedas_General, c.bank);
        EXPECT_EQ(stored_real("S", "MG"), c.bank);
        EXPECT_EQ(logged_ending(submitted), before) << "no connection: nothing sent on arrival";
        EXPECT_EQ(first<control_GameOver>()->Enviado, 0);
        // The event is fired twice on purpose: the first call may submit and set Enviado to 1, and
        // the second must then add nothing. In the cases that never send, Enviado stays 0 through
        // both.
        first<control_GameOver>()->event_user(control_GameOver::kSubmitScore);
        first<control_GameOver>()->event_user(control_GameOver::kSubmitScore);
        EXPECT_EQ(logged_ending(submitted), before + c.at_most) << "at most once per stay";
        EXPECT_EQ(first<control_GameOver>()->Enviado, c.at_most);
    }
}

TEST_F(GameEnd, StatisticsAndTheItemRack) {
    struct Case {
        double frames;
        const char* text;
    } times[] = {{0, "00:00:00"},
                 {(7 * 60 + 5) * 60, "00:07:05"},
                 {(3600 + 2 * 60 + 5.5) * 60, "01:02:05"},
                 {59, "00:00:00"},
                 {120.0 * 3600 * 60, "120:00:00"}};
    // Time is counted at 60 frames a second and fractions are cut off: 3725.5 seconds reads
    // 01:02:05, and 59 frames still read zero. Hours do not wrap at 24, as the 120-hour case
    // shows.
    for (const Case& t : times) EXPECT_EQ(run_time_text(t.frames), t.text) << t.frames;

    boot();
    // Builds a list in the format the end of a run records, "-1|1|2|" and so on up to 50, which is
    // eight items more than the rack has room for.
    global.Jugador_Items_Obtenidos = "-1|";
    for (int k = 1; k <= 50; ++k) global.Jugador_Items_Obtenidos += std::to_string(k) + "|";
    global.ARCADE_RONDAS = 7;
    enter(rm::room_GameOver);
    frame();
    auto* over = first<control_GameOver>();
    EXPECT_EQ(over->label_floor, "ROUND");
    // Positions in shownItem match positions in the list, so the first item sits at 1 and the last
    // one drawn at 42.
    for (size_t k = 1; k <= 42; ++k) EXPECT_GE(over->shownItem[k], 0) << k;
    EXPECT_EQ(over->shownItem[43], -1) << "items 43 on are not drawn";
    EXPECT_EQ(over->shownItem[0], -1) << "the list's head is no item";
}

TEST_F(GameEnd, CharactersWithTheirFourMarksEarnTheirAchievements) {
    boot();
    // Marks 0 to 3 make a full set for SC0 and SC3. They are stored before the room is entered
    // because the awards are made on arrival.
    for (int m = 0; m <= 3; ++m) {
        store("SC0", std::to_string(m), 1);
        store("SC3", std::to_string(m), 1);
    }
    // SC1 stops one mark short, so its achievement must stay locked; this shows that all four
    // marks are needed.
    for (int m = 0; m <= 2; ++m) store("SC1", std::to_string(m), 1);
    enter(rm::room_GameOver);
    EXPECT_TRUE(steam.achievement_get("C_HAIRRY"));
    EXPECT_TRUE(steam.achievement_get("C_IGNEOUS"));
    EXPECT_FALSE(steam.achievement_get("C_JADE"));
}

TEST_F(GameEnd, PlayAgainStartsAnOrdinaryRunOnTheSeedTheRunLeft) {
    boot();
    // Starts from an active challenge, so that the checks below can tell that playing again clears
    // both the challenge number and its flag.
    global.Modo_Challenge = 5;
    global.Modo_Challenge_Activo = 1;
    global.UNIQUE_MAP_SEED = 1234;
    global.characterSelected = 0;
    enter(rm::room_GameOver);
    // Play is pressed with a real click at its place on the screen, so the button's own path to
    // the new run is covered too.
    click_at(road_place::kGameOverPlay[0], road_place::kGameOverPlay[1]);
    run_to(rm::room_Inicial, 40);
    EXPECT_TRUE(in(rm::room_Inicial));
    EXPECT_EQ(global.Modo_Challenge, -1);
    EXPECT_EQ(global.Modo_Challenge_Activo, 0);
    EXPECT_EQ(first<control_Dungeon>() != nullptr, true);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, 1234) << "no new seed is drawn";
}

}  // namespace
}  // namespace roadtest
