// The progression store: which characters are playable, the six progress marks of each character, and which
// challenges are completed. Everything lives in the save file, opened and closed around every single use;
// only the challenge flags are kept in memory (global.ChallengeUnlocked, -1 = not read since start-up).
//
// Save-file layout: section "SC<character>" keys "0" (playable) to "5" (the five progress marks, see
// CharacterMark); section "CHAL<challenge>" key "0" (completed). Values only ever go from 0 to 1.
#pragma once

namespace game {

constexpr int CHARACTER_COUNT = 14;  // character ids 0..13
constexpr int CHALLENGE_COUNT = 20;  // challenge ids 0..19

// The marks of section "SC<character>", by key number.
enum CharacterMark : int {
    MARK_UNLOCKED = 0,  // the character is playable
    MARK_MURKMAW = 1,   // the villain beaten at the top of the tower, mode "Normal"
    MARK_BASEMENT = 2,  // its basement form beaten, mode "Normal"
    MARK_PORTAL = 3,    // the final or the dark king beaten, mode "Normal"
    MARK_SKELETON = 4,  // the Skeleton King's crawling form beaten, any mode
    MARK_MIMIC = 5,     // the Master Mimic beaten, any mode
};

// Whether challenge id is the one being played in this run.
bool challenge_check(double id);

// The value of the mark in section "SC<character>" (0 when missing), read from the file on every call.
double check_character_unlocked(double character, double mark);

// Whether challenge id is completed. Read from the file the first time it is asked after start-up; later
// answers come from the in-memory copy.
bool check_challenge_unlocked(double id);

// Marks challenge id completed (file and memory). When this makes all 20 completed and character 7 is not
// playable yet, character 7 is unlocked, even during a challenge run.
void complete_challenge(double id);

// Makes a character playable: writes its mark 0, reports its achievement and, for every character but 0,
// shows the unlock notice with its sound. Refused without a trace during a challenge run, unless id is 7.
// It does not test whether the character was playable before; callers do.
void unlock_character(double id);

// Writes mark = 1 for the character (mark first, character second). Never refused, shows nothing.
void unlock_character_progression(double mark, double character);

// The achievement reported when the character becomes playable, or nullptr.
const char* character_achievement(double id);

}  // namespace game
