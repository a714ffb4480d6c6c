// The king fights in whole-game headless runs: a seeded Normal run from the boot moved on to floor type 6,
// 12 or 13 with the boss key in hand, the way into the boss cell, the introduction, and the fight won by the
// player's own fire (made stronger, so that the runs stay short), each king and what it brought fighting
// with its own moves. Then the pause menu's SAVE ME in the middle of a fight: the floor's boss comes again.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/obj_Jefe_DarkMurkmaw.hpp"
#include "bosses/obj_Jefe_Murkmaw.hpp"
#include "bosses/obj_Jefe_MurkmawFinal.hpp"
#include "bosses/obj_Jefe_NotMurkmaw.hpp"
#include "core/boot.hpp"
#include "core/globals.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "engine/audio/audio.hpp"
#include "player/control_UI.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "rooms_index.hpp"
#include "support/floor_walk.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;
using eng::eq;

// What a fight showed.
struct Seen {
    std::set<double> phases;
    bool dashed = false;  // a dash under way in phase 1
    std::set<eng::InstanceId> charge_slimes, ghosts;
    double refilled_to = -1;
};

class KingRun : public wholegame::WholeGame {
protected:
    void SetUp() override { make_game("tower_king_run", 4242); }

    void step(const eng::RawInput& in = {}) {
        if (obj_Jugador* p = player()) {
            p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            p->HP = p->HP_Max;
        }
        frame(in);
    }
    floorwalk::FloorWalk walk{[this](const eng::RawInput& in) { step(in); }};

    // A seeded Normal run from the boot, moved on to a floor of `type` as a developer would, with the boss
    // key handed over.
    void start_floor(double type) {
        w->start(rm::room_Logo);
        new_game();
        global.Modo_Juego = "Normal";
        global.Modo_Dificultad = "Normal";
        eng::room_goto(rm::init_Game);
        w->settle();
        dungeon_goto_level(type, 1);
        w->settle();
        global.Modo_Challenge = -1;
        ASSERT_EQ(global.Mapa_Tipo, type);
        ASSERT_NE(player(), nullptr);
        player()->bosskey = 1;
        player()->Fuerza = 20;
    }
    // Into the boss cell as its door leads there (the door's own room change), the introduction, and the
    // arena.
    void to_the_boss() {
        for (int n = 0; n < 5; ++n) step();
        const floorwalk::Cell boss = walk.find_code(CELL_BOSS);
        ASSERT_GE(boss.i, 0);
        goto_room(boss.i, boss.j);
        for (int n = 0; n < 200 && w->room() != rm::room_Transicion_Jefe; ++n) step();
        ASSERT_EQ(w->room(), rm::room_Transicion_Jefe);
        for (int n = 0; n < 400 && w->room() == rm::room_Transicion_Jefe; ++n) step();
        ASSERT_NE(w->room(), rm::room_Transicion_Jefe);
        for (int n = 0; n < 60 && walk.in_transition(); ++n) step();
    }
    template <class K>
    void watch(Seen& s) {
        for (parent_Enemigo* e : enemies()) {
            if (eq(e->IsBoss, 0) && eq(e->ID, MurkmawKing::kChargeSlime)) s.charge_slimes.insert(e->id);
            if (eq(e->IsBoss, 1) && eq(e->ID, 20)) s.ghosts.insert(e->id);
        }
        K* k = eng::instance_find<K>();
        if (!k) return;
        if (eq(k->Fase, 3) && s.phases.count(3) == 0) s.refilled_to = k->HP;
        s.phases.insert(k->Fase);
        s.dashed |= eq(k->Fase, 1) && k->charging > 0 && std::hypot(k->vx, k->vy) > 4;
    }
    // SAVE ME from the pause menu, clicked as the player does: back in the floor's start room.
    void save_me() {
        toggle_pause();
        for (int n = 0; n < 60; ++n) step();
        obj_Boton_Opciones_Ingame_Reiniciar* b = nullptr;
        eng::with<obj_Boton_Opciones_Ingame_Reiniciar>([&](obj_Boton_Opciones_Ingame_Reiniciar& i) {
            if (eq(i.index, obj_Boton_Opciones_Ingame_Reiniciar::kSaveMe)) b = &i;
        });
        ASSERT_NE(b, nullptr);
        eng::RawInput in;
        in.pointer[0].gui_x = b->x;
        in.pointer[0].gui_y = b->y;
        step(in);
        in.pointer[0].down[0] = true;
        step(in);
        in.pointer[0].down[0] = false;
        for (int n = 0; n < 120 && w->room() != rm::room_Inicial; ++n) step(in);
        ASSERT_EQ(w->room(), rm::room_Inicial);
        for (int n = 0; n < 60 && walk.in_transition(); ++n) step();
    }
};

