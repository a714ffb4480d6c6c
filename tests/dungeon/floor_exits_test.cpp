// The floor exits: the stairs show themselves once the room is clear, arm once the player has stepped
// away, take the player on only after their grace time, and never appear on the floors and runs that end
// otherwise; the trapdoor's frame from the win counter and the room; the lair entrance and the portal.
#include <gtest/gtest.h>

#include "../bosses/boss_fixture.hpp"
#include "assets.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/objPortalTeleport.hpp"
#include "dungeon/objSkeletonLairEntrance.hpp"
#include "dungeon/obj_Escaleras.hpp"
#include "dungeon/obj_Puerta_Subterraneo.hpp"

namespace {

using namespace game;
using eng::eq;

class FloorExits : public bosstest::BossWorld {
protected:
    // The boss arena with the player standing on its stairs.
    obj_Escaleras* arena_with_player_on_stairs(int room = rm::room_Jefe) {
        start_run();
        go(room);
        auto* s = eng::instance_find<obj_Escaleras>();
        stand_on(*s);
        return s;
    }
    int chests() { return eng::instance_number(obj::obj_Boss_Chest); }
    bool fading() { return eng::instance_exists(obj::fx_Transition_Out); }
    // The player's feet in the middle of an instance's box.
    void stand_on(const eng::Instance& i) {
        player->x = (i.bbox().left + i.bbox().right) / 2;
        player->y = (i.bbox().top + i.bbox().bottom) / 2 - 3;
    }
};

TEST_F(FloorExits, StairsWaitForTheClearRoomTheStepAwayAndTheGraceTime) {
    obj_Escaleras* s = arena_with_player_on_stairs();
    // The view on the player from the start (the camera keeps it there), the enemy inside it.
    w->view.x = player->x - w->view.w / 2;
    w->view.y = player->y - w->view.h / 2;
    eng::Instance* enemy = eng::instance_create(player->x - 40, player->y, obj::parent_Enemigo);
    frames(5);
    EXPECT_FALSE(s->visible);  // a summoned enemy still lives
    EXPECT_EQ(chests(), 0);
    eng::instance_destroy(enemy);
    frame();
    EXPECT_TRUE(s->visible);
    EXPECT_EQ(chests(), 1);
    // The player stands on them: not armed, so no touch counts, however long.
    frames(150);
    EXPECT_EQ(s->Activado, 0);
    EXPECT_FALSE(fading());
    EXPECT_EQ(s->Warp, 0);
    // A step away arms them; coming back takes the player down.
    player->x = s->x + 40;
    frame();
    EXPECT_EQ(s->Activado, 1);
    EXPECT_EQ(chests(), 1);  // one pedestal only
    player->Tiempo_Anuncio = 5;
    player->x = s->x;
    frame();
    EXPECT_EQ(s->Warp, 1);
    EXPECT_TRUE(fading());
    EXPECT_EQ(player->Tiempo_Anuncio, player->Tiempo_Objetivo);
    const double seed = global.UNIQUE_MAP_SEED;
    ASSERT_TRUE(frames_until([&] { return w->room() == rm::room_Inicial; }, 60));
    EXPECT_EQ(global.Mapa_Tipo, 2);
    EXPECT_EQ(global.Mapa_Nivel, 1);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, seed + 1);
}

TEST_F(FloorExits, StairsTouchedBeforeTheirGraceTimeDoNothing) {
    obj_Escaleras* s = arena_with_player_on_stairs();
    player->x = s->x + 40;
    frame();
    ASSERT_EQ(s->Activado, 1);
    player->x = s->x;
    frames(100);  // the grace time is 120 frames from the room's entry
    EXPECT_EQ(s->Warp, 0);
    ASSERT_TRUE(frames_until([&] { return eq(s->Warp, 1); }, 30));
}

struct ClosedCase {
    double type;
    double challenge;  // -1: not a challenge run
    const char* sub_mode;
    bool shown;
};

TEST_F(FloorExits, FloorsAndRunsWithoutStairs) {
    const ClosedCase cases[] = {
        {12, -1, "", false}, {13, -1, "", false},      {14, -1, "", false}, {15, -1, "", false},
        {16, -1, "", false}, {6, 0, "", false},  // the challenge ends with the ruler
        {6, 4, "", true},                        // the challenge goes on into the basement
        {11, 4, "", false},  {11, -1, "Daily", false}, {11, -1, "", true},  {6, -1, "Daily", true},
        {1, -1, "", true},
    };
    start_run();
    for (const ClosedCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " challenge " << c.challenge << " " << c.sub_mode);
        global.Mapa_Tipo = c.type;
        global.Modo_Challenge = c.challenge;
        global.Modo_Challenge_Activo = c.challenge >= 0 ? 1 : 0;
        global.Modo_Sub_Juego = c.sub_mode;
        go(rm::room_Jefe_Murkmaw);
        frames(2);
        auto* s = eng::instance_find<obj_Escaleras>();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->visible, c.shown);
        go(rm::room_Normal);
    }
}

// The Inside Mimic floor's boss cell holds no boss: its set-up finds the arena's stairs made and puts them
// out of reach, and shuts the doors.
TEST_F(FloorExits, InsideMimicBossCellPutsItsStairsOutOfReach) {
    start_run();
    global.Mapa_Tipo = 14;
    const int i = int(global.Posicion_i) + 1, j = int(global.Posicion_j);
    floor().Dungeon[i][j] = CELL_BOSS;
    global.Posicion_i = i;
    go(rm::room_Jefe_Mimic);
    auto* s = eng::instance_find<obj_Escaleras>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->x, 999);
    EXPECT_EQ(s->y, 999);
    EXPECT_TRUE(eng::instance_exists(obj::control_Chatbox));
}

