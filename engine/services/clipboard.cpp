/*
 * Routes clipboard text to the installed backend's callbacks, falling back to memory separately
 * for reading and writing, so a backend with just one callback splits the two.
 */
#include "engine/services/clipboard.hpp"

namespace eng {

namespace {
std::string g_text;
ClipboardBackend g_backend;
}  // namespace

void clipboard_set_text(const std::string& text) {
    if (g_backend.set)
        g_backend.set(text);
    else
        g_text = text;
}

std::string clipboard_get_text() {
    return g_backend.get ? g_backend.get() : g_text;
}

bool clipboard_has_text() {
    return !clipboard_get_text().empty();
}

void set_clipboard_backend(ClipboardBackend b) {
    g_backend = std::move(b);
}

}  // namespace eng
