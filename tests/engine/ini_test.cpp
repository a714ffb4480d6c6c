// The INI store: round trip, defaults, case-exact names, damaged files, writes only on change.
#include "engine/store/ini.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/files.hpp"

namespace {
// Exercises the INI store against real files, with each test using a temporary folder of its own
// as the data folder. A test opens save.ini, reads or writes keys and closes it again, and the
// checks look at what the next open returns or at the bytes left on disk. The store's cache, data
// folder and write counter outlive a single test, so the fixture resets the first two and tests
// compare the counter with an earlier reading. Forgetting the cache between a close and an open
// makes the second open prove what the file holds; leaving that out tests the cache itself.
class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log_set_quiet(true);
        // The test's name in the path keeps tests apart, and the removal below clears what an
        // aborted run of the same test may have left.
        dir = std::filesystem::temp_directory_path() /
              ("tower_ini_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        eng::set_data_dir(dir.string());
        eng::ini_forget_cache();
    }
    void TearDown() override {
        eng::ini_forget_cache();
        std::filesystem::remove_all(dir);
    }
    // Replaces save.ini behind the store's back. Binary mode keeps line ends and NULs as given. It
    // neither creates the folder nor checks the stream, so dir must already exist.
    void write_raw(const std::string& text) {
        std::ofstream f(dir / "save.ini", std::ios::binary);
        f << text;
    }
    std::filesystem::path dir;
};
}  // namespace

TEST_F(IniTest, RoundTripDefaultsAndCaseExactNames) {
    EXPECT_FALSE(eng::file_exists(eng::data_path("save.ini")));
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "MG", 7), 7);
    eng::ini_write_real("S", "MG", 120);
    // Differs from the key above only in case, so a store that folded case would lose the 120. The
    // value 0.1 has no exact binary form, yet the read below must return the very same double.
    eng::ini_write_real("S", "mg", 0.1);
    eng::ini_write_string("S", "Nick", "ANA");
    eng::ini_write_string("S", "I", "-1|0|1|");
    eng::ini_close();
    ASSERT_TRUE(eng::file_exists(eng::data_path("save.ini")));
    eng::ini_forget_cache();  // read back from disk
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "MG", 0), 120);
    EXPECT_EQ(eng::ini_read_real("S", "mg", 0), 0.1);
    EXPECT_EQ(eng::ini_read_string("S", "Nick", ""), "ANA");
    EXPECT_EQ(eng::ini_read_string("S", "I", ""), "-1|0|1|");
    EXPECT_EQ(eng::ini_read_string("s", "Nick", "none"), "none");
    EXPECT_TRUE(eng::ini_key_exists("S", "MG"));
    EXPECT_TRUE(eng::ini_section_exists("S"));
    eng::ini_key_delete("S", "mg");
    EXPECT_FALSE(eng::ini_key_exists("S", "mg"));
    // a text that is no number reads as the default
    eng::ini_write_string("S", "Q", "abc");
    EXPECT_EQ(eng::ini_read_real("S", "Q", 2), 2);
    eng::ini_close();
}

TEST_F(IniTest, OnlyAChangedCloseWritesTheFile) {
    eng::ini_open("save.ini");
    eng::ini_write_real("S", "K", 1);
    eng::ini_close();
    // Taken after the first save, so the loop has to add nothing and the change from 1 to 2
    // exactly one.
    int writes = eng::ini_write_count();
    for (int i = 0; i < 100; ++i) {  // every frame, the same value
        eng::ini_open("save.ini");
        eng::ini_write_real("S", "K", 1);
        EXPECT_EQ(eng::ini_read_real("S", "K", 0), 1);
        eng::ini_close();
    }
    EXPECT_EQ(eng::ini_write_count(), writes);
    eng::ini_open("save.ini");
    eng::ini_write_real("S", "K", 2);
    eng::ini_close();
    EXPECT_EQ(eng::ini_write_count(), writes + 1);
}

TEST_F(IniTest, AFileReplacedOnDiskIsReadAgain) {
    eng::ini_open("save.ini");
    eng::ini_write_real("S", "K", 1);
    eng::ini_close();
    // The cache is deliberately not forgotten in this test: ini_open itself has to notice that the
    // file has gone, and later that a new one is there. K reads 1 no more, then the default -5,
    // then 9.
    std::filesystem::remove(dir / "save.ini");
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "K", -5), -5);
    eng::ini_close();
    write_raw("[S]\nK=9\n");
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "K", -5), 9);
    eng::ini_close();
}

namespace {
// The explicit length carries embedded NULs into the string; construction from a plain literal
// would stop at the first one. The count must match the literal: 12 bytes of text and four zeros
// make 16.
std::string bytes(const char* p, size_t n) {
    return std::string(p, n);
}
std::string read_back(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
std::string utf16le(const std::string& ascii) {
    std::string out = "\xff\xfe";
    // The braces build a string of two characters, the letter and a zero byte, so '[' becomes 5B
    // 00. Parentheses would instead mean a repeat count. This widening is right for ASCII only.
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}
// A linear congruential generator that wraps at 32 bits, so a seed gives the same bytes in every
// run and a failure can be repeated. The top byte is used because the low bits of such a generator
// repeat quickly.
std::string garbage(size_t n, uint32_t seed) {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        out += char(seed >> 24);
    }
    return out;
}
}  // namespace

