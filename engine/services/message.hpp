// A message shown to the user in a dialog of the system. The platform layer installs the real dialog;
// without one (headless runs) the message goes to the game log.
#pragma once
#include <functional>
#include <string>

namespace eng {

void show_message(const std::string& text);
void set_message_box(std::function<void(const std::string&)> box);

}  // namespace eng
