// The progression store: unlocks and their refusal during challenge runs, notices and achievements, the
// completion of all challenges, the challenge flags read once per start, damaged flags.
#include "frontend/progression.hpp"

#include "assets.hpp"
#include "core/objCharacterUnlock.hpp"
#include "frontend_fixture.hpp"

using namespace game;

namespace {

class Progression : public fetest::FrontendWorld {
protected:
    void register_more(eng::Registry& r) override { r.add<objCharacterUnlock>(); }
    // The playerIDs of the character notices on screen, oldest first.
    std::vector<double> character_notices() {
        std::vector<double> ids;
        eng::with<objCharacterUnlock>([&](objCharacterUnlock& n) { ids.push_back(n.playerID); });
        return ids;
    }
    void clear_notices() {
        eng::with<objCharacterUnlock>([](objCharacterUnlock& n) { eng::instance_destroy(n); });
    }
};

TEST_F(Progression, ChallengeCheckNeedsAnActiveRunOfThatChallenge) {
    struct {
        double active, running, asked;
        bool expect;
    } cases[] = {{1, 8, 8, true}, {0, 8, 8, false}, {1, 8, 7, false}, {1, -1, -1, true}, {0, -1, -1, false}};
    for (auto& c : cases) {
        global.Modo_Challenge_Activo = c.active;
        global.Modo_Challenge = c.running;
        EXPECT_EQ(challenge_check(c.asked), c.expect) << c.active << " " << c.running << " " << c.asked;
    }
}

TEST_F(Progression, UnlockWritesReportsAndShowsByCharacterAndRun) {
    struct {
        double id;
        double challenge_run;
        bool written, notice;
        const char* achievement;
    } cases[] = {
        {0, 0, true, false, nullptr},    // always playable: no notice, no achievement
        {1, 0, true, true, "U_JADE"},    //
        {9, 0, true, true, "U_PRAYER"},  //
        {12, 0, true, true, nullptr},    // the late characters have no achievement
        {3, 1, false, false, nullptr},   // refused without a trace in a challenge run
        {0, 1, false, false, nullptr},   //
        {7, 1, true, true, "U_MIND"},    // Mind alone is unlocked during a challenge run
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::filesystem::remove(dir / "save.ini");
        eng::ini_forget_cache();
        steam.set.clear();
        clear_notices();
        eng::audio_stop_all();
        global.Modo_Challenge_Activo = c.challenge_run;
        unlock_character(c.id);
        EXPECT_EQ(saved("SC" + eng::string(c.id), "0"), c.written ? "1" : "");
        EXPECT_EQ(character_notices(), c.notice ? std::vector<double>{c.id} : std::vector<double>{});
        EXPECT_EQ(eng::audio_voices_of(snd::sndCharacterUnlocked), c.notice ? 1 : 0);
        EXPECT_EQ(steam.set,
                  c.achievement ? std::vector<std::string>{c.achievement} : std::vector<std::string>{});
    }
}

TEST_F(Progression, UnlockWithoutSteamStillWrites) {
    eng::set_steam_client(nullptr);
    unlock_character(5);
    EXPECT_EQ(saved("SC5", "0"), "1");
    EXPECT_EQ(character_notices(), std::vector<double>{5});
}

TEST_F(Progression, EveryUnlockOfAPlayableCharacterShowsTheNoticeAgain) {
    unlock_character(9);
    unlock_character(9);
    EXPECT_EQ(character_notices(), (std::vector<double>{9, 9}));
    EXPECT_EQ(eng::audio_voices_of(snd::sndCharacterUnlocked), 1);  // stopped, then played once
    EXPECT_EQ(steam.set, std::vector<std::string>{"U_PRAYER"});     // an achievement is set once
}

TEST_F(Progression, TheTwentiethChallengeUnlocksMindEvenInAChallengeRun) {
    global.Modo_Challenge_Activo = 1;
    global.Modo_Challenge = 19;
    for (int k = 0; k < 19; ++k) complete_challenge(k);
    EXPECT_TRUE(character_notices().empty());
    EXPECT_EQ(check_character_unlocked(7, MARK_UNLOCKED), 0);
    complete_challenge(19);
    EXPECT_EQ(saved("CHAL19", "0"), "1");
    EXPECT_EQ(saved("SC7", "0"), "1");
    EXPECT_EQ(character_notices(), std::vector<double>{7});
    EXPECT_EQ(steam.set, std::vector<std::string>{"U_MIND"});
    // Completing one again once Mind is playable writes the flag and nothing else.
    complete_challenge(4);
    EXPECT_EQ(character_notices(), std::vector<double>{7});
}

TEST_F(Progression, ChallengeFlagsAreReadOncePerStartCharacterMarksEveryTime) {
    save("CHAL3", "0", "1");
    save("SC4", "2", "1");
    EXPECT_TRUE(check_challenge_unlocked(3));
    EXPECT_FALSE(check_challenge_unlocked(5));
    EXPECT_EQ(check_character_unlocked(4, MARK_BASEMENT), 1);
    // The save file is replaced behind the game's back.
    std::filesystem::remove(dir / "save.ini");
    save("CHAL5", "0", "1");
    EXPECT_TRUE(check_challenge_unlocked(3));                  // kept from the first read
    EXPECT_FALSE(check_challenge_unlocked(5));                 // likewise
    EXPECT_EQ(check_character_unlocked(4, MARK_BASEMENT), 0);  // follows the new file
    EXPECT_TRUE(check_challenge_unlocked(6) == false && eng::eq(global.ChallengeUnlocked[6], 0));
}

TEST_F(Progression, MarksAreWrittenMarkFirstAndNeverRefused) {
    global.Modo_Challenge_Activo = 1;
    global.Modo_Challenge = 2;
    unlock_character_progression(MARK_SKELETON, 0);
    unlock_character(12);  // the Skeleton King's unlock is refused in the challenge run
    EXPECT_EQ(saved("SC0", "4"), "1");
    EXPECT_EQ(saved("SC12", "0"), "");
    EXPECT_TRUE(character_notices().empty());
    EXPECT_EQ(check_character_unlocked(0, 4), 1);
    EXPECT_EQ(check_character_unlocked(4, 0), 0);
}

TEST_F(Progression, DamagedFlagsReadAsNotSet) {
    save("SC2", "0", "yes");
    save("SC2", "1", "3");
    save("CHAL1", "0", "1e400x");
    int before = eng::log_count();
    EXPECT_EQ(check_character_unlocked(2, 0), 0);
    EXPECT_EQ(check_character_unlocked(2, 1), 0);
    EXPECT_FALSE(check_challenge_unlocked(1));
    EXPECT_EQ(eng::log_count() - before, 3);
}

}  // namespace
