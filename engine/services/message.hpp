// A message shown to the user: it goes to the game log and into the engine's asynchronous message box
// (engine/services/dialog.hpp), whose answer nobody needs to wait for. An observer (a test, a platform with
// a dialog of its own) may be told of every message as well.
#pragma once
#include <functional>
#include <string>

namespace eng {

void show_message(const std::string& text);
void set_message_box(std::function<void(const std::string&)> box);

}  // namespace eng
