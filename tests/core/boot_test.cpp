/*
 * Boots the game core from blank, damaged and rewritten save files and checks the globals that
 * result, then follows the resets that a new game, the init_Game room and a restart perform. Saved
 * values are read during start-up, so a test writes its save file before it boots or restarts. The
 * run tests first spoil the shared globals and then check which ones are reset and which must
 * survive. The unlock-string and sound-gain tests need no world and call their functions directly.
 */
#include "core/boot.hpp"

#include <cstdlib>

#include "core/pools.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "core_fixture.hpp"
#include "engine/services/http.hpp"
#include "online/objPlayerNamesUpdate.hpp"

namespace {

using coretest::CoreWorld;
using game::global;

// Builds the long expected unlock strings: "0|" three times gives "0|0|0|", and a count of zero
// gives an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(CoreWorld, FreshBootTakesEveryDefaultAndWritesOnlyTheFirstCharacter) {
    boot();
    // The whole file is compared, so a default written back to the save by start-up would fail
    // here.
    EXPECT_EQ(read_save(), "[SC0]\n0 = 1\n");

    // The array copies the globals as they stand after boot. The pairs carry no names, so a
    // failure reports the position in this list, counted from 0.
    const std::pair<double, double> numbers[] = {
        {global.Camara_Modo, 1},
        {global.Control_Modo, 1},
        {global.Control_Sonido, 0},
        {global.Control_Autosave, 1},
        {global.Armario_Item, -1},
        {global.Monedas_General, 0},
        {global.Quality, 2},
        {global.Ads_Active, 1},
        {global.Jugador_Pet, -1},
        {global.PetVisible, 1},
        {global.BombTapMode, 1},
        {global.GAME_COMPLETED, 0},
        {global.FULLSCREEN, 0},
        {global.GP_UP, 32781},
        {global.GP_ACTION, 32773},
        {global.GP_SHOOT_DOWN, 32769},
        {global.NO_ANUNCIOS, 1},
        {global.STEAM, 0},
        {global.NETWORK_HOST, -1},
        {global.NETID, -1},
        {global.Mapa_Tipo, 1},
        {global.characterSelected, -1},
        {global.Jugador_Item_Usable, -1},
        {global.Modo_Challenge, -1},
        {global.Endless_Mob_Level, 1},
        {global.DEBUG_MAP, -1},
        {global.Numero_De_Items, 351},
    };
    for (size_t i = 0; i < std::size(numbers); ++i)
        EXPECT_EQ(numbers[i].first, numbers[i].second) << "entry " << i;
    // One -1 and 350 zeros make 351 fields, the same number as Numero_De_Items.
    EXPECT_EQ(global.Items_Desbloqueados, "-1|" + repeat("0|", 350));
    EXPECT_EQ(global.Pets_Desbloqueados, repeat("0|", 95));
    EXPECT_EQ(global.Modo_Juego, "Normal");
    EXPECT_EQ(global.DEBUG_VERSION, "1.4.0");
    EXPECT_EQ(global.GOOGLEID, "-1");
    EXPECT_EQ(global.PLAYER_NAMES.size(), 100u);
    // A name must come through stripping to letters and digits and upper-casing unchanged, so one
    // comparison rules out spaces, punctuation and lower case together.
    for (const std::string& n : global.PLAYER_NAMES) {
        EXPECT_LE(n.size(), 10u);
        EXPECT_EQ(eng::string_upper(eng::string_lettersdigits(n)), n);
    }
    EXPECT_FALSE(global.Dungeon_Map.has_value());
    EXPECT_EQ(global.CharacterUnlocked[0][0], 1);
    for (int m = 1; m < 6; ++m) EXPECT_EQ(global.CharacterUnlocked[0][size_t(m)], -1);
    for (const auto& c : global.CharacterUnlocked) EXPECT_EQ(c[5], -1);
    for (double c : global.ChallengeUnlocked) EXPECT_EQ(c, -1);
    // The seed is random, so only its range and its being a whole number can be checked.
    EXPECT_TRUE(global.UNIQUE_MAP_SEED >= 0 && global.UNIQUE_MAP_SEED <= 999999999);
    EXPECT_EQ(global.UNIQUE_MAP_SEED, std::trunc(global.UNIQUE_MAP_SEED));
    EXPECT_EQ(game::item_pool_ids(global.ITEMS_ARCADE).size(), 328u);
    EXPECT_EQ(global.BOSS_ALL.size(), 39u);

