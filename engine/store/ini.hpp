// The INI store, as the game's scripts use it: open a file, read and write reals and texts by section and
// key (names are case-exact), close. Reads come from an in-memory copy of each file, so opening it every
// frame costs a stat() and nothing more; the copy is reloaded when the file on disk is replaced or removed.
// A close that changed something writes the whole file atomically (temporary file, then rename); a close
// that changed nothing leaves the disk alone. A damaged or truncated file is read as far as it parses,
// with a message in the log.
#pragma once
#include <string>

namespace eng {

// `name` is relative to the data folder unless absolute. Opening while another file is open closes it.
void ini_open(const std::string& name);
void ini_close();
bool ini_is_open();

double ini_read_real(const std::string& section, const std::string& key, double def);
std::string ini_read_string(const std::string& section, const std::string& key, const std::string& def);
void ini_write_real(const std::string& section, const std::string& key, double value);
void ini_write_string(const std::string& section, const std::string& key, const std::string& value);
bool ini_key_exists(const std::string& section, const std::string& key);
bool ini_section_exists(const std::string& section);
void ini_key_delete(const std::string& section, const std::string& key);
void ini_section_delete(const std::string& section);

// The text form of a real as the store writes it (round-trips exactly).
std::string ini_real_text(double v);

// Drops every cached copy (tests that rewrite files behind the store's back use it).
void ini_forget_cache();
// How many times a file was written by ini_close (for tests of the "only when changed" rule).
int ini_write_count();

}  // namespace eng
