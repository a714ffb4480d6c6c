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

bool write_file_atomic(const std::string& path, const void* data, size_t size);
bool read_file(const std::string& path, std::vector<uint8_t>& out);
bool read_text_file(const std::string& path, std::string& out);
bool file_exists(const std::string& path);  // looks at the disk
bool file_delete(const std::string& path);

}  // namespace eng
