// The per-frame upkeep and the end of the run: the pause, the autosave, the death test with the revive,
// the challenges' clocks, standing still, paralysis, the scream, and what the player's end leaves behind.
#include <algorithm>

#include "assets.hpp"
#include "core/save_file.hpp"
#include "frontend/fx_Game_End.hpp"
#include "frontend/progression.hpp"
#include "player/control_UI.hpp"
#include "player/run_sweep.hpp"
#include "player_fixture.hpp"

namespace playertest {
namespace {

using game::obj_Jugador;

// Checks the player's timed upkeep by placing its counters just before a limit, running an exact
// number of frames and reading the player, the globals and the save file. A run is started first,
// and renew supplies a fresh player where a case needs one. The player pointer p must not be read
// once a case has killed the player. Frames spent paused or paralysed do not advance runTime,
// which the challenge limits depend on.
class PlayerUpkeep : public PlayerWorld {
protected:
    void register_more(eng::Registry& r) override { r.add<game::fx_Game_End>(); }
    // Reads the stored item list from the save file; the default text tells an absent entry from
    // an empty one.
    std::string stored_items() {
        eng::ini_open("save.ini");
        std::string v = eng::ini_read_string("S", "I", "<missing>");
        eng::ini_close();
        return v;
    }
};

// Each value set here would show a change in a running frame: speed would move the player, no
// health would end the run and the held key would fire. Over five paused frames only the alarm
// moves, from 10 to 5.
TEST_F(PlayerUpkeep, PausedOnlyTheTimersRun) {
    start_run();
    p->Velocidad_H = 1;
    p->alarm[obj_Jugador::kAlarmInvulnerable] = 10;
    p->HP = 0;
    game::global.Pausado = 1;
    hold(eng::vk::up);
    frames(5);
    EXPECT_EQ(p->x, 312);
    EXPECT_EQ(p->runTime, 0);
    EXPECT_EQ(p->player_item_count, 0);
    EXPECT_EQ(shots(), 0);
    EXPECT_TRUE(player_alive()) << "no death test while paused";
    EXPECT_NEAR(p->alarm[obj_Jugador::kAlarmInvulnerable], 5, 1e-9);
}

TEST_F(PlayerUpkeep, TheAutosaveComesOnThe1801stCountedFrame) {
    start_run();
    game::global.Control_Autosave = 1;
    // After 1800 frames there is still no snapshot. The next frame writes it, sets the counter
    // back to 0 and shows one autosave effect.
    frames(1800);
    EXPECT_FALSE(game::continue_snapshot_exists());
    frame();
    EXPECT_TRUE(game::continue_snapshot_exists());
    EXPECT_EQ(p->Guardado_Seguridad, 0);
    EXPECT_EQ(eng::instance_number(game::obj::fx_Autoguardado), 1);
}

// A life is spent to refill health to its maximum, with 120 frames of invulnerability and
// character 5 unlocked. A special heart keeps the player alive without a life, and the health of
// -3 is then raised to 0.
TEST_F(PlayerUpkeep, DeathTestRevivesWhileLivesRemain) {
    struct Case {
        const char* what;
        double lives;
        bool special;
        bool alive;
        double lives_after;
    } cases[] = {
        {"a life left", 1, false, true, 0},
        {"no life", 0, false, false, 0},
        {"one special heart", 0, true, true, 0},
    };
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renew();
        p->Lives = c.lives;
        p->HP = -3;
        if (c.special) {
            // The lists run in parallel: the kind of heart and its amount sit at the same index,
            // here 0.
            p->HP_Extra = {213};
            p->HP_Extra_Q = {1};
            p->HP_Extra_S = 0;
        }
        frame();
        EXPECT_EQ(player_alive(), c.alive);
        // The dead player's fields must not be read; the next case gets a new one from renew.
        if (!player_alive()) continue;
        EXPECT_EQ(p->Lives, c.lives_after);
        if (c.alive && !c.special) {
            EXPECT_EQ(p->HP, p->HP_Max);
            EXPECT_NEAR(p->alarm[obj_Jugador::kAlarmInvulnerable], 120, 1e-9);
            EXPECT_EQ(game::check_character_unlocked(5, game::MARK_UNLOCKED), 1);
        }
        if (c.special) {
            EXPECT_EQ(p->HP, 0) << "health is kept at 0 or more";
        }
    }
}

TEST_F(PlayerUpkeep, ChallengeClocksCountOnlyCountedFrames) {
    game::global.Modo_Challenge_Activo = 1;
    start_run();
    // Challenge 16: half a heart at every 1800 counted frames, the special hearts untouched.
    game::global.Modo_Challenge = 16;
    // One frame takes the clock from 1799 to 1800, a multiple of the interval. Health falls from 1
    // to 0, but the special heart keeps the player alive, and 30 frames of invulnerability follow.
    p->runTime = 1799;
    p->HP = 1;
    p->HP_Extra = {213};
    p->HP_Extra_Q = {2};
    p->HP_Extra_S = 0;
    frame();
    EXPECT_EQ(p->HP, 0);
    EXPECT_TRUE(player_alive());
    EXPECT_NEAR(p->alarm[obj_Jugador::kAlarmInvulnerable], 30, 1e-9);
    // With -1 in the list there is no special heart left, so the tick at 3600 is fatal.
    p->HP_Extra = {-1};
    p->runTime = 3599;
    p->HP = 1;
    frame();
    EXPECT_FALSE(player_alive()) << "at one half heart without special hearts the tick kills";
    // Challenge 1: ten minutes of counted play; paralysis does not count.
    game::global.Modo_Challenge = 1;
    renew();
    // Ten minutes at 60 frames a second is 36000. The clock stands at that value through five
    // paralysed frames without ending the run; the first counted frame after them goes past it and
    // does.
    p->runTime = 36000;
    p->paralisis = 5;
    frames(5);
    EXPECT_TRUE(player_alive());
    EXPECT_EQ(p->runTime, 36000);
    frame();
    EXPECT_FALSE(player_alive());
}

TEST_F(PlayerUpkeep, ParalysisHalvedByPetSixtyEndsInInvulnerability) {
    struct Case {
        int pet;
        int frames;
    } cases[] = {{-1, 90}, {60, 45}};
    start_run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pet);
        game::global.Jugador_Pet = c.pet;
        // Pet and level are set before renew so that the new player is made with them.
        game::global.Pets_Desbloqueados = pet_levels(c.pet, 5);
        renew();
        p->paralisis = 90;
        hold('D');
        int n = 0;
        // The cap of 200 frames keeps the test from hanging if paralysis never runs out. Without a
        // pet it lasts 90 frames, with pet 60 it lasts 45.
        while (p->paralisis > 0 && n < 200) {
            frame();
            ++n;
        }
        EXPECT_EQ(n, c.frames);
        EXPECT_EQ(p->x, 312) << "a paralysed player does not move";
        EXPECT_EQ(p->runTime, 0);
        EXPECT_NEAR(p->alarm[obj_Jugador::kAlarmInvulnerable], 90, 1e-9);
    }
}