// Floor type 6: the king with its weakened sub-boss; the sub-boss falls first, and the king, alone, dashes,
// calls Charge Slimes below 250 and falls.
TEST_F(KingRun, TheTowerKingAndItsSubBoss) {
    start_floor(6);
    ASSERT_FALSE(HasFatalFailure());
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(w->room(), rm::room_Jefe_Murkmaw);
    EXPECT_TRUE(eng::audio_is_playing(bgm::BGM_Murkmaw_Battle));
    auto* king = eng::instance_find<obj_Jefe_Murkmaw>();
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->ID, 99);
    EXPECT_EQ(king->HP, 1000);
    std::vector<parent_Jefe*> all = bosses();
    ASSERT_EQ(all.size(), 2u);
    parent_Jefe* sub = all.front() == king ? all.back() : all.front();
    EXPECT_EQ(sub->Max_HP, get_boss(sub->ID, BOSS_HP).num() / 2);
    const eng::InstanceId sub_id = sub->id;

    Seen seen;
    walk.fight_bosses(20000, [&] {
        watch<obj_Jefe_Murkmaw>(seen);
        if (w->find(sub_id)) {
            EXPECT_TRUE(eq(king->Fase, 0) || king->HP < 500);
        }
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(seen.phases, (std::set<double>{0, 1, 2}));
    EXPECT_TRUE(seen.dashed);
    EXPECT_GE(seen.charge_slimes.size(), 1u);
    EXPECT_FALSE(eng::instance_exists(obj::obj_Jefe_Murkmaw));
    step();
    EXPECT_EQ(dungeon()->Dungeon_Boss, 99);  // the floor's fixed boss
}

// Floor types 12 and 13: the final forms with their two full opening bosses, four phases, and one refill with
// two Ghost Murkmaws.
TEST_F(KingRun, TheFinalFormsRefillOnce) {
    struct Case {
        double type;
        eng::ObjIndex king;
        std::multiset<double> opening;
    } cases[] = {{12, obj::obj_Jefe_MurkmawFinal, {12, 13}}, {13, obj::obj_Jefe_DarkMurkmaw, {7, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        start_floor(c.type);
        ASSERT_FALSE(HasFatalFailure());
        to_the_boss();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(w->room(), rm::room_Jefe_Murkmaw);
        std::multiset<double> opening;
        for (parent_Jefe* b : bosses())
            if (b->object_index != c.king) opening.insert(b->ID);
        EXPECT_EQ(opening, c.opening);
        Seen seen;
        walk.fight_bosses(30000, [&] {
            if (c.king == obj::obj_Jefe_MurkmawFinal)
                watch<obj_Jefe_MurkmawFinal>(seen);
            else
                watch<obj_Jefe_DarkMurkmaw>(seen);
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(seen.phases, (std::set<double>{0, 1, 2, 3}));
        EXPECT_TRUE(seen.dashed);
        EXPECT_GE(seen.charge_slimes.size(), 1u);
        EXPECT_EQ(seen.ghosts.size(), 2u);
        EXPECT_EQ(seen.refilled_to, 500);
        EXPECT_FALSE(eng::instance_exists(c.king));
    }
}

// SAVE ME in the middle of a fight leads back to the start room; the boss cell then holds the floor's boss
// again: the decoy met as a tower floor's boss, and the Dark king after one of its Yellow Slimes fell.
class KingSaveMe : public KingRun {
protected:
    void leave_and_come_back(double type, eng::ObjIndex boss) {
        start_floor(type);
        ASSERT_FALSE(HasFatalFailure());
        if (boss == obj::obj_Jefe_NotMurkmaw) dungeon()->Dungeon_Boss = 28;
        const double floor_boss = dungeon()->Dungeon_Boss;
        to_the_boss();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(eng::instance_exists(boss));
        if (boss == obj::obj_Jefe_DarkMurkmaw) {
            // One Yellow Slime falls (its death runs in full and clears the floor's boss in the arena).
            for (parent_Jefe* b : bosses())
                if (b->object_index != boss) {
                    b->HP = 0;
                    break;
                }
            step();
            ASSERT_EQ(bosses().size(), 2u);
        }
        step();
        EXPECT_EQ(dungeon()->Dungeon_Boss, floor_boss);
        save_me();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(bosses().empty());
        to_the_boss();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(eng::instance_exists(boss));
        EXPECT_FALSE(eng::instance_exists(obj::obj_Jefe_Murkmaw));
    }
};

TEST_F(KingSaveMe, TheDecoyComesBackAsTheDecoy) {
    leave_and_come_back(3, obj::obj_Jefe_NotMurkmaw);
}

TEST_F(KingSaveMe, TheDarkKingComesBackAfterAYellowSlimeFell) {
    leave_and_come_back(13, obj::obj_Jefe_DarkMurkmaw);
}

}  // namespace