// What each damaged file keeps, what a rewrite keeps of it, and whether the file as it was is kept aside.
TEST_F(IniTest, DamagedFilesKeepWhatTheyCanAndAreKeptAsideBeforeARewrite) {
    struct Key {
        const char *section, *key, *value;  // value null: the key is not there
    };
    struct Case {
        const char* what;
        std::string text;
        std::vector<Key> keys;
        // Expected where the text holds something other than whole headers and entries, or gives a
        // key twice. Two [S] blocks can be merged without loss, so they need no copy, but K=1
        // followed by K=4 drops a value and does.
        bool kept_aside;
    } cases[] = {
        {"truncated mid-line", "[S]\nK=3\nJ=4", {{"S", "K", "3"}, {"S", "J", "4"}}, false},
        {"truncated in a header", "[S]\nK=3\n[T", {{"S", "K", "3"}}, true},
        {"zeros at the end", bytes("[S]\nK=5\nJ=6\n\0\0\0\0", 16), {{"S", "K", "5"}, {"S", "J", "6"}}, true},
        {"zeros then garbage", bytes("[S]\nK=5\n\0\0\0\0garbage", 19), {{"S", "K", "5"}}, true},
        {"a NUL inside costs its line",
         bytes("[S]\nK=1\nJ=2\0x\nL=3\n[T]\nM=4\n", 26),
         {{"S", "K", "1"}, {"S", "J", nullptr}, {"S", "L", "3"}, {"T", "M", "4"}},
         true},
        {"a NUL inside a header line", bytes("[S\0]\nK=1\n[T]\nM=4\n", 17), {{"T", "M", "4"}}, true},
        {"binary junk before the first section", "\xff\xfe\x01\n[S]\nK=6\n", {{"S", "K", "6"}}, true},
        {"an unclosed header", "[S\nK=1\n", {{"S", "K", "1"}}, true},
        {"an unclosed header before a key",
         "[SC3\n2 = 1\n[SC4]\n2 = 0\n",
         {{"SC3", "2", "1"}, {"SC4", "2", "0"}},
         true},
        {"random bytes", garbage(600, 7), {{"S", "K", nullptr}}, true},
        {"UTF-16", utf16le("[S]\r\nK=7\r\n"), {{"S", "K", nullptr}}, true},
        {"empty", "", {{"S", "K", nullptr}}, false},
        {"a UTF-8 mark and CR LF", "\xef\xbb\xbf[S]\r\nK=8\r\n", {{"S", "K", "8"}}, false},
        {"huge values",
         "[S]\nK=1e300\nJ=-1.7976931348623157e308\nL=99999999999999999999999\nN=nan\n",
         {{"S", "K", "1e300"}, {"S", "L", "99999999999999999999999"}, {"S", "N", "nan"}},
         false},
        {"duplicate sections",
         "[S]\nK=1\n[T]\nM=2\n[S]\nJ=3\n",
         {{"S", "K", "1"}, {"S", "J", "3"}, {"T", "M", "2"}},
         false},
        {"a key given twice", "[S]\nK=1\nK=4\n", {{"S", "K", "4"}}, true},
        {"a line that is no entry", "[S]\nK=1\nnonsense\n", {{"S", "K", "1"}}, true},
    };
    const auto aside = dir / "save.ini.damaged";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy left by the previous case would spoil the existence check below.
        std::filesystem::remove(aside);
        write_raw(c.text);
        eng::ini_forget_cache();
        // Run twice, on the damaged text and again on the rewritten file, so both must yield the
        // same keys. A null value expects the default to come back.
        auto check = [&] {
            for (const Key& k : c.keys)
                EXPECT_EQ(eng::ini_read_string(k.section, k.key, "<none>"), k.value ? k.value : "<none>")
                    << k.section << " " << k.key;
        };
        eng::ini_open("save.ini");
        check();
        // No case uses section G, so this is a real change that forces the close to rewrite the
        // file without touching the keys under test.
        eng::ini_write_real("G", "written", 1);
        eng::ini_close();
        ASSERT_EQ(std::filesystem::exists(aside), c.kept_aside);
        if (c.kept_aside) {
            EXPECT_EQ(read_back(aside), c.text);  // the file exactly as it was
        }
        // the rewrite kept every key that was read, and holds neither a NUL nor a header split over lines
        const std::string rewritten = read_back(dir / "save.ini");
        EXPECT_EQ(rewritten.find('\0'), std::string::npos);
        // For each '[' the next ']' must come before the next line end. A missing ']' gives npos,
        // the largest size_t, so the comparison fails as it should.
        for (size_t at = rewritten.find('['); at != std::string::npos; at = rewritten.find('[', at + 1))
            EXPECT_LT(rewritten.find(']', at), rewritten.find('\n', at)) << rewritten;
        eng::ini_forget_cache();
        eng::ini_open("save.ini");
        check();
        EXPECT_EQ(eng::ini_read_real("G", "written", 0), 1);
        // the rewritten file is clean: a second write leaves the copy as it is
        eng::ini_write_real("G", "written", 2);
        eng::ini_close();
        if (c.kept_aside) {
            EXPECT_EQ(read_back(aside), c.text);
        }
    }
}

