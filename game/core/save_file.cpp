/*
 * Reads and writes the save file, opened anew for each operation, and handles the continue
 * snapshot. Numbers come in through read_checked, which gives a default for whatever falls outside
 * a Domain; the writers store what they are given unchecked. Unlock lists are text with one field
 * per item or pet, each ended by a bar, and are fitted to the catalogue's length on reading.
 * save_entry_valid repeats the readers' limits, so a limit changed in one place must be changed in
 * the other. Failed writes and refused snapshots queue a notice, which the end-of-frame hook
 * shows.
 */
#include "core/save_file.hpp"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/fx_FloatingText.hpp"
#include "core/globals.hpp"
#include "core/notices.hpp"
#include "engine/core/api.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/random/random.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/pet_catalogue.hpp"
#include "items/item_catalogue.hpp"
#include "objects.hpp"

namespace game {

namespace {

// Holds the save file open for the length of one use.
struct SaveOpen {
    // Opening and closing follow the scope, so a function with early returns still closes the
    // file. None of the functions here that hold a SaveOpen calls another that makes its own.
    SaveOpen() { eng::ini_open(kSaveFile); }
    ~SaveOpen() { eng::ini_close(); }
    SaveOpen(const SaveOpen&) = delete;
    SaveOpen& operator=(const SaveOpen&) = delete;
};

struct Domain {
    double lo, hi;
    bool whole;
    bool or_minus_one = false;  // -1 ("none") is valid as well
    bool holds(double v) const {
        // Tested first because -1 lies outside the range it is an exception to, as with the
        // gamepad buttons.
        if (or_minus_one && v == -1) return true;
        return std::isfinite(v) && v >= lo && v <= hi && (!whole || v == std::trunc(v));
    }
};
// Serves as no practical upper limit while infinity is still turned away.
constexpr double kHuge = 1e300;
constexpr Domain kFlag{0, 1, true};
constexpr Domain kCount{0, kHuge, true};

// A number of the open file, checked against its domain; the default when it is missing, not a number or
// out of range (the last two with a line in the log).
double read_checked(const std::string& section, const std::string& key, double def, Domain d) {
    if (!eng::ini_key_exists(section, key)) return def;
    // Read as text so that an entry that is no number is noticed by the parse and can be quoted in
    // the log. The file is not corrected: a bad entry stays, and is logged again on each read,
    // until a writer replaces it.
    std::string text = eng::ini_read_string(section, key, "");
    double v = 0;
    if (!eng::parse_real(text, v) || !d.holds(v)) {
        eng::log("save file: [{}] {} = \"{}\" is not a valid value; using {}", section, key, text,
                 eng::ini_real_text(def));
        return def;
    }
    return v;
}

constexpr Domain kGamepadButton{32769, 32784, true, true};

// Ties one key of the MCTRL section to the global it fills. The field is a pointer to member, so
// global.*b.field can be read or assigned in a loop over the table.
struct Binding {
    const char* key;
    double Globals::*field;
    double def;
};
// Reading, writing, resetting and checking the bindings all walk this table, so a new row is
// picked up by all four. A default is returned without a domain check and must therefore be a
// valid button itself.
const Binding kBindings[] = {
    {"gp_padu", &Globals::GP_UP, 32781},
    {"gp_padd", &Globals::GP_DOWN, 32782},
    {"gp_padl", &Globals::GP_LEFT, 32783},
    {"gp_padr", &Globals::GP_RIGHT, 32784},
    {"gp_face4", &Globals::GP_SHOOT_UP, 32772},
    {"gp_face3", &Globals::GP_SHOOT_LEFT, 32771},
    {"gp_face2", &Globals::GP_SHOOT_RIGHT, 32770},
    {"gp_face1", &Globals::GP_SHOOT_DOWN, 32769},
    {"gp_start", &Globals::GP_PAUSE, 32778},
    {"gp_shoulderr", &Globals::GP_BOMB, 32774},
    {"gp_shoulderrb", &Globals::GP_USE_ITEM, 32776},
    {"gp_shoulderl", &Globals::GP_ACTION, 32773},
};

// The id becomes a decimal suffix, so the kills for pet 12 are counted under PUNC12.
std::string pet_key(double pet_id) {
    return "PUNC" + eng::string_int(pet_id);
}

// The flags record which kinds of notice have been queued since install_save_notices last ran.
// There is room for one waiting text: a notice queued before the previous one was shown takes its
// place.
bool g_told_unwritten = false, g_told_refused = false;
std::string g_pending_notice;
double g_notice_id = -1;  // the notice on screen

// The flag goes up when the text is queued, not when it is shown, so a failure that repeats within
// the same frame is already ignored.
void notify_once(bool& told, const char* text) {
    if (told) return;
    told = true;
    g_pending_notice = text;
}

}  // namespace

// The known ids have a gap: 350 and 500 pass, 351 to 499 do not, so a single range from 0 to 505
// would not do. Fractions are refused as well.
bool item_id_known(double id) {
    return Domain{0, 350, true}.holds(id) || Domain{500, 505, true}.holds(id);
}

// ---- start-up reads ----

void save_read_gamepad_bindings() {
    SaveOpen f;
    // Each key falls back on its own, so one bad entry resets one button and leaves the rest as
    // saved.
    for (const Binding& b : kBindings) global.*b.field = read_checked("MCTRL", b.key, b.def, kGamepadButton);
}

void save_read_settings() {
    Globals& g = global;
    SaveOpen f;
    g.Camara_Modo = read_checked("S", "C", 1, {0, 2, true});
    g.Control_Modo = read_checked("S", "M", 1, kFlag);
    g.Control_Sonido = read_checked("S", "S", 0, {0, 3, true});
    g.Control_Autosave = read_checked("S", "AS", 1, kFlag);
    g.Armario_Item = read_checked("S", "A", -1, {-1, 505, true});
    // The range above still lets the gap between the item ids through: a saved 400 is read, found
    // to be no item and turned into -1.
    if (!eng::eq(g.Armario_Item, -1) && !item_id_known(g.Armario_Item)) {
        eng::log("save file: [S] A = {} is no item; the wardrobe is empty",
                 eng::ini_real_text(g.Armario_Item));
        g.Armario_Item = -1;
    }
    // The one setting read here that may have a fraction. save_read_coin_bank and save_entry_valid
    // use the same limits.
    g.Monedas_General = read_checked("S", "MG", 0, {0, kHuge, false});
    g.Quality = read_checked("S", "QA", 2, {0, 2, true});
    g.Ads_Active = read_checked("S", "KJ", 1, kFlag);
    g.Jugador_Pet = read_checked("S", "PPT", -1, {-1, 94, true});
    g.PetVisible = read_checked("S", "PBLE", 1, kFlag);
    g.BombTapMode = read_checked("S", "BTM", 1, kFlag);
    g.GAME_COMPLETED = read_checked("FLGM", "0", 0, kFlag);
    g.FULLSCREEN = read_checked("S", "FLS", 0, kFlag);
    g.Ads_Active = 1;
}

void save_read_unlock_strings() {
    Globals& g = global;
    SaveOpen f;
    // A missing list reads as a single field, -1 for items and 0 for pets, and the rebuild fills
    // the rest with 0. A first run therefore starts with item 0 at -1 and the other items at 0.
    g.Items_Desbloqueados =
        unlock_string_rebuild(eng::ini_read_string("S", "I", "-1"), count_items(), UnlockKind::Items);
    g.Pets_Desbloqueados =
        unlock_string_rebuild(eng::ini_read_string("S", "IPS", "0"), count_pets(), UnlockKind::Pets);
}

// ---- unlock strings ----

std::string unlock_string_rebuild(const std::string& saved, int n, UnlockKind kind) {
    // The result has exactly n fields. For items with n = 4, "1|x|-1" becomes "1|0|-1|0|": the x
    // is replaced and counted as repaired, the missing fourth field is added without being
    // counted. Saved fields beyond n are dropped.
    const Domain d = kind == UnlockKind::Items ? Domain{-1, 1, true} : Domain{0, 5, true};
    std::vector<std::string> fields = eng::split(saved, "|", eng::TrailingEmpty::Drop);
    std::string out;
    int repaired = 0;
    for (int k = 0; k < n; ++k) {
        if (size_t(k) < fields.size()) {
            double v = 0;
            if (eng::parse_real(fields[size_t(k)], v) && d.holds(v)) {
                // The saved spelling is copied rather than the parsed number, so valid fields pass
                // through unchanged.
                out += fields[size_t(k)];
            } else {
                out += "0";
                ++repaired;
            }
        } else {
            out += "0";
        }
        out += "|";
    }
    if (repaired > 0)
        eng::log("save file: {} unreadable entries of the {} unlock list were reset to 0", repaired,
                 kind == UnlockKind::Items ? "item" : "pet");
    return out;
}

// Entries count from 0. An index outside the list answers 0, the same as an entry that is 0, so a
// caller cannot tell the two apart.
double unlock_string_entry(const std::string& text, int index) {
    std::vector<std::string> fields = eng::split(text, "|", eng::TrailingEmpty::Drop);
    if (index < 0 || size_t(index) >= fields.size()) return 0;
    return eng::real(fields[size_t(index)], 0);
}

// Returns a new list and leaves storing it to the caller: setting entry 1 of "0|0|0|" to 1 gives
// "0|1|0|". The list is never lengthened, which is why the callers in this file rebuild it to full
// length first.
std::string unlock_string_set(const std::string& text, int index, double value) {
    std::vector<std::string> fields = eng::split(text, "|", eng::TrailingEmpty::Drop);
    if (index < 0 || size_t(index) >= fields.size()) {
        eng::log("unlock list: no entry {} to set (the list holds {})", index, fields.size());
        return text;
    }
    fields[size_t(index)] = eng::string_int(value);
    std::string out;
    for (const std::string& f : fields) out += f + "|";
    return out;
}

void save_mark_items_discovered(const std::vector<double>& held_items) {
    Globals& g = global;
    int n = count_items();
    // After this the list has n fields, so each id that passes the test below finds its entry.
    std::string list = unlock_string_rebuild(g.Items_Desbloqueados, n, UnlockKind::Items);
    // Negative, fractional and too large ids are skipped without a log line; the fraction test
    // comes before the cast, which would otherwise turn 3.5 into item 3.
    for (double id : held_items)
        if (id >= 0 && id < n && id == std::trunc(id)) list = unlock_string_set(list, int(id), 1);
    g.Items_Desbloqueados = list;
    // This opens the file itself, so no SaveOpen is held in this function.
    save_write_items_unlocked();
}

void save_write_items_unlocked() {
    SaveOpen f;
    eng::ini_write_string("S", "I", global.Items_Desbloqueados);
}

// Replaces the global list with the one in the file, so a change made to the global but not yet
// written is lost.
std::string save_read_pets_unlocked() {
    SaveOpen f;
    global.Pets_Desbloqueados =
        unlock_string_rebuild(eng::ini_read_string("S", "IPS", "0"), count_pets(), UnlockKind::Pets);
    return global.Pets_Desbloqueados;
}

void save_write_pets_unlocked() {
    SaveOpen f;
    eng::ini_write_string("S", "IPS", global.Pets_Desbloqueados);
}

// ---- pet kill counters ----

double save_read_pet_kills(double pet_id) {
    SaveOpen f;
    return read_checked("S", pet_key(pet_id), 0, kCount);
}

// Adds one kill to the pet's counter until it finds 10. That call unlocks the pet instead of
// counting and moves the counter to 11, past the test, so later calls simply count on. From 0, ten
// calls reach 10 and the eleventh unlocks.
void pet_kill_counter(double pet_id, bool& pet_added) {
    SaveOpen f;
    const std::string key = pet_key(pet_id);
    double kills = read_checked("S", key, 0, kCount);
    if (eng::eq(kills, 10)) {
        // Leaving here keeps the counter at 10. A pet held back because pet_added was already true
        // can so be unlocked by a later call, while with an id of -1 the counter stays at 10.
        if (pet_added || eng::eq(pet_id, -1) || !Domain{0, 94, true}.holds(pet_id)) return;
        // The list is taken from the file, not from the global, which is then overwritten with the
        // saved list plus this pet.
        std::string pets =
            unlock_string_rebuild(eng::ini_read_string("S", "IPS", "0"), count_pets(), UnlockKind::Pets);
        pets = unlock_string_set(pets, int(pet_id), 1);
        global.Pets_Desbloqueados = pets;
        eng::ini_write_string("S", "IPS", pets);
        // Without this step the counter would stay at 10 and a later call would unlock the same
        // pet again.
        eng::ini_write_real("S", key, 11);
        pet_added = true;
        return;
    }
    eng::ini_write_real("S", key, kills + 1);
}

// ---- settings and single keys ----

void save_write_settings() {
    // Covers five of the values that save_read_settings reads; the others have writers of their
    // own below.
    const Globals& g = global;
    SaveOpen f;
    eng::ini_write_real("S", "C", g.Camara_Modo);
    eng::ini_write_real("S", "M", g.Control_Modo);
    eng::ini_write_real("S", "S", g.Control_Sonido);
    eng::ini_write_real("S", "AS", g.Control_Autosave);
    eng::ini_write_real("S", "QA", g.Quality);
}

namespace {
// For a single key with a fixed name. Functions that build their section or key from a number or a
// difficulty open the file themselves.
void write_one(const char* section, const char* key, double v) {
    SaveOpen f;
    eng::ini_write_real(section, key, v);
}
}  // namespace

void save_write_bomb_tap_mode() {
    write_one("S", "BTM", global.BombTapMode);
}
void save_write_pet_visible() {
    write_one("S", "PBLE", global.PetVisible);
}
void save_write_fullscreen() {
    write_one("S", "FLS", global.FULLSCREEN);
}
void save_write_wardrobe() {
    write_one("S", "A", global.Armario_Item);
}
void save_write_coin_bank() {
    write_one("S", "MG", global.Monedas_General);
}
void save_write_pet() {
    write_one("S", "PPT", global.Jugador_Pet);
}
void save_write_ads(double on) {
    write_one("S", "KJ", on);
}

// Answers the amount in the file and leaves global.Monedas_General alone, so the two can differ
// until the bank is written.
double save_read_coin_bank() {
    SaveOpen f;
    return read_checked("S", "MG", 0, {0, kHuge, false});
}

double save_read_trls() {
    SaveOpen f;
    return read_checked("S", "TRLS", 0, kCount);
}

void save_write_trls(double value) {
    write_one("S", "TRLS", value);
}

// Each difficulty has its own key, such as EDLHard, and starts at level 1. save_entry_valid lists
// the accepted difficulties by name, so a new one must be added there too.
double save_read_endless_level(const std::string& difficulty) {
    SaveOpen f;
    return read_checked("S", "EDL" + difficulty, 1, {1, kHuge, true});
}

void save_write_endless_level(const std::string& difficulty, double value) {
    SaveOpen f;
    eng::ini_write_real("S", "EDL" + difficulty, value);
}

double save_read_daily_day() {
    SaveOpen f;
    return read_checked("S", "DLR", 0, {0, 31, true});
}

bool daily_reward_claim() {
    SaveOpen f;
    double today = eng::current_date().day;
    // The default 0 is no day of any month, so the claim goes through when nothing has been saved
    // yet.
    if (eng::eq(read_checked("S", "DLR", 0, {0, 31, true}), today)) return false;
    // The reward goes on top of the bank in memory and the total is saved, so coins not yet
    // written are stored along with it: 150 in memory becomes 350 in both places.
    global.Monedas_General += 200;
    eng::ini_write_real("S", "DLR", today);
    eng::ini_write_real("S", "MG", global.Monedas_General);
    return true;
}

double save_read_carried_item() {
    SaveOpen f;
    double v = read_checked("S", "UL", 1, {0, 499, true});
    // A saved 0 means nothing is carried and is returned as it is. A value such as 400 lies in the
    // range but in the gap between the item ids, so it is answered with 1, as a missing key is.
    if (v > 0 && !item_id_known(v)) {
        eng::log("save file: [S] UL = {} is no item; offering item 1", eng::ini_real_text(v));
        return 1;
    }
    return v;
}

void save_write_carried_item(const std::vector<double>& held_items) {
    // irandom(n) may answer n itself, which stands for "no slot": the scan then finds nothing.
    size_t n = held_items.size();
    size_t start = size_t(eng::irandom(double(n)));
    double carried = 0;
    // Takes the first id from 1 to 499 at or after the start, without wrapping round. With slots
    // 0, 500, 7 and a start of 1, the 500 is passed over and 7 is carried; an empty list, or no
    // match, writes 0.
    for (size_t k = start; k < n; ++k) {
        double id = held_items[k];
        if (id >= 1 && id <= 499) {
            carried = id;
            break;
        }
    }
    write_one("S", "UL", carried);
}

std::string save_read_nickname() {
    SaveOpen f;
    std::string raw = eng::ini_read_string("S", "N", "");
    // Drops everything but letters and digits, raises the case and keeps ten characters, so
    // "ab-c1" reads as "ABC1". The order matters for the length: dropped characters do not use up
    // any of the ten.
    std::string name = eng::string_copy(eng::string_upper(eng::string_lettersdigits(raw)), 1, 10);
    if (name != raw) eng::log("save file: [S] N = \"{}\" is no valid nickname; reading \"{}\"", raw, name);
    return name;
}

// The name is stored as given; the cleaning takes place when it is read.
void save_write_nickname(const std::string& name) {
    SaveOpen f;
    eng::ini_write_string("S", "N", name);
}

// ---- other sections ----

void save_write_gamepad_bindings() {
    SaveOpen f;
    for (const Binding& b : kBindings) eng::ini_write_real("MCTRL", b.key, global.*b.field);
}

// Resets the globals alone; the file keeps the old buttons until save_write_gamepad_bindings is
// called.
void gamepad_bindings_default() {
    for (const Binding& b : kBindings) global.*b.field = b.def;
}

double save_read_game_completed() {
    SaveOpen f;
    return read_checked("FLGM", "0", 0, kFlag);
}

// A one-way mark, like those for characters, challenges and the boss rush: the writer stores 1 and
// takes no value. global.GAME_COMPLETED is not changed here.
void save_write_game_completed() {
    write_one("FLGM", "0", 1);
}

// Mark 2 of character 3 is key 2 in section SC3. The whole-file check accepts characters 0 to 13
// and marks 0 to 5, so further ones need wider limits there.
double save_read_character_mark(double character, double mark) {
    SaveOpen f;
    return read_checked("SC" + eng::string_int(character), eng::string_int(mark), 0, kFlag);
}

void save_write_character_mark(double character, double mark) {
    SaveOpen f;
    eng::ini_write_real("SC" + eng::string_int(character), eng::string_int(mark), 1);
}

// Each challenge has a section of its own with the single key 0, so challenge 7 is found in CHAL7.
double save_read_challenge(double challenge) {
    SaveOpen f;
    return read_checked("CHAL" + eng::string_int(challenge), "0", 0, kFlag);
}

void save_write_challenge(double challenge) {
    SaveOpen f;
    eng::ini_write_real("CHAL" + eng::string_int(challenge), "0", 1);
}

double save_read_boss_rush(const std::string& key) {
    SaveOpen f;
    return read_checked("BRU", key, 0, kFlag);
}

void save_write_boss_rush(const std::string& key) {
    SaveOpen f;
    eng::ini_write_real("BRU", key, 1);
}

double save_read_logged() {
    SaveOpen f;
    return read_checked("IS", "LOGGED", 0, kFlag);
}

void save_write_logged(double value) {
    write_one("IS", "LOGGED", value);
}

// ---- whole-file checks ----

namespace {

// The same test as in read_checked, but it only answers yes or no: no default and no log line.
bool number_in(const std::string& value, Domain d) {
    double v = 0;
    return eng::parse_real(value, v) && d.holds(v);
}

// A whole number of decimal digits, with an optional minus sign, as the game writes section and key
// suffixes ("SC12", "PUNC-1").
bool decimal_suffix(const std::string& text, const std::string& prefix, Domain d) {
    if (text.rfind(prefix, 0) != 0) return false;
    const std::string rest = text.substr(prefix.size());
    if (rest.empty() || rest.size() > 4) return false;
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // have.
    for (size_t k = 0; k < rest.size(); ++k)
        if (!(std::isdigit(uint8_t(rest[k])) || (k == 0 && rest[k] == '-' && rest.size() > 1))) return false;
    // Leaves one spelling for each number: 0 and -1 pass, while 007, -0 and -05 are refused.
    if (rest.size() > 1 && (rest[0] == '0' || (rest[0] == '-' && rest[1] == '0'))) return false;
    // What is left is at most four characters, digits with perhaps a minus in front, so stod
    // cannot throw here.
    return d.holds(std::stod(rest));
}

// A list shorter than the catalogue passes, since the rebuild fills it up. A longer list or a bad
// field is refused here, where the rebuild would cut or repair it.
bool unlock_string_valid(const std::string& value, int n, UnlockKind kind) {
    const Domain d = kind == UnlockKind::Items ? Domain{-1, 1, true} : Domain{0, 5, true};
    std::vector<std::string> fields = eng::split(value, "|", eng::TrailingEmpty::Drop);
    if (fields.size() > size_t(n)) return false;
    for (const std::string& f : fields)
        if (!number_in(f, d)) return false;
    return true;
}

}  // namespace

// Judges a single entry without opening the file. The why pointer may be null; it is filled on a
// refusal and left untouched when the entry is accepted.
bool save_entry_valid(const std::string& section, const std::string& key, const std::string& value,
                      std::string* why) {
    // 0: the section is unknown, 1: the key is unknown, 2: the value is out of its domain.
    auto fail = [&](int what) {
        if (why) {
            *why = what == 0   ? "[" + section + "] is no section of the save file"
                   : what == 1 ? "[" + section + "] " + key + " is no key of the save file"
                               : "[" + section + "] " + key + " = \"" + value + "\" is not a valid value";
        }
        return false;
    };
    auto check = [&](bool ok) { return ok ? true : fail(2); };
    if (section == "S") {
        struct Plain {
            const char* key;
            Domain d;
        };
        // Keys with a fixed name and one range. Those that need a further test follow below, and a
        // key that matches none of them is reported as unknown.
        static const Plain kPlain[] = {
            {"C", {0, 2, true}},       {"M", kFlag},   {"S", {0, 3, true}},     {"AS", kFlag},
            {"QA", {0, 2, true}},      {"BTM", kFlag}, {"PBLE", kFlag},         {"FLS", kFlag},
            {"MG", {0, kHuge, false}}, {"KJ", kFlag},  {"PPT", {-1, 94, true}}, {"TRLS", kCount},
            {"DLR", {0, 31, true}},
        };
        for (const Plain& p : kPlain)
            if (key == p.key) return check(number_in(value, p.d));
        double v = 0;
        if (key == "A") return check(eng::parse_real(value, v) && (v == -1 || item_id_known(v)));
        if (key == "UL")
            return check(eng::parse_real(value, v) && Domain{0, 499, true}.holds(v) &&
                         (v == 0 || item_id_known(v)));
        if (key == "I") return check(unlock_string_valid(value, count_items(), UnlockKind::Items));
        if (key == "IPS") return check(unlock_string_valid(value, count_pets(), UnlockKind::Pets));
        // A name passes when cleaning would leave it as it is: ABC1 is accepted, abc1 is not, and
        // an empty name is.
        if (key == "N")
            return check(value.size() <= 10 && eng::string_upper(eng::string_lettersdigits(value)) == value);
        if (key == "EDLNormal" || key == "EDLHard" || key == "EDLInsane")
            return check(number_in(value, {1, kHuge, true}));
        // The range starts at -1 because pet_kill_counter also counts under PUNC-1 when it is
        // given that id.
        if (decimal_suffix(key, "PUNC", {-1, 94, true})) return check(number_in(value, kCount));
        return fail(1);
    }
    if (section == "MCTRL") {
        for (const Binding& b : kBindings)
            if (key == b.key) return check(number_in(value, kGamepadButton));
        return fail(1);
    }
    if (section == "FLGM") return key == "0" ? check(number_in(value, kFlag)) : fail(1);
    // A number outside the range, such as SC14, matches no section at all, so it is reported as an
    // unknown section and not as an unknown key.
    if (decimal_suffix(section, "SC", {0, 13, true})) {
        if (key.size() == 1 && key[0] >= '0' && key[0] <= '5') return check(number_in(value, kFlag));
        return fail(1);
    }
    if (decimal_suffix(section, "CHAL", {0, 19, true}))
        return key == "0" ? check(number_in(value, kFlag)) : fail(1);
    if (section == "BRU") return key == "A" || key == "B" ? check(number_in(value, kFlag)) : fail(1);
    if (section == "IS") return key == "LOGGED" ? check(number_in(value, kFlag)) : fail(1);
    return fail(0);
}

// ---- the continue snapshot ----

bool save_file_exists() {
    return eng::file_exists(eng::data_path(kSaveFile));
}

// A failure is logged and answered with false; no notice is queued for the player here.
bool continue_snapshot_save(const std::string& name) {
    std::string why;
    if (eng::world().save_snapshot(eng::data_path(name), &why)) return true;
    eng::log("continue snapshot: could not save {}: {}", name, why);
    return false;
}

bool continue_snapshot_exists(const std::string& name) {
    return eng::file_exists(eng::data_path(name));
}

void continue_snapshot_delete(const std::string& name) {
    if (continue_snapshot_exists(name)) eng::file_delete(eng::data_path(name));
}

// A missing file is only logged. A file that exists but is refused is moved aside and the player
// is told as well.
bool continue_snapshot_restore(const std::string& name) {
    if (!continue_snapshot_exists(name)) {
        eng::log("continue snapshot: {} does not exist", name);
        return false;
    }
    std::string why;
    const std::string path = eng::data_path(name);
    if (eng::world().load_snapshot(path, &why)) return true;
    eng::log("continue snapshot: {} was not restored: {}", name, why);
    std::error_code ec;
    // Under its new name the file no longer counts for continue_snapshot_exists, so the same
    // refused run is not tried again, yet its contents are kept. The overload with an error code
    // reports a failed rename instead of throwing.
    std::filesystem::rename(path, path + ".damaged", ec);
    if (ec)
        eng::log("continue snapshot: {} cannot be moved aside: {}", name, ec.message());
    else
        eng::log("continue snapshot: the refused {} is kept as {}.damaged", name, name);
    notify_once(g_told_refused, kRunRefusedNotice);
    return false;
}

// ---- telling the player ----

const char* const kSaveNotWrittenNotice = "PROGRESS CANNOT BE SAVED";
const char* const kRunRefusedNotice = "THE SAVED RUN COULD NOT BE LOADED";

// Becomes empty once the hook has put the text on screen. The reference is to the live string, so
// a caller that wants to keep the text must copy it.
const std::string& save_notice_pending() {
    return g_pending_notice;
}

void install_save_notices(eng::World& w) {
    g_told_unwritten = g_told_refused = false;  // once for each game
    g_pending_notice.clear();
    g_notice_id = -1;
    // A write can fail in the middle of any save call, so this only queues the text and leaves
    // creating the instance to the end of the frame.
    eng::ini_on_write_failure(
        [](const std::string&) { notify_once(g_told_unwritten, kSaveNotWrittenNotice); });
    // The hook already installed is captured by value and run first, so its work is kept. Calling
    // this twice on one world would stack a second copy on top.
    auto before = w.hooks.end_frame;
    w.hooks.end_frame = [before] {
        if (before) before();
        eng::World& world = eng::world();
        const eng::View& v = eng::view();
        // Until the floating text type is registered no instance can be made, so the notice stays
        // queued and is tried again on the next frame.
        if (!g_pending_notice.empty() && world.registry().get(obj::fx_FloatingText)) {
            floating_text_for(v.x + v.w / 2, v.y + 64, g_pending_notice, eng::c_yellow, true, 240);
            g_pending_notice.clear();
            // Each visit overwrites the id, so the last text visited is the one that is kept and
            // followed.
            eng::with<fx_FloatingText>([](fx_FloatingText& t) { g_notice_id = t.id; });  // the newest
            // A persistent instance is carried over into the next room; otherwise the notice would
            // end with the current one.
            if (eng::Instance* t = world.find(g_notice_id)) t->persistent = true;
        }
        // The notice stays at the top of the view through room changes until its time is up.
        if (g_notice_id < 0) return;
        if (eng::Instance* t = world.find(g_notice_id)) {
            // Placed afresh each frame so that it follows the view: a view at x 100 with a width
            // of 320 puts it at 260.
            t->x = v.x + v.w / 2;
            t->ystart = v.y + 64;
        } else {
            // The text has ended, so its id is forgotten and later frames leave at the test above.
            g_notice_id = -1;
        }
    };
}

}  // namespace game
