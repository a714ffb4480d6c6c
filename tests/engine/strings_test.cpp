// The one text splitter: empty fields, a trailing separator, an empty text and an empty separator, with the
// last empty field kept and left out.
#include "engine/core/strings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

TEST(Strings, SplitKeepsOrDropsTheLastEmptyField) {
    const struct {
        const char* text;
        const char* sep;
        V keep, drop;
    } cases[] = {
        {"5|12|7|", "|", {"5", "12", "7", ""}, {"5", "12", "7"}},
        {"a,,b", ",", {"a", "", "b"}, {"a", "", "b"}},
        {"|x", "|", {"", "x"}, {"", "x"}},
        {"a||", "|", {"a", "", ""}, {"a", ""}},
        {"|", "|", {"", ""}, {""}},
        {"", "|", {""}, {}},
        {"whole", "", {"whole"}, {"whole"}},
        {"", "", {""}, {}},
        {"a::b::", "::", {"a", "b", ""}, {"a", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::split(c.text, c.sep), c.keep) << '"' << c.text << '"';
        EXPECT_EQ(eng::split(c.text, c.sep, eng::TrailingEmpty::Drop), c.drop) << '"' << c.text << '"';
    }
}

}  // namespace
