// The INI store, as the game's scripts use it: open a file, read and write reals and texts by section and
// key (names are case-exact), close. Reads come from an in-memory copy of each file, so opening it every
// frame costs a stat() and nothing more; the copy is reloaded when the file on disk is replaced or removed.
// A close that changed something writes the whole file atomically (temporary file, then rename); a close
// that changed nothing leaves the disk alone.
//
// Damaged files: what is kept of a file is capped at 1 MiB (cut at a line break); zero bytes that end it
// are dropped; a line holding a zero byte costs that line only; a section header without its "]" ends at
// the line's end. A file that did not read cleanly (those cases, lines that are no entry, text that is no
// UTF-8, a key given twice) is copied whole to "<name>.damaged" before the first write over it. A file that
// exists but cannot be read (a folder, no permission) is read as empty and never written over. Each of
// these goes to the log.
#pragma once
#include <functional>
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
// Called when a changed file cannot be written (or is not written over because it could not be read or kept
// aside): once, and again only after a write has succeeded since.
void ini_on_write_failure(std::function<void(const std::string& path)> f);

}  // namespace eng
