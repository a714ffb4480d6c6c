// The save file "save.ini": everything that outlives a run. Each operation here opens the file, reads or
// writes its keys, and closes it before it returns, so no event keeps the file open into another.
//
// The globals are the working copy. Every number read is checked against its domain; a value that is out
// of range or not a number falls back to the key's default, with a line in the game log, so a damaged
// file never takes the game off its rails. Repaired values are written back only by the writers that own
// their keys.
//
// Sections: "S" (settings and progress), "MCTRL" (gamepad bindings), "FLGM" (completion flag), "SC<n>"
// (character progress), "CHAL<n>" (challenges), "BRU" (boss rush), "IS" (store sign-in guard).
#pragma once
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {

constexpr const char* kSaveFile = "save.ini";
constexpr const char* kContinueSnapshot = "temp";

// ---- start-up reads (the boot calls these) ----

// The twelve gamepad bindings of "MCTRL" into GP_UP ... GP_ACTION; each is a button code 32769..32784 or
// -1 (no button).
void save_read_gamepad_bindings();
// "C", "M", "S", "AS", "A", "MG", "QA", "KJ", "PPT", "PBLE", "BTM" of "S", "0" of "FLGM" and "FLS" of "S",
// in that order; then Ads_Active = 1 whatever "KJ" held.
void save_read_settings();
// "I" and "IPS", each rebuilt to one entry per item (count_items()) and per pet (count_pets()).
void save_read_unlock_strings();

// ---- unlock strings ("I" and "IPS") ----

enum class UnlockKind { Items, Pets };
// The rebuild rule: the saved text cut at each "|" (a non-empty rest after the last "|" is one more field);
// entry k is field k when the saved text has one, else "0", each followed by "|"; fields beyond n are
// dropped. A field that is not a number of its domain (items -1..1, pets 0..5) becomes "0".
std::string unlock_string_rebuild(const std::string& saved, int n, UnlockKind kind);
// Entry `index` of an unlock string as a number (0 when it has none).
double unlock_string_entry(const std::string& text, int index);
// The text with entry `index` replaced by `value` (the text must hold that entry).
std::string unlock_string_set(const std::string& text, int index, double value);

// The player object's removal: every id of the held-item list that is not below 0 (the placeholder 0 and
// emptied slots included) is marked "1" in Items_Desbloqueados (rebuilt to count_items() entries), and "I"
// is written.
void save_mark_items_discovered(const std::vector<double>& held_items);
// Writes the working copy Items_Desbloqueados to "I" (the item library's discovery purchase).
void save_write_items_unlocked();
// Reads "IPS", rebuilds it to count_pets() entries into Pets_Desbloqueados and answers it (the pets screen
// and every "IPS" writer do this before they change it).
std::string save_read_pets_unlocked();
// Writes the working copy Pets_Desbloqueados to "IPS".
void save_write_pets_unlocked();

// ---- pet kill counters ("PUNC" + pet id) ----

double save_read_pet_kills(double pet_id);
// The counter of one enemy or boss death: the eleventh death of a kind unlocks its pet at level 1 (once
// per dying instance, remembered in `pet_added`); the counter of kinds without a pet (-1) stops at 10.
void pet_kill_counter(double pet_id, bool& pet_added);

// ---- settings and single keys of "S" ----

// "C", "M", "S", "AS", "QA": written together when the pause ends and when the options room is left.
void save_write_settings();
void save_write_bomb_tap_mode();  // "BTM"
void save_write_pet_visible();    // "PBLE"
void save_write_fullscreen();     // "FLS"
void save_write_wardrobe();       // "A" from Armario_Item
void save_write_coin_bank();      // "MG" from Monedas_General
void save_write_pet();            // "PPT" from Jugador_Pet
void save_write_ads(double on);   // "KJ"
// "MG" read afresh from the file (the piggy bank reads the bank from the file).
double save_read_coin_bank();

double save_read_trls();  // defeats of the tower's ruler in Normal mode, >= 0
void save_write_trls(double value);
double save_read_endless_level(const std::string& difficulty);  // "EDL" + difficulty, >= 1
void save_write_endless_level(const std::string& difficulty, double value);
double save_read_daily_day();  // "DLR": day of the month of the last daily reward, 0..31
// A won daily run: when "DLR" differs from today's day of the month, writes today's day to "DLR" and adds
// 200 to Monedas_General, writing "MG" in the same write so the reward cannot be lost; answers whether
// the reward was paid.
bool daily_reward_claim();
// "UL": the item offered to the next run (1 when missing or not an item id, 0 = none).
double save_read_carried_item();
// The end of a run: with n the number of slots of the held-item list, a start slot drawn from 0 to n
// inclusive (n: nothing), the first held id from 1 to 499 at or after it is written to "UL", else 0.
void save_write_carried_item(const std::vector<double>& held_items);
std::string save_read_nickname();  // "N": upper-case letters and digits, at most 10
void save_write_nickname(const std::string& name);

// ---- other sections ----

void save_write_gamepad_bindings();  // all twelve keys of "MCTRL" from the globals
void gamepad_bindings_default();     // the twelve globals back to their default buttons
double save_read_game_completed();   // "FLGM" / "0"
void save_write_game_completed();    // writes 1
double save_read_character_mark(double character, double mark);  // "SC<character>" / "<mark>", 0 or 1
void save_write_character_mark(double character, double mark);   // writes 1
double save_read_challenge(double challenge);                    // "CHAL<challenge>" / "0", 0 or 1
void save_write_challenge(double challenge);                     // writes 1
double save_read_boss_rush(const std::string& key);              // "BRU" / "A" or "B", 0 or 1
void save_write_boss_rush(const std::string& key);               // writes 1
double save_read_logged();                                       // "IS" / "LOGGED", 0 or 1
void save_write_logged(double value);

// ---- whole-file checks (a save file from elsewhere) ----

// Whether a section and key are ones the game keeps (every key of every section listed above), and whether
// `value` (the text as stored, quotes read away) is a value of that key's domain, by the same checks as
// the readers. `why` says what is wrong when it answers false.
bool save_entry_valid(const std::string& section, const std::string& key, const std::string& value,
                      std::string* why = nullptr);

// ---- the continue snapshot ("temp"; "temp2" and "temp3" are only ever restored) ----

bool save_file_exists();
// The whole running game saved under `name` in the data folder; false (with a log line) when it failed.
bool continue_snapshot_save(const std::string& name = kContinueSnapshot);
bool continue_snapshot_exists(const std::string& name = kContinueSnapshot);
void continue_snapshot_delete(const std::string& name = kContinueSnapshot);
// Restores a saved game. A missing or damaged snapshot is refused whole (the game stays as it was) with a
// line in the log; answers whether the game was restored. A snapshot that exists but is refused is moved
// aside to "<name>.damaged" (so Continue goes away) and the player is told once.
bool continue_snapshot_restore(const std::string& name = kContinueSnapshot);

// ---- telling the player ----

// Shows on screen, once each for the game installed on `w`, that the save file cannot be written and that a
// saved run was refused: the notice waits for the end of a frame and is a floating text at the top of the
// view.
void install_save_notices(eng::World& w);
// The notice waiting to be shown ("" when none).
const std::string& save_notice_pending();
extern const char* const kSaveNotWrittenNotice;
extern const char* const kRunRefusedNotice;

// Whether an id names an item of the catalogue (the run's items and the god-shop and character items).
bool item_id_known(double id);

}  // namespace game
