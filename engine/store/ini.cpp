/*
 * Reads and edits one INI file at a time in memory and writes it back on closing if something
 * changed. ini_open takes the parsed document from g_cache, or reads, mends and parses the file
 * when the disk copy differs from the cached one; reads and writes then work on g_open, which
 * points into the cache. ini_close hands a dirty document to write_open_file, which replaces the
 * file atomically and first keeps a copy of one that did not read cleanly. With no file open,
 * reads answer their default and changes are dropped.
 */
#include "engine/store/ini.hpp"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/store/files.hpp"

namespace eng {

namespace {

// What is kept of a file: the game's own keys are a few hundred (some kilobytes).
constexpr size_t kMaxKept = size_t(1) << 20;

// ini is owned here and g_open borrows it, so an entry must stay in place while its file is open.
struct Cached {
    std::unique_ptr<CSimpleIniCaseA> ini;
    bool existed = false;
    struct stat st {};
    bool damaged = false;     // did not read cleanly: kept aside as "<name>.damaged" before the first write
    bool unreadable = false;  // exists but cannot be read (a folder, no permission): never written over
};

std::map<std::string, Cached> g_cache;
std::string g_open_path;
CSimpleIniCaseA* g_open = nullptr;
bool g_dirty = false;
int g_writes = 0;
bool g_failing = false;  // the last write (or the last refused one) failed
std::function<void(const std::string&)> g_on_failure;

// Replacing a file by rename normally gives it a new inode, so even a quick rewrite of equal size
// shows.
bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

std::unique_ptr<CSimpleIniCaseA> empty_ini() {
    return std::make_unique<CSimpleIniCaseA>(/*isUtf8*/ true, /*multiKey*/ false, /*multiLine*/ false);
}

// Checks each lead byte and its continuation bytes. 0xC3 0xA9 passes: 0xC3 >> 5 is 6, so the
// length is 2, and 0xA9 has the continuation form. A lone 0xA9 is refused, as is a sequence cut
// off by the end.
bool valid_utf8(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        const unsigned char c = uint8_t(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > n) return false;
        for (size_t k = 1; k < len; ++k)
            if ((uint8_t(s[i + k]) & 0xc0) != 0x80) return false;
        i += len;
    }
    return true;
}

std::string trim(std::string_view v) {
    size_t a = v.find_first_not_of(" \t\r"), b = v.find_last_not_of(" \t\r");
    return a == std::string_view::npos ? std::string() : std::string(v.substr(a, b - a + 1));
}

// The text as SimpleIni is given it, mended line by line: zero bytes that end the file are dropped; a line
// holding a zero byte is dropped (and only that line); a section header without its "]" is the header up to
// the line's end. `damaged` tells whether anything here (or a line that is no entry, text that is no UTF-8,
// a key given twice) means a rewrite would not give back the same file.
std::string mend(const std::string& path, std::string text, bool cut, bool& damaged) {
    damaged = cut;
    // The limit may fall inside a line, so the text is cut back to the last line break; half an
    // entry could otherwise read as a whole one.
    if (cut) {
        size_t nl = text.rfind('\n');
        text.resize(nl == std::string::npos ? 0 : nl + 1);
        log("save store: {} is larger than {} bytes; only its first {} bytes are kept", path, kMaxKept,
            text.size());
    }
    size_t end = text.find_last_not_of('\0');
    end = end == std::string::npos ? 0 : end + 1;
    if (end != text.size()) {
        log("save store: {} ends in {} zero bytes; reading what comes before", path, text.size() - end);
        text.resize(end);
        damaged = true;
    }
    if (!valid_utf8(text)) {
        log("save store: {} holds bytes that are no UTF-8 text", path);
        damaged = true;
    }
    std::string out;
    out.reserve(text.size() + 16);
    // Section and key joined by the control character 0x1f, so section "ab" with key "c" differs
    // from "a" with "bc".
    std::set<std::string> keys;
    std::string section;
    int dropped = 0, closed = 0, stray = 0, twice = 0, line_no = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        size_t stop = nl == std::string::npos ? text.size() : nl;
        std::string_view line(text.data() + pos, stop - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        ++line_no;
        if (line.find('\0') != std::string_view::npos) {
            if (dropped++ == 0)
                log("save store: {} line {} holds a zero byte; that line is left out", path, line_no);
            continue;
        }
        // A byte order mark on the first line would hide a "[" behind it, so it is skipped for the
        // checks; the copied line keeps it.
        std::string body = trim(line_no == 1 && line.substr(0, 3) == "\xef\xbb\xbf" ? line.substr(3) : line);
        if (!body.empty() && body[0] == '[') {
            if (body.find(']') == std::string::npos) {
                if (closed++ == 0)
                    log("save store: {} line {}: the section header {} has no \"]\"; it ends at the line's "
                        "end",
                        path, line_no, body);
                // "[Save" followed by blanks becomes "[Save]", and section becomes "Save". The
                // blanks are cut from the copy so that they do not end up inside the name.
                body += ']';
                out.append(line.substr(0, line.find_last_not_of(" \t\r") + 1));
                out += "]\n";
                section = body.substr(1, body.find(']') - 1);
                continue;
            }
            section = trim(std::string_view(body).substr(1, body.find(']') - 1));
        } else if (!body.empty() && body[0] != ';' && body[0] != '#') {
            size_t eq = body.find('=');
            if (eq == std::string::npos) {
                ++stray;
            } else if (!keys.insert(section + '\x1f' + trim(std::string_view(body).substr(0, eq))).second) {
                ++twice;
            }
        }
        out.append(line);
        out += '\n';
    }
    if (stray) log("save store: {} holds {} lines that are no entry", path, stray);
    if (twice) log("save store: {} gives {} keys more than once; the last of each is read", path, twice);
    damaged = damaged || dropped || closed || stray || twice;
    return out;
}

std::unique_ptr<CSimpleIniCaseA> parse(const std::string& path, const std::string& text, bool cut,
                                       bool& damaged) {
    auto ini = empty_ini();
    std::string clean = mend(path, text, cut, damaged);
    SI_Error rc = ini->LoadData(clean.data(), clean.size());
    // Marking the file damaged makes the first write keep the original aside before the empty
    // document replaces it.
    if (rc < 0) {
        log("save store: {} could not be parsed (error {}); using defaults", path, int(rc));
        ini = empty_ini();
        damaged = true;
    }
    return ini;
}

CSimpleIniCaseA* load(const std::string& path) {
    struct stat st {};
    bool exists = ::stat(path.c_str(), &st) == 0;
    auto it = g_cache.find(path);
    if (it != g_cache.end()) {
        Cached& c = it->second;
        // A hit also brings back edits whose write failed, as they are still in the cached
        // document; a file changed on disk is read anew instead.
        if (c.existed == exists && (!exists || same_file(c.st, st))) return c.ini.get();
    }
    Cached c;
    c.existed = exists;
    c.st = st;
    std::string text, why;
    bool cut = false;
    if (!exists) {
        c.ini = empty_ini();
    } else if (read_text_file(path, text, kMaxKept, &cut, &why)) {
        c.ini = parse(path, text, cut, c.damaged);
    } else {
        log("save store: {} cannot be read ({}); the game goes on with defaults and leaves the file as it is",
            path, why);
        c.ini = empty_ini();
        c.unreadable = true;
    }
    auto* p = c.ini.get();
    g_cache[path] = std::move(c);
    return p;
}

void write_failed(const std::string& path, const std::string& why) {
    if (g_failing) return;  // said once until a write succeeds again
    g_failing = true;
    log("save store: {} {}", path, why);
    if (g_on_failure) g_on_failure(path);
}

// Needs an open file whose entry is in g_cache, as ini_open leaves it. Each early return leaves
// the file on disk as it was and the edits in memory.
void write_open_file() {
    Cached& c = g_cache[g_open_path];
    if (c.unreadable) {
        write_failed(g_open_path,
                     "could not be read, so it is not written over; changes are kept until the game ends");
        return;
    }
    if (c.damaged) {
        const std::string aside = g_open_path + ".damaged";
        if (!file_copy(g_open_path, aside)) {
            write_failed(g_open_path,
                         "did not read cleanly and cannot be kept aside; it is not written over");
            return;
        }
        log("save store: {} did not read cleanly; the file as it was is kept as {}", g_open_path, aside);
        // Cleared only after the copy succeeded, so later writes do not copy the already rewritten
        // file over the original.
        c.damaged = false;
    }
    std::string out;
    g_open->Save(out);
    if (!write_file_atomic(g_open_path, out.data(), out.size())) {
        write_failed(g_open_path, "cannot be written");
        return;
    }
    ++g_writes;
    g_failing = false;
    // Without the fresh stat the next ini_open would take this write for an outside change and
    // parse the file again.
    c.existed = ::stat(g_open_path.c_str(), &c.st) == 0;
}

}  // namespace

