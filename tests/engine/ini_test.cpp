// The INI store: round trip, defaults, case-exact names, damaged files, writes only on change.
#include "engine/store/ini.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/store/files.hpp"

namespace {
class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log_set_quiet(true);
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
    std::filesystem::remove(dir / "save.ini");
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "K", -5), -5);
    eng::ini_close();
    write_raw("[S]\nK=9\n");
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "K", -5), 9);
    eng::ini_close();
}

TEST_F(IniTest, DamagedFilesAreReadAsFarAsTheyParse) {
    struct Case {
        const char* text;
        double k;
    } cases[] = {
        {"[S]\nK=3\nJ=4", 3},              // truncated mid-line
        {"[S]\nK=5\n\0\0\0\0garbage", 5},  // zeros after a crash
        {"\xff\xfe\x01\n[S]\nK=6\n", 6},   // binary junk before the first section
        {"[S\nK=1\n", -1},                 // a broken section header
        {"", -1},
    };
    for (auto& c : cases) {
        std::string t(c.text, c.text + std::char_traits<char>::length(c.text));
        if (std::string(c.text) == "[S]\nK=5\n") t = std::string("[S]\nK=5\n\0\0\0\0garbage", 20);
        write_raw(t);
        eng::ini_forget_cache();
        eng::ini_open("save.ini");
        EXPECT_EQ(eng::ini_read_real("S", "K", -1), c.k) << c.text;
        eng::ini_close();
    }
}

TEST_F(IniTest, RealsRoundTripExactly) {
    const double values[] = {0, -1, 1e15, 0.1, 1.0 / 3.0, 123456789.25, -0.000001};
    eng::ini_open("save.ini");
    for (double v : values) eng::ini_write_real("S", eng::ini_real_text(v), v);
    eng::ini_close();
    eng::ini_forget_cache();
    eng::ini_open("save.ini");
    for (double v : values) EXPECT_EQ(eng::ini_read_real("S", eng::ini_real_text(v), 99), v);
    eng::ini_close();
}