    auto* steam = eng::instance_find<game::control_Steam>(0);
    ASSERT_NE(steam, nullptr);
    EXPECT_TRUE(steam->persistent);
}

TEST_F(CoreWorld, LanguageFollowsTheSystem) {
    const std::pair<const char*, double> cases[] = {
        {"es_ES.UTF-8", 0}, {"en_US.UTF-8", 1}, {"fr_FR", 1}, {"C", 1}};
    // LC_ALL overrides the other locale variables, so each pass controls what game_init sees
    // whatever the machine's own language is. Spanish gives 0 and everything else tried here gives
    // 1.
    for (auto [locale, want] : cases) {
        setenv("LC_ALL", locale, 1);
        game::game_init();
        EXPECT_EQ(global.Language, want) << locale;
    }
    // The environment belongs to the process; without this the last locale would still be set for
    // the tests that follow.
    unsetenv("LC_ALL");
}

TEST_F(CoreWorld, DamagedSaveBootsToRepairedValues) {
    struct Case {
        const char* section;
        const char* key;
        const char* text;
        // A pointer to the member lets a single loop compare a different global for each row.
        double game::Globals::*field;
        double want;
    };
    // Not every row is damaged. Legal values such as BTM 0 or gp_padd -1 must be kept, while the
    // rest fall back to a default. Some rows sit right at a limit: button 32784 is kept but 32785
    // becomes 32778, and pet 95 is refused because 95 pets are numbered 0 to 94.
    const Case cases[] = {
        {"S", "QA", "7", &game::Globals::Quality, 2},
        {"S", "C", "abc", &game::Globals::Camara_Modo, 1},
        {"S", "M", "0", &game::Globals::Control_Modo, 0},
        {"S", "S", "-1", &game::Globals::Control_Sonido, 0},
        {"S", "AS", "0.5", &game::Globals::Control_Autosave, 1},
        {"S", "A", "999", &game::Globals::Armario_Item, -1},
        {"S", "MG", "-40", &game::Globals::Monedas_General, 0},
        {"S", "KJ", "0", &game::Globals::Ads_Active, 1},
        {"S", "PPT", "95", &game::Globals::Jugador_Pet, -1},
        {"S", "PBLE", "nan", &game::Globals::PetVisible, 1},
        {"S", "BTM", "0", &game::Globals::BombTapMode, 0},
        {"S", "FLS", "3", &game::Globals::FULLSCREEN, 0},
        {"FLGM", "0", "1", &game::Globals::GAME_COMPLETED, 1},
        {"MCTRL", "gp_padu", "5", &game::Globals::GP_UP, 32781},
        {"MCTRL", "gp_padd", "-1", &game::Globals::GP_DOWN, -1},
        {"MCTRL", "gp_face1", "32784", &game::Globals::GP_SHOOT_DOWN, 32784},
        {"MCTRL", "gp_start", "32785", &game::Globals::GP_PAUSE, 32778},
    };
    std::string file;
    // The rows are gathered by section so that each header is written once with its own keys below
    // it. The two unlock strings belong to S and are deliberately too short.
    for (const char* section : {"S", "FLGM", "MCTRL"}) {
        file += std::string("[") + section + "]\n";
        for (const Case& c : cases)
            if (std::string(c.section) == section) file += std::string(c.key) + " = " + c.text + "\n";
        if (std::string(section) == "S") file += "I = 1|0|1|\nIPS = " + repeat("1|", 80) + "\n";
    }
    write_save(file);
    boot();
    for (const Case& c : cases) EXPECT_EQ(global.*c.field, c.want) << "[" << c.section << "] " << c.key;
    // The saved fields stay in front and zeros fill the rest: 3 + 348 gives 351 items, and 80 + 15
    // gives 95 pets.
    EXPECT_EQ(global.Items_Desbloqueados, "1|0|1|" + repeat("0|", 348));
    EXPECT_EQ(global.Pets_Desbloqueados, repeat("1|", 80) + repeat("0|", 15));
    // Start-up repairs the working copies only.
    EXPECT_EQ(stored_text("S", "QA"), "7");
    EXPECT_EQ(stored_text("S", "I"), "1|0|1|");
}