TEST_F(PlayerUpkeep, StandingStillWithItem195HealsAfter601Frames) {
    start_run({0, 195});
    // Refreshed by hand so that item 195 is known from the first frame on, as the healing is
    // checked to the exact frame.
    p->refresh_item_cache();
    p->HP = 3;
    // The flash alarm belongs to the HUD, so one must exist for the healing to show there.
    auto* ui = w->create<game::control_UI>(0, 0);
    frames(600);
    EXPECT_EQ(p->HP, 3);
    EXPECT_LE(ui->alarm[game::control_UI::kAlarmHeartFlash], 0);
    frame();
    EXPECT_EQ(p->HP, 4);
    EXPECT_GT(ui->alarm[game::control_UI::kAlarmHeartFlash], 0) << "the hearts flash";
    // Moving left restarts the count as well.
    frames(300);
    // The 300 still frames have built up a count, so a value of 0 after this one moving frame
    // shows a real restart.
    p->Velocidad_H = -1;
    frame();
    EXPECT_EQ(p->Bonus_TensionRelax_t, 0);
}

TEST_F(PlayerUpkeep, TheScreamFiresSixBurstsOfSixTenFramesApart) {
    start_run();
    p->Caida_Disparo = 1000;  // every shot lives past the last burst
    p->Cantidad_Disparos = 6;
    // The alarm runs out on the first frame, so bursts fall on frames 1, 11, 21, 31, 41 and 51.
    // Cantidad_Disparos counts the bursts left. The vectors start at 0, so counts[10] is frame 11,
    // with 12 shots.
    p->alarm[obj_Jugador::kAlarmScream] = 1;
    std::vector<int> counts;
    std::vector<double> left;
    for (int f = 1; f <= 60; ++f) {
        frame();
        counts.push_back(shots());
        left.push_back(p->Cantidad_Disparos);
    }
    EXPECT_EQ(counts[0], 6);
    EXPECT_EQ(counts[9], 6);
    EXPECT_EQ(counts[10], 12);
    EXPECT_EQ(counts[20], 18);
    EXPECT_EQ(left[49], 1);
    EXPECT_EQ(left[50], 0) << "the sixth burst on frame 51";
    eng::with<game::obj_Jugador_Disparo>(
        [](game::obj_Jugador_Disparo& s) { EXPECT_EQ(s.sprite_index, game::spr::sprBulletDwarf); });
}

