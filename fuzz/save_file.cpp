// The save file through every reader and writer of the save-file code: the fuzzed bytes are save.ini, the
// game reads everything it reads at start and in play, then every writer writes. Rules checked:
//  - every key the game does not write survives the rewrite with its text unchanged (what "survives" means
//    is taken from an independent reading of the original bytes: a NUL costs at most its own line, and a
//    header line without its "]" is a header up to the line's end);
//  - the rewritten file reads back with no section name holding a line break;
//  - the game's own keys read back as the writers wrote them.
#define SI_NO_CONVERSION
#include "core/save_file.hpp"

#include <SimpleIni.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.hpp"
#include "engine/random/random.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "fuzz_support.hpp"

namespace {

using Entries = std::map<std::pair<std::string, std::string>, std::string>;

Entries entries_of(const std::string& text) {
    CSimpleIniCaseA ini(true, false, false);
    Entries out;
    if (ini.LoadData(text.data(), text.size()) < 0) return out;
    CSimpleIniCaseA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& s : sections) {
        CSimpleIniCaseA::TNamesDepend keys;
        ini.GetAllKeys(s.pItem, keys);
        for (const auto& k : keys) {
            const char* v = ini.GetValue(s.pItem, k.pItem, nullptr);
            out[{s.pItem, k.pItem}] = v ? v : "";
        }
    }
    return out;
}

// The bytes line by line, each line cut at its first NUL (`drop`: lines holding a NUL left out) and each
// header line without its "]" closed at the line's end.
std::string reading(const std::string& bytes, bool drop) {
    std::string out, line;
    auto flush = [&](char nl) {
        size_t nul = line.find('\0');
        if (nul != std::string::npos) line = drop ? std::string() : line.substr(0, nul);
        size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line[first] == '[' && line.find(']', first) == std::string::npos)
            line += ']';
        out += line;
        if (nl) out += nl;
        line.clear();
    };
    for (char c : bytes) {
        if (c == '\n' || c == '\r')
            flush(c);
        else
            line += c;
    }
    flush(0);
    return out;
}

// What both readings agree on.
Entries agreed(const std::string& bytes) {
    Entries cut = entries_of(reading(bytes, false)), dropped = entries_of(reading(bytes, true)), out;
    for (const auto& [k, v] : cut) {
        auto it = dropped.find(k);
        if (it != dropped.end() && it->second == v) out.emplace(k, v);
    }
    return out;
}

void read_everything() {
    game::save_read_gamepad_bindings();
    game::save_read_settings();
    game::save_read_unlock_strings();
    game::save_read_pets_unlocked();
    game::save_read_pet_kills(3);
    game::save_read_coin_bank();
    game::save_read_trls();
    game::save_read_endless_level("N");
    game::save_read_daily_day();
    game::save_read_carried_item();
    game::save_read_nickname();
    game::save_read_game_completed();
    game::save_read_character_mark(2, 1);
    game::save_read_challenge(4);
    game::save_read_boss_rush("A");
    game::save_read_logged();
}

void write_everything() {
    eng::random_set_seed(1);
    game::save_mark_items_discovered({0, 5, 12});
    game::save_write_items_unlocked();
    game::save_write_pets_unlocked();
    bool added = false;
    game::pet_kill_counter(3, added);
    game::save_write_settings();
    game::save_write_bomb_tap_mode();
    game::save_write_pet_visible();
    game::save_write_fullscreen();
    game::save_write_wardrobe();
    game::save_write_coin_bank();
    game::save_write_pet();
    game::save_write_ads(1);
    game::save_write_trls(2);
    game::save_write_endless_level("N", 3);
    game::daily_reward_claim();
    game::save_write_carried_item({7, 0, 9});
    game::save_write_nickname("FUZZ9");
    game::save_write_gamepad_bindings();
    game::save_write_game_completed();
    game::save_write_character_mark(2, 1);
    game::save_write_challenge(4);
    game::save_write_boss_rush("A");
    game::save_write_logged(1);
}

std::string save_path() {
    return fuzz::data_folder() + game::kSaveFile;
}

void put_save(const std::string& bytes) {
    eng::ini_forget_cache();
    eng::file_delete(save_path());
    eng::write_file_atomic(save_path(), bytes.data(), bytes.size());
    eng::ini_forget_cache();
}

std::string get_save() {
    std::string t;
    eng::read_text_file(save_path(), t);
    return t;
}

// The keys the game's writers write, from a run over no save file.
const std::set<std::pair<std::string, std::string>>& game_keys() {
    static const auto keys = [] {
        put_save("");
        game::global = game::Globals{};
        read_everything();
        write_everything();
        std::set<std::pair<std::string, std::string>> out;
        for (const auto& [k, v] : entries_of(get_save())) out.insert(k);
        return out;
    }();
    return keys;
}

std::string show(const std::pair<std::string, std::string>& k) {
    return "[" + k.first + "] " + k.second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::game();
    const auto& ours = game_keys();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Entries before = agreed(bytes);

    put_save(bytes);
    game::global = game::Globals{};
    read_everything();
    write_everything();
    const std::string after_text = get_save();
    const Entries after = entries_of(after_text);

    for (const auto& [k, v] : before) {
        if (ours.count(k)) continue;
        auto it = after.find(k);
        if (it == after.end()) fuzz::broken("a key the game does not write was lost", show(k) + " = " + v);
        if (it->second != v)
            fuzz::broken("a key the game does not write changed",
                         show(k) + ": \"" + v + "\" became \"" + it->second + "\"");
    }
    for (const auto& [k, v] : after)
        if (k.first.find_first_of("\r\n") != std::string::npos)
            fuzz::broken("a section name holds a line break", show(k));
    for (const auto& k : ours)
        if (!after.count(k)) fuzz::broken("a key the game writes is missing after the write", show(k));

    // The game's own keys read back as written, through a fresh read of the rewritten file.
    eng::ini_forget_cache();
    if (game::save_read_nickname() != "FUZZ9") fuzz::broken("the nickname did not read back", after_text);
    if (game::save_read_trls() != 2 || game::save_read_endless_level("N") != 3 ||
        game::save_read_character_mark(2, 1) != 1 || game::save_read_challenge(4) != 1 ||
        game::save_read_boss_rush("A") != 1 || game::save_read_logged() != 1 ||
        game::save_read_game_completed() != 1)
        fuzz::broken("a value the game wrote did not read back", after_text);
    return 0;
}