// Whole numbers below 1e15 in size go through string_int; other finite values get the shortest
// text that reads back as the same double, such as 0.1 or 1e+15. Infinities and NaN become 0.
std::string ini_real_text(double v) {
    if (!std::isfinite(v)) return "0";
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return string_int(v);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void ini_open(const std::string& name) {
    // Must come before g_open_path changes, as closing writes to that path.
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
    // Done while g_open is still set, because the writer saves through it. The file counts as
    // closed even if the write fails.
    if (g_dirty) write_open_file();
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
    // A leading quote is wrapped too, because the reader strips one pair: "a" with its quotes is
    // stored as ""a"" and comes back as "a".
    if (!stored.empty() && (stored.front() == ' ' || stored.back() == ' ' || stored.front() == '"'))
        stored = "\"" + stored + "\"";
    const char* cur = g_open->GetValue(section.c_str(), key.c_str(), nullptr);
    // An unchanged value does not set g_dirty, so it causes no write on closing.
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
    // Compared in stored form: an entry holding 1.50 is rewritten as 1.5 even though the number is
    // equal.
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
    // Delete answers false when the key was not there, and then no write is due.
    if (g_open && g_open->Delete(section.c_str(), key.c_str())) g_dirty = true;
}

void ini_section_delete(const std::string& section) {
    if (g_open && g_open->Delete(section.c_str(), nullptr)) g_dirty = true;
}

void ini_forget_cache() {
    // Clearing the cache destroys the documents, so the open file is written and let go first.
    // Edits whose write failed are lost with the cache.
    if (g_open) ini_close();
    g_cache.clear();
}

int ini_write_count() {
    return g_writes;
}

// Replaces the earlier callback; an empty one turns the notice off and leaves only the log line.
void ini_on_write_failure(std::function<void(const std::string& path)> f) {
    g_on_failure = std::move(f);
}

}  // namespace eng
