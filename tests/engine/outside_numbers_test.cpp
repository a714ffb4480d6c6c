// Numbers from outside the program (an input script, a flag, a saved text) that no int or integer can hold
// are refused or ignored with a line in the log, never converted as they are; and what such texts carry
// reaches the log escaped, one line per message.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/random/random.hpp"

namespace {

TEST(OutsideNumbers, ScriptFrameNumbersBeyondRangeAreRefused) {
    eng::log_set_quiet(true);
    for (const char* text : {"1e300 key_tap 32\n", "1e19 key_tap 32\n", "-1 key_tap 32\n"}) {
        eng::InputScript s;
        std::string why;
        EXPECT_FALSE(s.load_text(text, &why)) << text;
        EXPECT_NE(why.find("line 1"), std::string::npos) << why;
    }
    eng::InputScript s;
    EXPECT_TRUE(s.load_text("999999999999 key_tap 32\n"));
}

TEST(OutsideNumbers, ScriptFieldsBeyondRangeAreIgnoredWithALogLine) {
    eng::log_set_quiet(true);
    const std::string lines[] = {
        "0 key_down 1e300",   "0 key_tap -1e300",         "0 key_up 3e9",
        "0 wheel 1e300",      "0 pointer 1e300 tap",      "0 pad 1e300 connect",
        "0 pad 0 down 1e300", "0 pad 0 down -2147483648", "0 pad 0 axis 1e300 1",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        eng::InputScript s;
        ASSERT_TRUE(s.load_text("0 pad 0 connect\n" + line + "\n"));
        eng::RawInput raw;
        const int before = eng::log_count();
        s.apply(0, raw);
        EXPECT_GT(eng::log_count(), before);
        EXPECT_NE(eng::log_last().find("out of range"), std::string::npos) << eng::log_last();
        EXPECT_EQ(raw.wheel, 0);
        EXPECT_TRUE(raw.key_events.empty());
        for (bool b : raw.pad[0].down) EXPECT_FALSE(b);
    }
    // pointer coordinates are held to a million pixels around the interface
    eng::InputScript s;
    ASSERT_TRUE(s.load_text("0 pointer 0 tap 1e300 -1e300\n"));
    eng::RawInput raw;
    s.apply(0, raw);
    EXPECT_EQ(raw.pointer[0].gui_x, 1e6);
    EXPECT_EQ(raw.pointer[0].gui_y, -1e6);
    EXPECT_TRUE(raw.pointer[0].down[0]);
}

TEST(OutsideNumbers, WholeNumberTextsAndFreshNumbersOfAnySize) {
    EXPECT_EQ(eng::string_int(-42.9), "-42");
    EXPECT_EQ(eng::string_int(1e20), "100000000000000000000");
    EXPECT_EQ(eng::string_int(-1e300).size(), 302u);
    EXPECT_EQ(eng::string_int(NAN), "0");
    eng::clock_use_virtual(true);
    for (double seed : {1e300, -1e300, 9.3e18}) {
        eng::set_launch_seed(seed);
        EXPECT_EQ(eng::random_fresh(0.5), 0);  // [0, 0.5) holds only 0
        EXPECT_LT(eng::random_fresh(1e300), 1.9e19);
        EXPECT_EQ(eng::random_fresh(NAN), 0);
    }
    eng::set_launch_seed(0);
    eng::clock_use_virtual(false);
}

TEST(OutsideNumbers, ControlCharactersReachTheLogEscaped) {
    eng::log_set_quiet(true);
    eng::log("save file: [S] N = \"{}\"", std::string("AB\nC\x1b[2J\r\x7f") + '\0' + "D\tE");
    EXPECT_EQ(eng::log_last(), "save file: [S] N = \"AB\\nC\\x1b[2J\\x0d\\x7f\\x00D\tE\"");
}

}  // namespace
