/*
 * Turns the save file into Base64 text and back. Export ends each line with "{" where the line
 * break was; import splits at that character, checks the pieces and builds the new file in memory,
 * grouped by section. A malformed piece refuses the whole text, while an invalid or repeated key
 * is only left out and counted. The disk is touched last, in a fixed order: close an open ini,
 * copy the old file aside, write the new one, forget the cache.
 */
#include "online/save_transfer.hpp"

#include <vector>

#include "core/save_file.hpp"
#include "engine/core/base64.hpp"
#include "engine/core/log.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"

namespace game {

namespace {

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    // A blank text gives the empty string. Line breaks are not trimmed, so the import can still
    // detect them.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Takes the result by value, so a refusal still carries the decoded text and the dropped count
// gathered so far.
SaveImport refuse(SaveImport r, const std::string& why) {
    r.outcome = SaveImport::Refused;
    r.why = why;
    eng::log("save import refused: {}; the save file is left as it is", why);
    return r;
}

}  // namespace

std::string ini_to_base64() {
    if (eng::ini_is_open()) eng::ini_close();  // a pending write reaches the disk first
    std::string file, why;
    const std::string path = eng::data_path(kSaveFile);
    // A missing file is no error: the empty text is encoded.
    if (eng::file_exists(path) && !eng::read_text_file(path, file, size_t(1) << 20, nullptr, &why))
        eng::log("save export: {} cannot be read ({})", path, why);
    std::string text;
    size_t start = 0;
    while (start < file.size()) {
        size_t end = file.find('\n', start);
        if (end == std::string::npos) end = file.size();
        std::string line = file.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // "[A]\r\nk=1" becomes "[A]{k=1{": the last line gets its "{" even without a line break,
        // and the import needs it to keep that line.
        text += line + "{";
        start = end + 1;
    }
    return eng::base64_encode(text);
}

SaveImport base64_to_ini(const std::string& text) {
    SaveImport r;
    if (text == "no") return r;
    std::optional<std::string> decoded = eng::base64_decode(text);
    if (!decoded) return refuse(r, "the text is no Base64");
    if (!eng::utf8_valid(*decoded)) return refuse(r, "the decoded text is no UTF-8");
    r.decoded = *decoded;
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t k = 0; k < r.decoded.size(); ++k) {
        if (r.decoded[k] != '{') continue;
        pieces.push_back(r.decoded.substr(start, k - start));
        start = k + 1;
    }
    // Whatever follows the last "{" is dropped.
    if (pieces.empty()) {
        r.outcome = SaveImport::NoLines;
        eng::log("save import: the text holds no line; the save file is left as it is");
        return r;
    }
    // The kept entries by section, in the order first seen; a key given again is left out.
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    std::vector<Section> sections;
    std::string section;
    int kept = 0;
    for (const std::string& raw : pieces) {
        const std::string line = trimmed(raw);
        if (line.empty()) continue;  // the store's blank lines between sections
        // A line break inside a piece would smuggle a further, unchecked line into the file. The
        // length 2 is needed because the zero byte would otherwise end the string.
        if (line.find_first_of(std::string("\n\0", 2)) != std::string::npos)
            return refuse(r, "a piece holds a line break or a zero byte");
        if (line.front() == '[') {
            // The shortest header allowed is "[A]"; "[]" has no name and is refused.
            if (line.back() != ']' || line.size() < 3) return refuse(r, "a section header is not closed");
            section = line.substr(1, line.size() - 2);
            continue;
        }
        // The first "=" splits, so "k=a=b" has the value "a=b"; a piece that starts with "=" has
        // no key.
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            return refuse(r, "a piece is no section header and no key = value");
        if (section.empty()) return refuse(r, "a key stands before any section");
        const std::string key = trimmed(line.substr(0, eq));
        const std::string stored = trimmed(line.substr(eq + 1));
        std::string value = stored;
        // The quotes are taken off for the check only; the stored line keeps them. The size test
        // stops a lone quote from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::string why;
        if (!save_entry_valid(section, key, value, &why)) {
            eng::log("save import: {}; left out", why);
            ++r.dropped;
            continue;
        }
        // Looked up anew for each entry, since emplace_back may move the sections. A section that
        // comes twice is merged into one, and one without a kept key is never created.
        Section* into = nullptr;
        for (Section& s : sections)
            if (s.name == section) into = &s;
        if (!into) into = &sections.emplace_back(Section{section, {}});
        bool twice = false;
        for (const auto& e : into->entries) twice = twice || e.first == key;
        if (twice) {
            eng::log("save import: [{}] {} is given twice; the second is left out", section, key);
            ++r.dropped;
            continue;
        }
        into->entries.emplace_back(key, line);
        ++kept;
    }
    std::string out;
    for (const Section& s : sections) {
        if (!out.empty()) out += "\n";
        out += "[" + s.name + "]\n";
        for (const auto& e : s.entries) out += e.second + "\n";
    }
    // Stands before any disk access, so a text without one usable key cannot replace the save with
    // an empty file.
    if (kept == 0) return refuse(r, "the text holds no key of the save file");

    // A pending write goes out now, so the backup includes it and it cannot land on top of the new
    // file later.
    if (eng::ini_is_open()) eng::ini_close();
    const std::string path = eng::data_path(kSaveFile);
    // With no save file yet there is nothing to keep, and the import goes on; a failed copy stops
    // it before the old file is replaced.
    if (eng::file_exists(path) && !eng::file_copy(path, eng::data_path(kSaveBackupFile)))
        return refuse(r, "the save file as it was cannot be kept aside");
    if (!eng::write_file_atomic(path, out.data(), out.size()))
        return refuse(r, "the save file cannot be written");
    // The file changed behind the ini store, so what it remembers of the old one must go.
    eng::ini_forget_cache();
    r.outcome = SaveImport::Written;
    eng::log("save import: the save file was rewritten ({} keys, {} left out); the old one is kept as {}",
             kept, r.dropped, kSaveBackupFile);
    return r;
}

}  // namespace game
