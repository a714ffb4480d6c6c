// Plain files in the data folder: atomic replacement, whole-file reads, existence and deletion.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The folder that holds the save file, the snapshot, screenshots and the log (ends with '/').
const std::string& data_dir();
void set_data_dir(const std::string& dir);  // creates it when missing
// A name in the data folder ("save.ini" -> "<data dir>/save.ini"); absolute paths pass through.
std::string data_path(const std::string& name);

// Writes a temporary file of this process's own beside `path`, flushes it to the disk, renames it over
// `path` and flushes the folder: a crash leaves the old file or the new one, never a mix.
bool write_file_atomic(const std::string& path, const void* data, size_t size);
// Whole-file reads. They never throw: a folder, a file that cannot be read or one too large is refused
// (false, with the reason in `why`). A text read keeps at most `limit` bytes; `cut` tells whether more
// followed.
bool read_file(const std::string& path, std::vector<uint8_t>& out, std::string* why = nullptr);
bool read_text_file(const std::string& path, std::string& out, size_t limit = size_t(1) << 30,
                    bool* cut = nullptr, std::string* why = nullptr);
bool file_exists(const std::string& path);  // looks at the disk
bool file_delete(const std::string& path);
bool file_copy(const std::string& from, const std::string& to);  // a whole copy, written atomically

}  // namespace eng
