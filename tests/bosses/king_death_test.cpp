// The deaths of the three king types, row by row through the mode and floor types: the victory count, the
// sweep of what else lives, the progress marks and their cached copies, the unlocks, the achievements, the
// crown or the moustache, the completion flag and the endless win; then the challenge runs, a king killed
// after the player died, and the daily reward of an endless win.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "boss_fixture.hpp"
#include "bosses/obj_Jefe_DarkMurkmaw.hpp"
#include "bosses/obj_Jefe_Murkmaw.hpp"
#include "bosses/obj_Jefe_MurkmawFinal.hpp"
#include "core/save_file.hpp"
#include "engine/core/clock.hpp"
#include "engine/store/ini.hpp"
#include "frontend/fx_Game_End.hpp"
#include "frontend/progression.hpp"
#include "loot/objMurkmawCrown.hpp"
#include "loot/objMurkmawMoustache.hpp"

namespace {

using namespace game;
using eng::eq;

class KingDeath : public bosstest::BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        log_here();
        start_run();
        go(rm::room_Jefe_Murkmaw);
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        player->x = 100;
        player->y = 300;
        player->player_has_shot = 0;
        global.characterSelected = 2;
        global.Modo_Challenge = -1;
        global.Modo_Challenge_Activo = 0;
    }
    // The king of `type` made at the room centre on floor type `floor` in `mode`, then killed; answers
    // whether the enemies it brought were still standing afterwards.
    bool kill_king(eng::ObjIndex type, double floor, const std::string& mode) {
        global.Modo_Juego = mode;
        global.Mapa_Tipo = floor;
        eng::Instance* i = eng::instance_create(eng::room_width() / 2, eng::room_height() / 2, type);
        auto* k = dynamic_cast<MurkmawKing*>(i);
        EXPECT_NE(k, nullptr);
        if (!k) return false;
        EXPECT_GE(enemies().size(), 2u);  // the opening's bosses
        eng::instance_destroy(k);
        return !enemies().empty();
    }
    void TearDown() override {
        eng::log_set_file("");
        BossWorld::TearDown();
    }
    // A fresh data folder whose game log the test reads.
    void fresh(const std::string& folder) {
        fresh_data_dir(folder);
        log_here();
    }
    void log_here() { eng::log_set_file((dir / "game.log").string()); }
    static double mark(double character, double m) {
        eng::ini_forget_cache();
        return save_read_character_mark(character, m);
    }
    std::set<double> unlocked() {
        std::set<double> out;
        for (double c : {1.0, 4.0, 9.0, 11.0})
            if (eq(mark(c, MARK_UNLOCKED), 1)) out.insert(c);
        return out;
    }
    // How often the game log names the achievement.
    int achievement(const std::string& name) {
        std::ifstream f(dir / "game.log");
        std::stringstream s;
        s << f.rdbuf();
        const std::string text = s.str(), line = "achievement requested: " + name;
        int n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    }
    // The trophy of that type: whether there is one, and its offset from the room centre.
    template <class T>
    std::optional<std::pair<double, double>> trophy() {
        T* t = eng::instance_find<T>();
        if (!t) return std::nullopt;
        return std::pair{t->x - eng::room_width() / 2, t->y - eng::room_height() / 2};
    }
};

using Offset = std::optional<std::pair<double, double>>;