TEST_F(PlayerUpkeep, TheEndOfTheRunRecordsUnlocksAndTheSnapshot) {
    struct Case {
        const char* what;
        bool death;
        double coins, hp_max;
        bool char6, char2;
    } cases[] = {
        {"death", true, 0, 6, false, false},
        {"death with 99 coins", true, 99, 6, true, false},
        {"restart with 99 coins", false, 99, 6, true, false},
        {"restart without red hearts", false, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh save file and no instance of the last case.
        game::sweep_run_instances();
        w->frame();
        std::filesystem::remove(dir / "save.ini");
        // The file has just been removed from disk, but its contents may still be held in memory;
        // without this the last case's unlocks would be read again.
        eng::ini_forget_cache();
        start_run({0, 5, 600});
        // End effects already present are counted first, and the check below looks at the
        // difference.
        const int ends = eng::instance_number(game::obj::fx_Game_End);
        game::global.Jugador_Monedas = c.coins;
        p->HP_Max = c.hp_max;
        // The snapshot has to exist before the end, or its absence after a death would prove
        // nothing.
        ASSERT_TRUE(game::continue_snapshot_save());
        if (c.death) {
            p->HP = 0;
            frame();
        } else {
            game::sweep_run_instances();
        }
        EXPECT_FALSE(player_alive());
        EXPECT_EQ(game::continue_snapshot_exists(), !c.death) << "only a death deletes the snapshot";
        EXPECT_EQ(game::check_character_unlocked(6, 0), c.char6 ? 1 : 0);
        EXPECT_EQ(game::check_character_unlocked(2, 0), c.char2 ? 1 : 0);
        EXPECT_EQ(eng::instance_number(game::obj::fx_Game_End) - ends, c.death ? 1 : 0)
            << "no end fade inside a sweep";
        std::string items = stored_items();
        // The list keeps its fixed length of 351 separators even though the player holds item 600,
        // which lies beyond it.
        EXPECT_EQ(std::count(items.begin(), items.end(), '|'), 351);
        EXPECT_EQ(items.substr(0, 12), "1|0|0|0|0|1|") << "item 0 and item 5 discovered; 600 leaves no mark";
    }
}

TEST_F(PlayerUpkeep, TheArcadeKeepsTheRoundReached) {
    start_run();
    // The round lives on the floor controller, and the death in the arcade room copies it to the
    // global.
    floor->Ronda = 7;
    go(game::rm::room_Arcade);
    p->HP = 0;
    frame();
    EXPECT_EQ(game::global.ARCADE_RONDAS, 7);
}

}  // namespace
}  // namespace playertest

namespace playertest {
namespace {

TEST_F(PlayerUpkeep, ASavedRunComesBackWithThePlayersStateAndShots) {
    start_run({0, 5});
    game::global.Jugador_Pet = 0;
    game::global.Pets_Desbloqueados = pet_levels(0, 5);
    // The player is made again after the pet is chosen, so that myPet is part of the state being
    // saved.
    renew({0, 5});
    p->Friends = {-1, 5};
    p->HP_Extra = {213, 210};
    p->HP_Extra_Q = {2, 1};
    p->HP_Extra_S = 1;
    p->Laser_Direction = 45;
    p->controlledBy = 2;
    hold(eng::vk::up);
    hold('D');
    frames(3);
    std::vector<uint8_t> saved = w->snapshot();
    // Taken at the same moment as the snapshot; a frame between the two would make the final
    // comparison fail.
    const uint64_t state = w->checksum();
    const double x = p->x, vh = p->Velocidad_H, cache = p->player_item_count;
    const int n_shots = shots();
    // Without a shot in flight, comparing the shot counts would say nothing about restoring them.
    ASSERT_GT(n_shots, 0);
    // The world moves on for 40 frames so that restoring has something to undo.
    frames(40);
    std::string why;
    ASSERT_TRUE(w->restore(saved, &why)) << why;
    // Restoring rebuilds the instances, so the old pointer is not used again and the player is
    // looked up afresh.
    p = eng::instance_find<game::obj_Jugador>(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(p->Velocidad_H, vh);
    EXPECT_EQ(p->player_item_count, cache);
    EXPECT_EQ(p->myPet, 0);
    EXPECT_EQ(p->Friends, (std::vector<double>{-1, 5}));
    EXPECT_EQ(p->HP_Extra_Q, (std::vector<double>{2, 1}));
    EXPECT_EQ(p->Laser_Direction, 45);
    EXPECT_EQ(p->controlledBy, 2);
    EXPECT_EQ(shots(), n_shots);
    EXPECT_EQ(w->checksum(), state) << "nothing is lost or added on the way";
}

}  // namespace
}  // namespace playertest
