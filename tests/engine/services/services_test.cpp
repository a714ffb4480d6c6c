/*
 * Checks that text set with no backend installed is kept apart from text handed to a platform
 * backend.
 */
#include <gtest/gtest.h>

#include "engine/services/clipboard.hpp"

namespace {

TEST(Services, ClipboardKeepsTextWithoutAPlatform) {
    eng::clipboard_set_text("copied");
    EXPECT_EQ(eng::clipboard_get_text(), "copied");
    std::string seen;
    eng::set_clipboard_backend({[&](const std::string& t) { seen = t; }, [&] { return seen; }});
    eng::clipboard_set_text("to the platform");
    EXPECT_EQ(seen, "to the platform");
    eng::set_clipboard_backend({});
    // Still the first text: the second went only to the backend.
    EXPECT_EQ(eng::clipboard_get_text(), "copied");
}

}  // namespace
