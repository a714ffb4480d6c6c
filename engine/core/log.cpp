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
}  // namespace

void log_line(std::string_view line) {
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
