// The system clipboard. The platform layer installs the real one; until it does (and in headless runs)
// the text is kept in memory, so a test can read back what the game put there.
#pragma once
#include <functional>
#include <string>

namespace eng {

void clipboard_set_text(const std::string& text);
std::string clipboard_get_text();
bool clipboard_has_text();

struct ClipboardBackend {
    std::function<void(const std::string&)> set;
    std::function<std::string()> get;
};
// Installs the platform's clipboard; an empty backend puts the in-memory one back.
void set_clipboard_backend(ClipboardBackend b);

}  // namespace eng
