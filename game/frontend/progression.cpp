/*
 * Reads and writes the unlock flags in the save file and keeps copies in global arrays. Challenge
 * flags are answered from their copy after the first read, while character marks are read from the
 * file on each check and merely refresh theirs. Completing the last open challenge leads from
 * complete_challenge into unlock_character.
 */
#include "frontend/progression.hpp"

#include <string>

#include "assets.hpp"
#include "core/globals.hpp"
#include "core/objCharacterUnlock.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/types.hpp"

namespace game {

namespace {

constexpr int kMindCharacter = 7;

// Guards the global arrays: the id must be whole and inside the cache, so 3 passes while 3.5, -1
// and kUnlockCacheEntries itself do not.
bool cache_slot(double id) {
    return id >= 0 && id < kUnlockCacheEntries && eng::eq(id, double(int(id)));
}

}  // namespace

bool challenge_check(double id) {
    return eng::eq(global.Modo_Challenge_Activo, 1) && eng::eq(global.Modo_Challenge, id);
}

double check_character_unlocked(double character, double mark) {
    double v = save_read_character_mark(character, mark);
    if (cache_slot(character) && mark >= 0 && mark < kCharacterMarks)
        global.CharacterUnlocked[size_t(character)][size_t(mark)] = v;
    return v;
}

bool check_challenge_unlocked(double id) {
    if (!cache_slot(id)) return eng::eq(save_read_challenge(id), 1);
    double& entry = global.ChallengeUnlocked[size_t(id)];
    if (eng::neq(entry, -1)) return eng::eq(entry, 1);
    entry = save_read_challenge(id);
    return eng::eq(entry, 1);
}

void complete_challenge(double id) {
    save_write_challenge(id);
    if (cache_slot(id)) global.ChallengeUnlocked[size_t(id)] = 1;
    // Leaves at the first challenge still open. The one just completed was cached above, so it
    // already counts here.
    for (int k = 0; k < CHALLENGE_COUNT; ++k)
        if (!check_challenge_unlocked(k)) return;
    if (eng::eq(check_character_unlocked(kMindCharacter, MARK_UNLOCKED), 0)) unlock_character(kMindCharacter);
}

const char* character_achievement(double id) {
    static const char* const kNames[] = {nullptr,    "U_JADE",  "U_THECOLLECTOR", "U_IGNEOUS", "U_VOID",
                                         "U_MAIYAN", "U_MIDAS", "U_MIND",         "U_DOTS",    "U_PRAYER"};
    if (id < 0 || id > 9 || eng::neq(id, double(int(id)))) return nullptr;
    return kNames[int(id)];
}

void unlock_character(double id) {
    if (eng::eq(global.Modo_Challenge_Activo, 1) && eng::neq(id, kMindCharacter)) return;
    save_write_character_mark(id, MARK_UNLOCKED);
    if (cache_slot(id)) global.CharacterUnlocked[size_t(id)][MARK_UNLOCKED] = 1;
    if (const char* a = character_achievement(id)) steam_unlock(a);
    if (eng::eq(id, 0)) return;
    if (auto* notice = eng::instance_create<objCharacterUnlock>(0, 0)) notice->playerID = id;
    // Stopped first, so that a second unlock soon after the first restarts the sound instead of
    // doubling it.
    if (eng::audio_is_playing(snd::sndCharacterUnlocked)) eng::audio_stop_sound(snd::sndCharacterUnlocked);
    eng::audio_play_sound(snd::sndCharacterUnlocked, 0, false);
}

// Writes the file alone; the copy in global.CharacterUnlocked keeps its old value until
// check_character_unlocked reads this mark again.
void unlock_character_progression(double mark, double character) {
    save_write_character_mark(character, mark);
}

}  // namespace game
