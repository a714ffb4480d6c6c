/*
 * Drives the save functions of the game against real files in the test's own folder, then compares
 * three things: what the file holds, what the globals hold and how many writes were made. Most
 * tests put text in the save or boot the game, call one reader or writer and look the key up again
 * by section and name. The later tests run world frames as well, because a restore that was asked
 * for and the notices to the player show their effect only as frames pass.
 */
#include "core/save_file.hpp"

#include <map>

#include "core/fx_FloatingText.hpp"
#include "core_fixture.hpp"
#include "engine/input/input.hpp"
#include "engine/random/random.hpp"
#include "frontend/run_restore.hpp"

namespace {

using coretest::CoreWorld;

std::string read_file_text(const std::string& path) {
    std::string t;
    eng::read_text_file(path, t);
    return t;
}
using game::global;

TEST_F(CoreWorld, PetKillCounters) {
    boot();
    // A kind with a pet: kills 1 to 10 count, the eleventh unlocks the pet and stores 11, then it goes on.
    for (int kill = 1; kill <= 12; ++kill) {
        bool added = false;
        game::pet_kill_counter(23, added);
        // The counter goes to the file on each kill, so it is read back after every call and not
        // once at the end.
        EXPECT_EQ(stored("S", "PUNC23"), kill) << "kill " << kill;
        EXPECT_EQ(added, kill == 11) << "kill " << kill;
        EXPECT_EQ(game::unlock_string_entry(stored_text("S", "IPS"), 23), kill >= 11 ? 1 : 0)
            << "kill " << kill;
    }
    EXPECT_EQ(game::unlock_string_entry(global.Pets_Desbloqueados, 23), 1);
    EXPECT_EQ(game::unlock_string_entry(stored_text("S", "IPS"), 22), 0);

    // The shared counter of kinds without a pet stops at 10.
    for (int kill = 1; kill <= 13; ++kill) {
        bool added = false;
        game::pet_kill_counter(-1, added);
        EXPECT_FALSE(added);
    }
    EXPECT_EQ(stored("S", "PUNC-1"), 10);

    // An instance that already unlocked its pet does not unlock it again.
    write_save("[S]\nPUNC40 = 10\n");
    // The flag is read as well as set: with 10 stored, the next kill would be the eleventh, but a
    // true flag on entry leaves the counter at 10 and unlocks nothing.
    bool added = true;
    game::pet_kill_counter(40, added);
    EXPECT_EQ(stored("S", "PUNC40"), 10);
    // The unlock of kind 23 above is gone because write_save replaces the whole file, so a missing
    // IPS proves that this call wrote no unlock.
    EXPECT_EQ(stored_text("S", "IPS"), "<missing>");

    // A damaged counter counts from 0.
    write_save("[S]\nPUNC7 = many\n");
    added = false;
    game::pet_kill_counter(7, added);
    EXPECT_EQ(stored("S", "PUNC7"), 1);
}

TEST_F(CoreWorld, CarriedItemDrawNeverReadsPastTheEnd) {
    // The draw starts at a random slot and walks forward to the first usable item, passing over 0
    // and 600. With six equally likely starts, 300 seeds give about 200 times 12, 50 times 40 and
    // 50 times nothing.
    boot();
    // Start slot 0..3 finds 12, slot 4 finds 40, slot 5 (= n) finds nothing.
    const std::vector<double> held = {0, 0, 600, 12, 40};
    std::map<double, int> seen;
    for (int seed = 0; seed < 300; ++seed) {
        eng::random_set_seed(seed);
        game::save_write_carried_item(held);
        seen[stored("S", "UL")]++;
    }
    // The size has to be checked before the lookups below, since indexing a map adds a missing key
    // and would hide a fourth outcome.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[12], seen[40]);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[40], 0);

    for (const std::vector<double>& none : {std::vector<double>{}, std::vector<double>{0, -1, 500, 505}}) {
        game::save_write_carried_item(none);
        EXPECT_EQ(stored("S", "UL"), 0);
    }
}

TEST_F(CoreWorld, DailyRewardWritesTheBankWithThePaidDay) {
    boot();  // today is the 5th
    global.Monedas_General = 30;
    int writes = eng::ini_write_count();
    EXPECT_TRUE(game::daily_reward_claim());
    // The day and the coins go out in a single write, so the file cannot hold one without the
    // other; the reward is 200, taking 30 to 230.
    EXPECT_EQ(eng::ini_write_count(), writes + 1);
    EXPECT_EQ(stored("S", "DLR"), 5);
    EXPECT_EQ(stored("S", "MG"), 230);
    EXPECT_EQ(global.Monedas_General, 230);
    // Paid already today (or on the 5th of another month): nothing more.
    EXPECT_FALSE(game::daily_reward_claim());
    EXPECT_EQ(global.Monedas_General, 230);
    EXPECT_EQ(eng::ini_write_count(), writes + 1);
}

TEST_F(CoreWorld, ReadersCheckTheirDomain) {
    struct Case {
        const char* file;
        // A plain function pointer takes only the readers without arguments; those that need a
        // name or a number are checked after the loop.
        double (*read)();
        double want;
    };
    const Case cases[] = {
        {"[S]\nTRLS = 7\n", game::save_read_trls, 7},
        {"[S]\nTRLS = -3\n", game::save_read_trls, 0},
        {"[S]\nUL = 600\n", game::save_read_carried_item, 1},
        {"[S]\nUL = 0\n", game::save_read_carried_item, 0},
        {"[S]\nUL = 54\n", game::save_read_carried_item, 54},
        {"[S]\nUL = 12abc\n", game::save_read_carried_item, 1},
        {"", game::save_read_carried_item, 1},
        {"[S]\nDLR = 40\n", game::save_read_daily_day, 0},
        {"[S]\nMG = 1e999\n", game::save_read_coin_bank, 0},
        {"[S]\nMG = 1250\n", game::save_read_coin_bank, 1250},
        {"[IS]\nLOGGED = 1\n", game::save_read_logged, 1},
    };
    // A value outside its domain gives the reader's own fallback: 1 for the carried item, where 0
    // is still a valid value, and 0 for the others. Text with a numeric start such as 12abc is
    // refused whole, and 1e999 is refused because it overflows a double.
    for (const Case& c : cases) {
        write_save(c.file);
        EXPECT_EQ(c.read(), c.want) << c.file;
    }
    write_save("[S]\nEDLHard = 0\nEDLInsane = 4\n");
    // A stored 0 and a missing key both read as level 1, the lowest level.
    EXPECT_EQ(game::save_read_endless_level("Hard"), 1);
    EXPECT_EQ(game::save_read_endless_level("Insane"), 4);
    EXPECT_EQ(game::save_read_endless_level("Normal"), 1);
    write_save("[S]\nN = ab c!defghijklm\n[SC3]\n2 = 5\n4 = 1\n[BRU]\nA = 1\n");
    // Unwanted characters are dropped before the cut to ten. Cutting first would leave "ab
    // c!defgh" and so only eight letters.
    EXPECT_EQ(game::save_read_nickname(), "ABCDEFGHIJ");
    // A mark counts only when it is exactly 1, so the stored 5 reads as 0.
    EXPECT_EQ(game::save_read_character_mark(3, 2), 0);
    EXPECT_EQ(game::save_read_character_mark(3, 4), 1);
    EXPECT_EQ(game::save_read_boss_rush("A"), 1);
    EXPECT_EQ(game::save_read_boss_rush("B"), 0);
}

TEST_F(CoreWorld, WritersTouchTheDiskOnlyWhenSomethingChanged) {
    boot();
    // This first write brings the file level with the globals; the count taken after it is the
    // baseline for the 50 idle calls.
    game::save_write_settings();
    int writes = eng::ini_write_count();
    for (int frame = 0; frame < 50; ++frame) game::save_write_settings();
    EXPECT_EQ(eng::ini_write_count(), writes);
    global.Quality = 1;
    game::save_write_settings();
    EXPECT_EQ(eng::ini_write_count(), writes + 1);
    EXPECT_EQ(stored("S", "QA"), 1);
    EXPECT_EQ(stored("S", "C"), 1);
}

TEST_F(CoreWorld, RunEndMarksHeldItemsDiscovered) {
    write_save("[S]\nI = 0|0|-1|0|\n");
    boot();
    game::save_mark_items_discovered({0, 3, -1, 0, 350, 501});
    std::string saved = stored_text("S", "I");
    // The file and the global list must stay the same text, or a later write from the global would
    // undo the marks.
    EXPECT_EQ(saved, global.Items_Desbloqueados);
    EXPECT_EQ(game::unlock_string_entry(saved, 0), 1);  // the placeholder entry 0 counts too
    // An entry of -1 that is not held keeps its value, while entry 350 reads 1 although the file
    // began with four entries.
    EXPECT_EQ(game::unlock_string_entry(saved, 2), -1);
    EXPECT_EQ(game::unlock_string_entry(saved, 3), 1);
    EXPECT_EQ(game::unlock_string_entry(saved, 350), 1);
    EXPECT_EQ(game::unlock_string_entry(saved, 1), 0);
}

TEST_F(CoreWorld, GamepadBindingsRoundTrip) {
    boot();
    global.GP_BOMB = -1;
    global.GP_UP = 32769;
    game::save_write_gamepad_bindings();
    // Overwriting the global first means that the -1 below can come only from the file; -1 is a
    // valid binding and must not be taken for a missing one.
    global.GP_BOMB = 0;
    game::save_read_gamepad_bindings();
    EXPECT_EQ(global.GP_BOMB, -1);
    EXPECT_EQ(global.GP_UP, 32769);
    game::gamepad_bindings_default();
    EXPECT_EQ(global.GP_BOMB, 32774);
    // Restoring the defaults changes the globals alone, so the file keeps the old binding until
    // the next write.
    EXPECT_EQ(stored("MCTRL", "gp_shoulderr"), -1);
}

}  // namespace

