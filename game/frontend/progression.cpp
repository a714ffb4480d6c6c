#include "frontend/progression.hpp"

#include <string>

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "engine/store/ini.hpp"
#include "frontend/frontend_links.hpp"

namespace game {

namespace {

constexpr const char* kSaveFile = "save.ini";
constexpr int kMindCharacter = 7;

struct SaveOpen {
    SaveOpen() { eng::ini_open(kSaveFile); }
    ~SaveOpen() { eng::ini_close(); }
    SaveOpen(const SaveOpen&) = delete;
    SaveOpen& operator=(const SaveOpen&) = delete;
};

std::string id_text(double v) { return eng::string(v); }

// A flag of the save file: 0 when missing; a value that is not 0 or 1 is damage, read as 0 with a message.
double read_flag(const std::string& section, const std::string& key) {
    SaveOpen f;
    if (!eng::ini_key_exists(section, key)) return 0;
    std::string text = eng::ini_read_string(section, key, "0");
    double v = 0;
    if (!eng::parse_real(text, v) || (eng::neq(v, 0) && eng::neq(v, 1))) {
        eng::log("save file: [{}] {} = \"{}\" is not a progress flag; reading it as 0", section, key, text);
        return 0;
    }
    return eng::eq(v, 1) ? 1 : 0;
}

void write_flag(const std::string& section, const std::string& key) {
    SaveOpen f;
    eng::ini_write_real(section, key, 1);
}

bool cache_slot(double id) { return id >= 0 && id < kUnlockCacheEntries && eng::eq(id, double(int(id))); }

}  // namespace

bool challenge_check(double id) {
    return eng::eq(global.Modo_Challenge_Activo, 1) && eng::eq(global.Modo_Challenge, id);
}

double check_character_unlocked(double character, double mark) {
    double v = read_flag("SC" + id_text(character), id_text(mark));
    if (cache_slot(character) && mark >= 0 && mark < kCharacterMarks)
        global.CharacterUnlocked[size_t(character)][size_t(mark)] = v;
    return v;
}

bool check_challenge_unlocked(double id) {
    if (!cache_slot(id)) return eng::eq(read_flag("CHAL" + id_text(id), "0"), 1);
    double& entry = global.ChallengeUnlocked[size_t(id)];
    if (eng::neq(entry, -1)) return eng::eq(entry, 1);
    entry = read_flag("CHAL" + id_text(id), "0");
    return eng::eq(entry, 1);
}

void complete_challenge(double id) {
    write_flag("CHAL" + id_text(id), "0");
    if (cache_slot(id)) global.ChallengeUnlocked[size_t(id)] = 1;
    for (int k = 0; k < CHALLENGE_COUNT; ++k)
        if (!check_challenge_unlocked(k)) return;
    if (eng::eq(check_character_unlocked(kMindCharacter, MARK_UNLOCKED), 0)) unlock_character(kMindCharacter);
}

const char* character_achievement(double id) {
    static const char* const kNames[] = {nullptr,  "U_JADE", "U_THECOLLECTOR", "U_IGNEOUS", "U_VOID",
                                         "U_MAIYAN", "U_MIDAS", "U_MIND",        "U_DOTS",    "U_PRAYER"};
    if (id < 0 || id > 9 || eng::neq(id, double(int(id)))) return nullptr;
    return kNames[int(id)];
}

void unlock_character(double id) {
    if (eng::eq(global.Modo_Challenge_Activo, 1) && eng::neq(id, kMindCharacter)) return;
    write_flag("SC" + id_text(id), "0");
    if (cache_slot(id)) global.CharacterUnlocked[size_t(id)][MARK_UNLOCKED] = 1;
    if (const char* a = character_achievement(id)) frontend_link::steam_unlock(a);
    if (eng::eq(id, 0)) return;
    frontend_link::show_character_unlock(id);
    frontend_link::sound_restart(snd::sndCharacterUnlocked);
}

void unlock_character_progression(double mark, double character) {
    write_flag("SC" + id_text(character), id_text(mark));
}

}  // namespace game
