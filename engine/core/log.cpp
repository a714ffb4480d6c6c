#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex g_mutex;
std::FILE* g_file = nullptr;
bool g_quiet = false;
std::string g_last;
int g_count = 0;

// Control characters (from a saved text, a file name, a script) would break the line or the terminal:
// each one is written as \xNN, a line break as \n.
std::string escaped(std::string_view line) {
    std::string out;
    out.reserve(line.size() + 8);
    for (unsigned char c : line) {
        if (c == '\n') {
            out += "\\n";
        } else if ((c < 0x20 && c != '\t') || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}
}  // namespace

void log_line(std::string_view raw) {
    std::string safe;
    std::string_view line = raw;
    for (unsigned char c : raw)
        if ((c < 0x20 && c != '\t') || c == 0x7f) {
            safe = escaped(raw);
            line = safe;
            break;
        }
    std::lock_guard lock(g_mutex);
    g_last.assign(line);
    ++g_count;
    if (!g_quiet) std::fprintf(stderr, "[tower] %.*s\n", int(line.size()), line.data());
    if (g_file) {
        std::fprintf(g_file, "%.*s\n", int(line.size()), line.data());
        std::fflush(g_file);
    }
}

void log_set_file(const std::string& path) {
    std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void log_set_quiet(bool quiet) {
    g_quiet = quiet;
}
const std::string& log_last() {
    return g_last;
}
int log_count() {
    return g_count;
}

}  // namespace eng
