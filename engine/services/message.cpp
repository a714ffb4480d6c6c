/*
 * Queues each message as an asynchronous dialog, then passes the same text to the observer if one
 * is set.
 */
#include "engine/services/message.hpp"

#include "engine/services/dialog.hpp"

namespace eng {

namespace {
std::function<void(const std::string&)> g_box;
}

void show_message(const std::string& text) {
    show_message_async(text);
    if (g_box) g_box(text);
}

void set_message_box(std::function<void(const std::string&)> box) {
    g_box = std::move(box);
}

}  // namespace eng