namespace {

TEST_F(CoreWorld, ContinueSnapshotRoundTripAndDamagedFileRefused) {
    boot();
    EXPECT_TRUE(game::save_file_exists());
    EXPECT_FALSE(game::continue_snapshot_exists());
    EXPECT_FALSE(game::continue_snapshot_restore());
    game::global.Mapa_Tipo = 8;
    ASSERT_TRUE(game::continue_snapshot_save());
    EXPECT_TRUE(game::continue_snapshot_exists());
    game::global.Mapa_Tipo = 2;
    ASSERT_TRUE(game::continue_snapshot_restore());
    EXPECT_EQ(game::global.Mapa_Tipo, 8);

    std::string path = (dir / "temp2").string();
    std::string junk = "TWRSNAP garbage";
    ASSERT_TRUE(eng::write_file_atomic(path, junk.data(), junk.size()));
    // A value different from both earlier ones, so that a partly applied restore would show.
    game::global.Mapa_Tipo = 3;
    EXPECT_FALSE(game::continue_snapshot_restore("temp2"));
    EXPECT_EQ(game::global.Mapa_Tipo, 3);
    // the refused file is kept aside, and Continue goes away
    EXPECT_FALSE(game::continue_snapshot_exists("temp2"));
    EXPECT_EQ(read_file_text(path + ".damaged"), junk);

    game::continue_snapshot_delete();
    EXPECT_FALSE(game::continue_snapshot_exists());
}

// The player is told once on screen: a floating text of the notice at the end of the frame.
void play(eng::World& world, int frames) {
    for (int f = 0; f < frames; ++f) {
        eng::RawInput raw;
        eng::input().begin_frame(raw);
        world.frame();
    }
}

// Counts the texts that exist at the moment of the call and match exactly, so it must be called
// while the notice is still on screen.
int notices_shown(const std::string& text) {
    int n = 0;
    eng::with<game::fx_FloatingText>([&](game::fx_FloatingText& t) { n += t.text == text; });
    return n;
}

TEST_F(CoreWorld, ASaveThatIsAFolderBootsOnDefaultsAndTellsThePlayerOnce) {
    // A folder with something in it can be neither read as the save nor replaced by a file, so
    // every write fails.
    std::filesystem::create_directories(dir / "save.ini" / "keep");
    boot();
    play(*w, 3);
    EXPECT_EQ(global.Monedas_General, 0);
    for (int i = 1; i <= 3; ++i) {  // the bank changes: a write is asked for each time
        // The amount has to differ each time, since an unchanged value might not lead to a write
        // at all.
        global.Monedas_General = 10 * i;
        game::save_write_coin_bank();
        play(*w, 1);
    }
    EXPECT_EQ(notices_shown(game::kSaveNotWrittenNotice), 1);
    EXPECT_TRUE(game::save_notice_pending().empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save.ini" / "keep"));
}

TEST_F(CoreWorld, ARefusedContinueIsKeptAsideAndThePlayerIsToldOnce) {
    boot();
    play(*w, 3);
    ASSERT_TRUE(game::continue_snapshot_save());
    auto bytes = read_file_text((dir / "temp").string());
    bytes.resize(bytes.size() / 2);  // cut short: its size field no longer matches
    ASSERT_TRUE(eng::write_file_atomic((dir / "temp").string(), bytes.data(), bytes.size()));
    // This only asks for the restore; the frames that follow carry it out and meet the damaged
    // file.
    game::request_run_restore();
    play(*w, 1);
    play(*w, 1);
    EXPECT_FALSE(game::continue_snapshot_exists());
    EXPECT_EQ(read_file_text((dir / "temp.damaged").string()), bytes);
    play(*w, 60);  // the game plays on, through its room changes
    // Exactly one means that the notice outlived the room changes and was not repeated by them.
    EXPECT_EQ(notices_shown(game::kRunRefusedNotice), 1);
}

}  // namespace