TEST(UnlockStrings, Rebuild) {
    struct Case {
        const char* saved;
        int n;
        game::UnlockKind kind;
        const char* want;
    };
    // The result has exactly n fields, each closed by a bar. Which values survive depends on the
    // kind: Items keeps -1 but turns 2 into 0, while Pets keeps 2, 3 and 5 and turns 9 into 0. In
    // "x|1||9|2|" the x, the empty field and the 9 each become 0 in place, so the 2 stays in the
    // fifth field.
    const Case cases[] = {
        {"-1", 4, game::UnlockKind::Items, "-1|0|0|0|"},
        {"0", 3, game::UnlockKind::Pets, "0|0|0|"},
        {"", 2, game::UnlockKind::Pets, "0|0|"},
        {"1|0|1|1|1|", 3, game::UnlockKind::Items, "1|0|1|"},    // long: cut
        {"3|5", 4, game::UnlockKind::Pets, "3|5|0|0|"},          // a rest after the last bar counts
        {"x|1||9|2|", 5, game::UnlockKind::Pets, "0|1|0|0|2|"},  // garbage, empty and out-of-range fields
        {"1|2|-1|", 3, game::UnlockKind::Items, "1|0|-1|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::unlock_string_rebuild(c.saved, c.n, c.kind), c.want) << c.saved;

    std::string long_items = repeat("1|", 400);
    EXPECT_EQ(game::unlock_string_rebuild(long_items, 351, game::UnlockKind::Items), repeat("1|", 351));
}

// The first new_game fills the pools, the lines after it spoil them along with the run's flags,
// and the second must bring everything back. Comparing with the master lists also shows that
// drawing from the run's pools left those untouched.
TEST_F(CoreWorld, NewGameTwiceGivesFullIndependentPools) {
    boot();
    game::new_game();
    global.Modo_Challenge = 7;
    global.Modo_Challenge_Activo = 1;
    global.GameCompleted = 1;
    global.controllerID[3] = 1;
    game::take_item_out_of_run_pools(5);
    // A fixed seed makes the boss draw the same on every run of the test.
    eng::random_set_seed(1);
    game::boss_pool_draw(global.Bosses_Tower, true);
    // Dungeon_Map holds no value after boot; it is the first new_game that gives it one, so it can
    // be dereferenced here.
    global.Dungeon_Map->push_back({});

    game::new_game();
    EXPECT_EQ(global.Items_All, global.ITEMS_ALL);
    EXPECT_EQ(global.Items_Treasure, global.ITEMS_TREASURE);
    EXPECT_EQ(global.Bosses_Tower, game::kBossesTowerStart);
    ASSERT_TRUE(global.Dungeon_Map.has_value());
    EXPECT_TRUE(global.Dungeon_Map->empty());
    EXPECT_EQ(global.Modo_Challenge, -1);
    EXPECT_EQ(global.Modo_Challenge_Activo, 0);
    EXPECT_EQ(global.GameCompleted, 0);
    EXPECT_EQ(global.controllerID[3], 0);
    // The names updater: without a connection it sends nothing and is gone at once (the next new_game asks
    // again); with one, new_game makes one only when none exists.
    EXPECT_EQ(eng::instance_number<game::objPlayerNamesUpdate>(), 0);
    // Accepts requests and never answers, so the updater made by the first new_game is still
    // waiting when the second one looks for it.
    struct Quiet : eng::HttpClient {
        void start(const eng::HttpRequest&) override {}
        void poll(std::vector<eng::HttpAnswer>&) override {}
    } quiet;
    eng::set_http_client(&quiet);
    game::new_game();
    game::new_game();
    EXPECT_EQ(eng::instance_number<game::objPlayerNamesUpdate>(), 1);
    // The client is a local object and the engine was given its address, so it has to be detached
    // before the test returns. The check above is an EXPECT, which lets this line run even when it
    // fails.
    eng::set_http_client(nullptr);

    // Taking an item out changes the run's copy, while the master list keeps its 351 entries.
    game::take_item_out_of_run_pools(7);
    EXPECT_NE(global.Items_All, global.ITEMS_ALL);
    EXPECT_EQ(game::item_pool_ids(global.ITEMS_ALL).size(), 351u);
}

TEST_F(CoreWorld, InitResetsTheRunAndEntersTheRunStartRoom) {
    boot();
    game::new_game();
    double seed = global.UNIQUE_MAP_SEED;
    // Each value differs from the one expected after the reset, so a reset that is skipped shows
    // up: floor 9 must become 1, 50 coins must become 0.
    global.Mapa_Tipo = 9;
    global.Mapa_Basement = 0;
    global.Murkmaw_Dead = 1;
    global.Jugador_Monedas = 50;
    global.Jugador_Item_Usable = 22;
    global.DEBUG_NOMBRE_SALA = "pr_Sala_4";
    global.Pausado = 1;
    global.Modo_Juego = "Arcade";
    game::take_item_out_of_run_pools(5);
    // Taken after item 5 has left the pools and before the room change, so it is the state the run
    // should carry into the first floor.
    std::string pool = global.Items_All;

    eng::room_goto(game::rm::init_Game);
    w->settle();  // init_Game's creation code asks for the next room, which follows at once
    // room_RunStart's floor controller generates the first floor and, in the arcade mode, goes on to the
    // arena.
    EXPECT_EQ(w->room(), game::rm::room_Arcade);
    EXPECT_EQ(global.Mapa_Tipo, 1);
    EXPECT_EQ(global.Mapa_Basement, 1);
    EXPECT_EQ(global.Murkmaw_Dead, 0);
    EXPECT_EQ(global.Jugador_Monedas, 0);
    EXPECT_EQ(global.Jugador_Item_Usable, -1);
    // Reset, then labelled again at the arena's room start: the arena stands on the floor's start cell.
    EXPECT_EQ(global.DEBUG_NOMBRE_SALA, "_Sala Inicial");
    EXPECT_EQ(global.Pausado, 0);
    // The seed and the run set-up are left as they were; the pools lose only the floor's own draws.
    EXPECT_EQ(global.UNIQUE_MAP_SEED, seed);
    EXPECT_EQ(global.Modo_Juego, "Arcade");
    // Generating the floor takes five items. Had init_Game refilled the pools, item 5 would be
    // back and the sizes would no longer differ by five.
    EXPECT_EQ(game::item_pool_ids(global.Items_All).size() + 5, game::item_pool_ids(pool).size());
}

TEST_F(CoreWorld, GameRestartBootsAgainFromTheSaveFile) {
    boot();
    // Memory says 0, the file says 1 and the default is 2, so a result of 1 can have come from the
    // file alone.
    global.Quality = 0;
    global.Mapa_Tipo = 5;
    write_save("[S]\nQA = 1\n");
    w->game_restart();
    w->settle();
    EXPECT_EQ(w->room(), game::rm::room_Logo);
    EXPECT_EQ(global.Quality, 1);
    EXPECT_EQ(global.Mapa_Tipo, 1);
    // control_Steam is persistent, so the second boot must not leave two of them.
    EXPECT_EQ(eng::instance_number<game::control_Steam>(), 1);
}

TEST(SoundState, Gains) {
    struct Case {
        double state, master, effects, music;
    };
    // State 0 plays everything, 1 silences the music and 2 silences the effects, with the master
    // gain at 1 throughout. State 3, checked after the loop, turns the master gain itself to 0.
    for (Case c : {Case{0, 1, 1, 1}, Case{1, 1, 1, 0}, Case{2, 1, 0, 1}}) {
        game::SoundGains g = game::sound_gains(c.state);
        EXPECT_EQ(g.master, c.master);
        EXPECT_EQ(g.effects, c.effects);
        EXPECT_EQ(g.music, c.music);
    }
    EXPECT_EQ(game::sound_gains(3).master, 0);
}

}  // namespace