TEST_F(FloorExits, StairsLookAndTheBossRewardByArena) {
    start_run();
    const struct {
        double type;
        int room;
        int sprite;
        int chests;
    } cases[] = {
        {1, rm::room_Jefe, spr::sprStairs, 1},
        {5, rm::room_Jefe_Amarillo, spr::sprStairs, 1},
        {6, rm::room_Jefe_Murkmaw, spr::sprStairsDown, 0},
        {7, rm::room_Jefe, spr::sprStairsDown, 1},
        {11, rm::room_Jefe_BasementParty, spr::sprStairsPortal, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        global.Mapa_Tipo = c.type;
        go(c.room);
        frames(2);
        auto* s = eng::instance_find<obj_Escaleras>();
        EXPECT_EQ(s->sprite_index, c.sprite);
        EXPECT_EQ(chests(), c.chests);
    }
}

TEST_F(FloorExits, LairEntranceAndPortalLeadToTheirFloors) {
    start_run();
    for (auto [type, target] :
         {std::pair{obj::objSkeletonLairEntrance, 15.0}, {obj::objPortalTeleport, 12.0}}) {
        SCOPED_TRACE(target);
        eng::Instance* exit = eng::instance_create(500, 300, type);
        frame();
        EXPECT_TRUE(exit->visible);
        EXPECT_EQ(chests(), 0);
        stand_on(*exit);
        frames(30);
        EXPECT_FALSE(fading());  // grace time of 60 frames
        ASSERT_TRUE(frames_until([&] { return fading(); }, 40));
        const double floor_type = target;  // clang 14 cannot capture a structured binding
        ASSERT_TRUE(frames_until([&] { return eq(global.Mapa_Tipo, floor_type); }, 60));
        EXPECT_EQ(global.Mapa_Nivel, 1);
        EXPECT_EQ(w->room(), rm::room_Inicial);
    }
}

TEST_F(FloorExits, TrapdoorFrameFromTheWinsAndTheRun) {
    EXPECT_EQ(obj_Puerta_Subterraneo::frame_for_wins(0), 7);
    EXPECT_EQ(obj_Puerta_Subterraneo::frame_for_wins(3), 4);
    EXPECT_EQ(obj_Puerta_Subterraneo::frame_for_wins(6), 1);
    EXPECT_EQ(obj_Puerta_Subterraneo::frame_for_wins(7), 0);
    EXPECT_EQ(obj_Puerta_Subterraneo::frame_for_wins(40), 0);
    const struct {
        const char* trls;
        const char* mode;
        double basement;
        double frame;
    } cases[] = {
        {"0", "Normal", 1, 7}, {"7", "Normal", 1, 0}, {"7", "Endless", 1, 8},
        {"7", "Arcade", 1, 8}, {"7", "Normal", 0, 8}, {"2", "Normal", 1, 5},
    };
    start_run();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.trls << " " << c.mode << " " << c.basement);
        write_save(std::string("[S]\nTRLS=\"") + c.trls + "\"\n");
        global.Modo_Juego = c.mode;
        global.Mapa_Basement = c.basement;
        auto* t = eng::instance_create<obj_Puerta_Subterraneo>(100, 100);
        EXPECT_EQ(t->image_index, c.frame);
        EXPECT_EQ(t->solid, !eq(c.frame, 0));
        eng::instance_destroy(*t);
    }
    // Outside the first floor's first level, or away from its start cell, it is out of use.
    write_save("[S]\nTRLS=\"9\"\n");
    global.Modo_Juego = "Normal";
    global.Mapa_Basement = 1;
    global.Mapa_Nivel = 2;
    EXPECT_EQ(eng::instance_create<obj_Puerta_Subterraneo>(100, 100)->image_index, 8);
    global.Mapa_Nivel = 1;
    global.Mapa_Tipo = 2;
    EXPECT_EQ(eng::instance_create<obj_Puerta_Subterraneo>(100, 100)->image_index, 8);
    global.Mapa_Tipo = 1;
    global.Posicion_i += 1;
    EXPECT_EQ(eng::instance_create<obj_Puerta_Subterraneo>(100, 100)->image_index, 8);
}

TEST_F(FloorExits, TrapdoorSkipsTheTowerOnlyDuringTheFirstStay) {
    write_save("[S]\nTRLS=\"9\"\n");
    start_run();
    auto* t = eng::instance_find<obj_Puerta_Subterraneo>();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->image_index, 0);
    const double seed = global.UNIQUE_MAP_SEED;
    stand_on(*t);
    frame();
    EXPECT_TRUE(fading());
    ASSERT_TRUE(frames_until([&] { return eq(global.Mapa_Tipo, 7); }, 60));
    EXPECT_EQ(global.Mapa_Nivel, 1);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, seed + 1);
    // The start room was left: the trapdoor is out of use for the rest of the run, even on floor type 1.
    EXPECT_EQ(global.Mapa_Basement, 0);
    global.Mapa_Tipo = 1;
    go(rm::room_Inicial);
    EXPECT_EQ(eng::instance_find<obj_Puerta_Subterraneo>()->image_index, 8);
}

}  // namespace
