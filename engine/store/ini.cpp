#include "engine/store/ini.hpp"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/store/files.hpp"

namespace eng {

namespace {

struct Cached {
    std::unique_ptr<CSimpleIniCaseA> ini;
    bool existed = false;
    struct stat st {};
};

std::map<std::string, Cached> g_cache;
std::string g_open_path;
CSimpleIniCaseA* g_open = nullptr;
bool g_dirty = false;
int g_writes = 0;

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

std::unique_ptr<CSimpleIniCaseA> parse(const std::string& path, const std::string& text) {
    auto ini = std::make_unique<CSimpleIniCaseA>(/*isUtf8*/ true, /*multiKey*/ false, /*multiLine*/ false);
    // Stop at the first NUL byte: a file cut off by a crash often ends in zeros.
    std::string clean = text.substr(0, text.find('\0'));
    if (clean.size() != text.size())
        log("save store: {} holds binary garbage after byte {}; reading what comes before", path,
            clean.size());
    SI_Error rc = ini->LoadData(clean.data(), clean.size());
    if (rc < 0) {
        log("save store: {} could not be parsed (error {}); using defaults", path, int(rc));
        ini = std::make_unique<CSimpleIniCaseA>(true, false, false);
    }
    return ini;
}

CSimpleIniCaseA* load(const std::string& path) {
    struct stat st {};
    bool exists = ::stat(path.c_str(), &st) == 0;
    auto it = g_cache.find(path);
    if (it != g_cache.end()) {
        Cached& c = it->second;
        if (c.existed == exists && (!exists || same_file(c.st, st))) return c.ini.get();
    }
    Cached c;
    c.existed = exists;
    c.st = st;
    std::string text;
    if (exists && read_text_file(path, text))
        c.ini = parse(path, text);
    else
        c.ini = std::make_unique<CSimpleIniCaseA>(true, false, false);
    auto* p = c.ini.get();
    g_cache[path] = std::move(c);
    return p;
}

}  // namespace

std::string ini_real_text(double v) {
    if (!std::isfinite(v)) return "0";
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return string_int(v);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void ini_open(const std::string& name) {
    if (g_open) ini_close();
    g_open_path = data_path(name);
    g_open = load(g_open_path);
    g_dirty = false;
}

bool ini_is_open() {
    return g_open != nullptr;
}

void ini_close() {
    if (!g_open) return;
    if (g_dirty) {
        std::string out;
        g_open->Save(out);
        if (write_file_atomic(g_open_path, out.data(), out.size())) {
            ++g_writes;
            Cached& c = g_cache[g_open_path];
            c.existed = ::stat(g_open_path.c_str(), &c.st) == 0;
        } else {
            log("save store: cannot write {}", g_open_path);
        }
    }
    g_open = nullptr;
    g_dirty = false;
}

double ini_read_real(const std::string& section, const std::string& key, double def) {
    if (!g_open) return def;
    const char* v = g_open->GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return def;
    double d;
    if (!parse_real(v, d)) return def;
    return d;
}

std::string ini_read_string(const std::string& section, const std::string& key, const std::string& def) {
    if (!g_open) return def;
    const char* v = g_open->GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return def;
    std::string s = v;
    // Texts are stored quoted when they carry blanks at their ends; read the quotes away.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

void ini_write_string(const std::string& section, const std::string& key, const std::string& value) {
    if (!g_open) {
        log("save store: write of [{}] {} with no file open", section, key);
        return;
    }
    std::string stored = value;
    // Line breaks would split the entry; blanks at the ends would be trimmed by the reader.
    for (char& c : stored)
        if (c == '\n' || c == '\r') c = ' ';
    if (!stored.empty() && (stored.front() == ' ' || stored.back() == ' ' || stored.front() == '"'))
        stored = "\"" + stored + "\"";
    const char* cur = g_open->GetValue(section.c_str(), key.c_str(), nullptr);
    if (cur && stored == cur) return;
    g_open->SetValue(section.c_str(), key.c_str(), stored.c_str());
    g_dirty = true;
}

void ini_write_real(const std::string& section, const std::string& key, double value) {
    if (!g_open) {
        log("save store: write of [{}] {} with no file open", section, key);
        return;
    }
    std::string t = ini_real_text(value);
    const char* cur = g_open->GetValue(section.c_str(), key.c_str(), nullptr);
    if (cur && t == cur) return;
    g_open->SetValue(section.c_str(), key.c_str(), t.c_str());
    g_dirty = true;
}

bool ini_key_exists(const std::string& section, const std::string& key) {
    return g_open && g_open->GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

bool ini_section_exists(const std::string& section) {
    return g_open && g_open->GetSection(section.c_str()) != nullptr;
}

void ini_key_delete(const std::string& section, const std::string& key) {
    if (g_open && g_open->Delete(section.c_str(), key.c_str())) g_dirty = true;
}

void ini_section_delete(const std::string& section) {
    if (g_open && g_open->Delete(section.c_str(), nullptr)) g_dirty = true;
}

void ini_forget_cache() {
    if (g_open) ini_close();
    g_cache.clear();
}

int ini_write_count() {
    return g_writes;
}

}  // namespace eng
