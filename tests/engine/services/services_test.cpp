#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/services/clipboard.hpp"
#include "engine/services/language.hpp"

namespace {

TEST(Services, OsLanguageFromTheLocale) {
    struct Case {
        const char *lc_all, *lang, *want;
    };
    const Case cases[] = {
        {"", "es_ES.UTF-8", "es"}, {"", "en_GB", "en"}, {"fr_FR.UTF-8", "es_ES", "fr"},
        {"", "C", ""},             {"", "POSIX", ""},   {"", "", ""},
    };
    for (const Case& c : cases) {
        setenv("LC_ALL", c.lc_all, 1);
        unsetenv("LC_MESSAGES");
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(eng::os_language(), c.want) << c.lc_all << " / " << c.lang;
    }
    unsetenv("LC_ALL");
}

TEST(Services, ClipboardKeepsTextWithoutAPlatform) {
    eng::clipboard_set_text("copied");
    EXPECT_EQ(eng::clipboard_get_text(), "copied");
    std::string seen;
    eng::set_clipboard_backend({[&](const std::string& t) { seen = t; }, [&] { return seen; }});
    eng::clipboard_set_text("to the platform");
    EXPECT_EQ(seen, "to the platform");
    eng::set_clipboard_backend({});
    EXPECT_EQ(eng::clipboard_get_text(), "copied");
}

}  // namespace