TEST_F(IniTest, ASaveThatIsAFolderIsReadAsEmptyAndNeverWrittenOver) {
    int told = 0;
    // The callback holds a reference to the local counter, so it has to be removed before the test
    // returns.
    eng::ini_on_write_failure([&](const std::string&) { ++told; });
    eng::ini_open("other.ini");  // a write that works first: failures are told once after a success
    eng::ini_write_real("S", "K", 1);
    eng::ini_close();
    // The inner folder makes save.ini a directory that is not empty, which a plain remove or a
    // rename over it cannot replace.
    std::filesystem::create_directories(dir / "save.ini" / "inside");
    std::string text;
    std::string why;
    EXPECT_FALSE(eng::read_text_file((dir / "save.ini").string(), text, 1 << 20, nullptr, &why));
    EXPECT_EQ(why, "it is a folder");
    std::vector<uint8_t> raw;
    EXPECT_FALSE(eng::read_file((dir / "save.ini").string(), raw));
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "MG", 7), 7);
    eng::ini_close();
    for (int i = 0; i < 3; ++i) {
        eng::ini_open("save.ini");
        // A new value each round keeps every close a changed one, so three writes fail while the
        // callback is heard once.
        eng::ini_write_real("S", "MG", 100 + i);
        EXPECT_EQ(eng::ini_read_real("S", "MG", 7), 100 + i);  // the game goes on with what it wrote
        eng::ini_close();
    }
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "save.ini" / "inside"));
    eng::ini_on_write_failure(nullptr);
}

TEST_F(IniTest, AHugeFileIsCutAtASaneSize) {
    std::string text = "[S]\nK=1\n[BIG]\n";
    // The shift binds before the comparison, so the loop runs until the text reaches 3 MiB. It
    // stops on size because lines grow with the number: key0=0 takes 7 bytes, key10000=10000 takes
    // 15.
    for (int i = 0; text.size() < 3u << 20; ++i)
        text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    write_raw(text);
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "K", 0), 1);
    EXPECT_EQ(eng::ini_read_real("BIG", "key10", -1), 10);
    eng::ini_write_real("S", "K", 2);
    eng::ini_close();
    EXPECT_EQ(read_back(dir / "save.ini.damaged").size(), text.size());  // the whole file is kept aside
    const auto kept = std::filesystem::file_size(dir / "save.ini");  // about 1 MiB ("key = value" is longer)
    // A cut at one mebibyte keeps roughly 71,000 lines; two added spaces on each come to about 140
    // kB, so the result stays well below the 1.5 MiB limit here.
    EXPECT_LT(kept, text.size() / 2);
    eng::ini_forget_cache();
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "K", 0), 2);
    EXPECT_FALSE(eng::ini_key_exists("BIG", "key200000"));  // beyond the first mebibyte
    eng::ini_close();
    int writes = eng::ini_write_count();
    for (int i = 0; i < 50; ++i) {  // the game's repeated writes of the same values cost no write
        eng::ini_open("save.ini");
        eng::ini_write_real("S", "K", 2);
        eng::ini_close();
    }
    EXPECT_EQ(eng::ini_write_count(), writes);
}

TEST_F(IniTest, WritesUseATemporaryFileOfTheirOwnAndLeaveNoneBehind) {
    for (int i = 0; i < 5; ++i) {
        eng::ini_open("save.ini");
        eng::ini_write_real("S", "K", i);
        eng::ini_close();
    }
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // The exact list rules out a leftover temporary file as well as a .damaged copy. Directory
    // order is unspecified, which does not matter with a single name.
    EXPECT_EQ(names, std::vector<std::string>{"save.ini"});
}

TEST_F(IniTest, RealsRoundTripExactly) {
    const double values[] = {0, -1, 1e15, 0.1, 1.0 / 3.0, 123456789.25, -0.000001};
    eng::ini_open("save.ini");
    // Each number's own text serves as its key, so the values cannot overwrite one another.
    for (double v : values) eng::ini_write_real("S", eng::ini_real_text(v), v);
    eng::ini_close();
    eng::ini_forget_cache();
    eng::ini_open("save.ini");
    // The comparison is exact: 1.0 / 3.0 needs 17 significant digits to come back unchanged. The
    // default 99 is not among the values, so a key that was not found cannot pass.
    for (double v : values) EXPECT_EQ(eng::ini_read_real("S", eng::ini_real_text(v), 99), v);
    eng::ini_close();
}