TEST_F(KingDeath, EveryRowOfTheProgressionTable) {
    struct Case {
        const char* name;
        eng::ObjIndex type;
        double floor;
        const char* mode;
        double trls;
        int cleared;             // 1 by the sweep, 0 not; -1 the fade of an endless win does its own clearing
        std::set<double> marks;  // of character 2
        std::set<double> unlocks;
        Offset crown, moustache;
        double completed, murkmaw_dead, edl;
        bool fade;
        const char* achievement;
    };
    const std::pair<double, double> right{32, -24}, centre{0, -24}, left{-12, -12};
    const Offset none = std::nullopt;
    // clang-format off
    const Case cases[] = {
        // name                                  type                         floor mode  TRLS clear marks unlocks crown moustache done dead EDL fade achievement
        {"tower king, Normal, type 6",         obj::obj_Jefe_Murkmaw,      6, "Normal",   1, 1, {1}, {1, 11}, right, none, 0, 0, 1, false, "L_BASEMENT"},
        {"tower king, Normal, type 11",        obj::obj_Jefe_Murkmaw,     11, "Normal",   1, 1, {2}, {4},     none, right, 0, 0, 1, false, nullptr},
        {"tower king, Endless, type 11",       obj::obj_Jefe_Murkmaw,     11, "Endless",  0, 1, {},  {},      none, centre, 0, 0, 1, false, nullptr},
        {"Final king, Normal, type 12",        obj::obj_Jefe_MurkmawFinal, 12, "Normal",  1, 1, {3}, {},      left, none, 1, 0, 1, false, "L_PORTALBEAT"},
        {"Dark king, Normal, type 13",         obj::obj_Jefe_DarkMurkmaw, 13, "Normal",   1, 1, {3}, {9},     left, none, 1, 0, 1, false, nullptr},
        {"Final king, Endless, type 12",       obj::obj_Jefe_MurkmawFinal, 12, "Endless", 0, -1, {}, {},      none, none, 0, 1, 2, true, nullptr},
        {"Dark king, Endless, type 13",        obj::obj_Jefe_DarkMurkmaw, 13, "Endless",  0, -1, {}, {9},     none, none, 0, 1, 2, true, nullptr},
        {"tower king, boss rush",              obj::obj_Jefe_Murkmaw,      6, "BossRush", 0, 0, {},  {},      none, none, 0, 0, 1, false, nullptr},
        {"tower king, Normal, another floor",  obj::obj_Jefe_Murkmaw,      3, "Normal",   1, 0, {},  {},      none, none, 0, 0, 1, false, nullptr},
        {"Final king, Normal, type 13",        obj::obj_Jefe_MurkmawFinal, 13, "Normal",  1, 0, {},  {},      none, none, 0, 0, 1, false, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh("tower_king_death");
        for (auto& row : global.CharacterUnlocked) row.fill(-1);
        global.GameCompleted = 0;
        global.Murkmaw_Dead = 0;
        const double coins = global.Monedas_General;
        go(rm::room_Jefe_Murkmaw);
        ASSERT_TRUE(enemies().empty());
        const bool left_standing = kill_king(c.type, c.floor, c.mode);

        eng::ini_forget_cache();
        EXPECT_EQ(save_read_trls(), c.trls);
        if (c.cleared >= 0) {
            EXPECT_EQ(left_standing, c.cleared == 0);
        }
        std::set<double> marks;
        for (double m : {1.0, 2.0, 3.0})
            if (eq(mark(2, m), 1)) marks.insert(m);
        EXPECT_EQ(marks, c.marks);
        for (double m : c.marks) EXPECT_EQ(global.CharacterUnlocked[2][size_t(m)], 1);
        EXPECT_EQ(unlocked(), c.unlocks);
        EXPECT_EQ(trophy<objMurkmawCrown>(), c.crown);
        EXPECT_EQ(trophy<objMurkmawMoustache>(), c.moustache);
        EXPECT_EQ(global.GameCompleted, c.completed);
        EXPECT_EQ(global.Murkmaw_Dead, c.murkmaw_dead);
        eng::ini_forget_cache();
        EXPECT_EQ(save_read_endless_level("Normal"), c.edl);
        EXPECT_EQ(eng::instance_exists(obj::fx_Game_End), c.fade);
        EXPECT_EQ(global.Monedas_General, coins);  // not a daily run
        for (const char* a : {"L_BASEMENT", "L_PORTALBEAT"})
            EXPECT_EQ(achievement(a), c.achievement && std::string(c.achievement) == a ? 1 : 0) << a;
        EXPECT_EQ(eq(floor().Dungeon_Boss, -1), true);  // beaten in its arena
        for (parent_Enemigo* e : enemies()) eng::instance_destroy(e);
        frame();
    }
}

// Character 11 needs a fight without a shot; an unlock already owned is not given again.
TEST_F(KingDeath, TheTowerKingsUnlocks) {
    struct Case {
        const char* name;
        double has_shot, selected;
        bool own_1;
        std::set<double> unlocks;
    } cases[] = {
        {"a shot fired", 1, 0, false, {1}},
        {"character 1 owned", 0, 0, true, {11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh("tower_king_unlocks");
        if (c.own_1) save_write_character_mark(1, MARK_UNLOCKED);
        global.characterSelected = c.selected;
        go(rm::room_Jefe_Murkmaw);
        player->player_has_shot = c.has_shot;  // a room start clears it
        kill_king(obj::obj_Jefe_Murkmaw, 6, "Normal");
        std::set<double> now = unlocked();
        if (c.own_1) now.erase(1);
        EXPECT_EQ(now, c.unlocks);
        EXPECT_EQ(mark(c.selected, MARK_MURKMAW), 1);
        for (parent_Enemigo* e : enemies()) eng::instance_destroy(e);
        frame();
    }
}

// A challenge won at the top of the tower is completed there with a crown; one that goes on into the
// basement keeps going (the mark, but no crown and nothing completed) and is completed by the Basement
// Party's death, which leaves the moustache as ever.
TEST_F(KingDeath, ChallengeRunsWithAndWithoutTheBasement) {
    struct Case {
        const char* name;
        double challenge, floor;
        bool crown, moustache, completed;
    } cases[] = {
        {"won at the top", 0, 6, true, false, true},
        {"goes on into the basement", 6, 6, false, false, false},
        {"the basement's end", 6, 11, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh("tower_king_challenge");
        global.ChallengeUnlocked.fill(-1);
        global.Modo_Challenge = c.challenge;
        global.Modo_Challenge_Activo = 1;
        go(rm::room_Jefe_Murkmaw);
        kill_king(obj::obj_Jefe_Murkmaw, c.floor, "Normal");
        EXPECT_EQ(eng::instance_exists(obj::objMurkmawCrown), c.crown);
        EXPECT_EQ(eng::instance_exists(obj::objMurkmawMoustache), c.moustache);
        eng::ini_forget_cache();
        EXPECT_EQ(eq(save_read_challenge(c.challenge), 1), c.completed);
        EXPECT_EQ(mark(2, eq(c.floor, 6) ? MARK_MURKMAW : MARK_BASEMENT), 1);
        EXPECT_TRUE(unlocked().empty());  // unlocks are refused during a challenge
        for (parent_Enemigo* e : enemies()) eng::instance_destroy(e);
        frame();
    }
}

// With the player gone the king's death still counts a victory, and nothing else: no sweep, no mark, no
// trophy.
TEST_F(KingDeath, AKingKilledAfterThePlayerDied) {
    eng::instance_destroy(player);
    player = nullptr;
    ASSERT_EQ(eng::instance_number(obj::obj_Jugador), 0);
    EXPECT_TRUE(kill_king(obj::obj_Jefe_Murkmaw, 6, "Normal"));
    eng::ini_forget_cache();
    EXPECT_EQ(save_read_trls(), 1);
    EXPECT_EQ(mark(2, MARK_MURKMAW), 0);
    EXPECT_TRUE(unlocked().empty());
    EXPECT_FALSE(eng::instance_exists(obj::objMurkmawCrown));
    EXPECT_EQ(achievement("L_BASEMENT"), 0);
}

// A daily run won as an endless win pays 200 coins into the bank, written with "DLR" at once, once per day
// of the month; a second win on the same day number pays nothing.
TEST_F(KingDeath, TheDailyRewardOfAnEndlessWin) {
    const double today = eng::current_date().day;
    struct Case {
        const char* name;
        double last_paid;
        double paid;
    } cases[] = {{"another day", today == 1 ? 2.0 : 1.0, 200}, {"the same day number", today, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh("tower_king_daily");
        write_save("[S]\nDLR=\"" + std::to_string(int(c.last_paid)) + "\"\nMG=\"50\"\n");
        global.Monedas_General = 50;
        global.Modo_Sub_Juego = "Daily";
        go(rm::room_Jefe_Murkmaw);
        kill_king(obj::obj_Jefe_DarkMurkmaw, 13, "Endless");
        EXPECT_EQ(global.Monedas_General, 50 + c.paid);
        eng::ini_forget_cache();
        EXPECT_EQ(save_read_coin_bank(), 50 + c.paid);  // in the file already
        EXPECT_EQ(save_read_daily_day(), c.paid > 0 ? today : c.last_paid);
        // Won again the same day: nothing more.
        for (parent_Enemigo* e : enemies()) eng::instance_destroy(e);
        go(rm::room_Jefe_Murkmaw);  // the fade goes with the room
        frame();
        kill_king(obj::obj_Jefe_DarkMurkmaw, 13, "Endless");
        EXPECT_EQ(global.Monedas_General, 50 + c.paid);
        eng::ini_forget_cache();
        EXPECT_EQ(save_read_endless_level("Normal"), 3);
        for (parent_Enemigo* e : enemies()) eng::instance_destroy(e);
        go(rm::room_Jefe_Murkmaw);  // the fade goes with the room
        frame();
    }
}

}  // namespace
