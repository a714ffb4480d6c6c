// The game log: every message goes to stderr and, once a data folder is known, to "game.log" there.
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace eng {

void log_line(std::string_view line);
void log_set_file(const std::string& path);
void log_set_quiet(bool quiet);  // tests silence stderr; the file still receives everything
// The last lines logged, for tests that check a message was written.
const std::string& log_last();
int log_count();

template <class... Args>
void log(fmt::format_string<Args...> f, Args&&... args) {
    log_line(fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace eng
