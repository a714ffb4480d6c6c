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
#include "core/save_file.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/register_arenas.hpp"
#include "engine/audio/audio.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/progression.hpp"
#include "loot/objMurkmawCrown.hpp"
#include "loot/objMurkmawMoustache.hpp"
#include "player/control_UI.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "rooms_index.hpp"
#include "support/boss_floor.hpp"
#include "support/boss_rush.hpp"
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

class KingRun : public bossfloor::FloorRun {
protected:
    void SetUp() override { make_game("tower_king_run", 4242); }

    double character = -1;  // the playing character, when one is picked

    void start_floor(double type, const std::string& mode = "Normal") {
        FloorRun::start_floor(type, mode, character);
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

// The won runs: the king falls to the player's fire, its trophy lies for its wait and is taken by the
// player walking onto it, the end-of-run fade leads to the floor type's ending and on to the game-over
// screen, and the save file holds the victory's writes.
class KingWin : public KingRun {
protected:
    void SetUp() override {
        KingRun::SetUp();
        character = 0;
        // Each ending room notes its arrival, then does its own work.
        for (int r : {rm::cutscene05, rm::cutscene06, rm::cutscene01_04}) {
            eng::RoomDef def = *w->room_def(r);
            def.creation_code = [this, r, inner = def.creation_code] {
                endings.push_back(r);
                if (inner) inner();
            };
            w->add_room(std::move(def));
        }
    }
    std::vector<int> endings;
    static double saved_mark(double character, double mark) {
        eng::ini_forget_cache();
        return save_read_character_mark(character, mark);
    }
    // The end-of-run fade, the ending room (or none), and the game-over screen.
    void to_the_game_over(int ending) {
        EXPECT_TRUE(eng::instance_exists(obj::fx_Game_End));
        endings.clear();
        // The fade's 300 frames, then the longest ending: three rooms of 400, 600 and 500 frames and their
        // closing fades.
        for (int n = 0; n < 2400 && w->room() != rm::room_GameOver; ++n) step();
        EXPECT_EQ(w->room(), rm::room_GameOver);
        EXPECT_EQ(endings, ending >= 0 ? std::vector<int>{ending} : std::vector<int>{}) << "the ending room";
    }
    void fight() {
        walk.fight_bosses(30000);
        ASSERT_FALSE(HasFatalFailure());
    }
};

// Floor type 6 from a seeded Normal run: the sub-boss and the king fall to the player's fire, the crown
// drops beside the room centre and is taken after its wait, the fade leads through the tower's ending to
// the game-over screen; the save file holds the victory, the character's first mark and character 1's
// unlock (character 11 stays locked: the player fired).
TEST_F(KingWin, TheTowerWon) {
    start_floor(6);
    ASSERT_FALSE(HasFatalFailure());
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(eng::instance_exists(obj::obj_Jefe_Murkmaw));
    EXPECT_EQ(save_read_trls(), 0);
    Seen seen;
    walk.fight_bosses(20000, [&] { watch<obj_Jefe_Murkmaw>(seen); });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(seen.phases, (std::set<double>{0, 1, 2}));
    EXPECT_TRUE(seen.dashed);
    EXPECT_GE(seen.charge_slimes.size(), 1u);
    auto* crown = eng::instance_find<objMurkmawCrown>();
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->x, eng::room_width() / 2 + 32);
    EXPECT_EQ(crown->y, eng::room_height() / 2 - 24);
    EXPECT_FALSE(eng::audio_is_playing(bgm::BGM_Murkmaw_Battle));
    EXPECT_EQ(player()->player_has_shot, 1);
    const int waited = take_trophy<objMurkmawCrown>();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(waited, 180);
    EXPECT_EQ(player()->crownTaken, 1);
    EXPECT_EQ(global.Murkmaw_Dead, 1);
    to_the_game_over(rm::cutscene05);

    const double c = global.characterSelected;
    eng::ini_forget_cache();
    EXPECT_EQ(save_read_trls(), 1);
    EXPECT_EQ(saved_mark(c, MARK_MURKMAW), 1);
    EXPECT_EQ(saved_mark(c, MARK_BASEMENT), 0);
    EXPECT_EQ(saved_mark(1, MARK_UNLOCKED), 1);
    EXPECT_EQ(saved_mark(11, MARK_UNLOCKED), 0);
    EXPECT_EQ(global.GameCompleted, 0);
}

// The other won ends, shorter: the moustache of the Basement Party, the Final king's crown with the run
// completed, the Dark king's crown, and the endless win on type 12, whose fade starts at the king's death.
// Each from a game of its own.
struct End {
    double type;
    const char* mode;
    bool moustache, crown;
    double completed, mark;
    int ending;
};

class KingEnd : public KingWin {
protected:
    void win(const End& c) {
        start_floor(c.type, c.mode);
        ASSERT_FALSE(HasFatalFailure());
        global.GameCompleted = 0;
        global.Murkmaw_Dead = 0;
        const double trls = save_read_trls(), edl = save_read_endless_level("Normal");
        to_the_boss();
        ASSERT_FALSE(HasFatalFailure());
        fight();
        EXPECT_EQ(eng::instance_exists(obj::objMurkmawMoustache), c.moustache);
        EXPECT_EQ(eng::instance_exists(obj::objMurkmawCrown), c.crown);
        EXPECT_EQ(global.GameCompleted, c.completed);
        if (c.moustache) take_trophy<objMurkmawMoustache>();
        if (c.crown) take_trophy<objMurkmawCrown>();
        ASSERT_FALSE(HasFatalFailure());
        to_the_game_over(c.ending);
        eng::ini_forget_cache();
        const bool normal = std::string(c.mode) == "Normal";
        EXPECT_EQ(save_read_trls(), trls + (normal ? 1 : 0));
        EXPECT_EQ(save_read_endless_level("Normal"), edl + (normal ? 0 : 1));
        if (c.mark > 0) {
            EXPECT_EQ(saved_mark(global.characterSelected, c.mark), 1);
        }
    }
};

TEST_F(KingEnd, TheBasementPartysMoustache) {
    win({11, "Normal", true, false, 0, MARK_BASEMENT, rm::cutscene06});
}

TEST_F(KingEnd, TheFinalKingsCrownCompletesTheGame) {
    win({12, "Normal", false, true, 1, MARK_PORTAL, rm::cutscene01_04});
}

TEST_F(KingEnd, TheDarkKingsCrown) {
    win({13, "Normal", false, true, 1, MARK_PORTAL, -1});
}

// The fade starts at the king's death, with no trophy; "EDL" rises.
TEST_F(KingEnd, AnEndlessWin) {
    win({12, "Endless", false, false, 0, -1, -1});
}

// On floor type 13 the Dark king falls and its crown is left lying; SAVE ME brings the Dark king back (the
// floor's boss id is written again on the next frame), and its second death leaves a crown again.
TEST_F(KingWin, TheDarkKingFoughtAgainLeavesANewCrown) {
    start_floor(13);
    ASSERT_FALSE(HasFatalFailure());
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    fight();
    ASSERT_TRUE(eng::instance_exists(obj::objMurkmawCrown));
    step();
    EXPECT_EQ(dungeon()->Dungeon_Boss, 101);
    save_me();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(eng::instance_exists(obj::objMurkmawCrown));
    to_the_boss();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(eng::instance_exists(obj::obj_Jefe_DarkMurkmaw));
    fight();
    EXPECT_TRUE(eng::instance_exists(obj::objMurkmawCrown));
    EXPECT_EQ(save_read_trls(), 2);
}

// The boss rush from the mode select, with the tower king made the rush's first boss by the developer's
// hand and beaten by scripted fire: its death counts for pet 40 and writes nothing else (no victory, no
// mark, no unlock, no achievement), and leaves no trophy; the rush goes on to its next boss.
class KingRush : public bossrush::TitleRush {
protected:
    void SetUp() override { make_game("tower_king_rush", 31); }
};

TEST_F(KingRush, TheKingsDeathCountsOnlyForItsPet) {
    bossrush::write_unlocked_save(dir);
    menu.title_to_rush(*w);
    ASSERT_EQ(eng::room(), rm::room_BossRush);
    auto* rush = eng::instance_find<control_BossRush>();
    ASSERT_NE(rush, nullptr);
    rush->boss_list.insert(rush->boss_list.begin(), 99);
    rush->current_boss = 0;
    const double pet = save_read_pet_kills(40);
    // The player stands on the arena's pedestal to call it.
    for (int n = 0; n < 600 && !eng::instance_exists(obj::obj_Jefe_Murkmaw); ++n) {
        player()->x = player()->xprevious = kArenaPedestalX;
        player()->y = player()->yprevious = kArenaPedestalY;
        step();
    }
    ASSERT_TRUE(eng::instance_exists(obj::obj_Jefe_Murkmaw));
    // Scripted fire from beside the newest enemy until the king and what it brought are gone.
    for (int n = 0; n < 60 * 240 && eng::instance_exists(obj::obj_Jefe_Murkmaw); ++n) {
        eng::RawInput in;
        if (!bosses().empty()) {
            parent_Jefe* b = bosses().back();
            const bool from_left = b->x > 320;
            player()->x = b->x + (from_left ? -40 : 40);
            player()->y = b->y - 6;
            if (n % 4 != 0) in.key_down[from_left ? eng::vk::right : eng::vk::left] = true;
        }
        step(in);
    }
    ASSERT_FALSE(eng::instance_exists(obj::obj_Jefe_Murkmaw));
    step();
    eng::ini_forget_cache();
    EXPECT_EQ(save_read_pet_kills(40), pet + 1);
    EXPECT_EQ(save_read_trls(), 0);
    EXPECT_EQ(save_read_character_mark(global.characterSelected, MARK_MURKMAW), 0);
    EXPECT_EQ(save_read_character_mark(1, MARK_UNLOCKED), 0);
    EXPECT_FALSE(eng::instance_exists(obj::objMurkmawCrown));
    EXPECT_FALSE(eng::instance_exists(obj::objMurkmawMoustache));
    EXPECT_EQ(global.GameCompleted, 0);
}

}  // namespace
