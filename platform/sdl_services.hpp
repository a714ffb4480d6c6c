// The system services that SDL gives a windowed run: the clipboard, and the loop that keeps the window
// alive while a modal prompt waits for its answer.
#pragma once

namespace platform {

class Window;

// Installs both for an open window; uninstall before the window closes.
void install_services(Window& window);
void uninstall_services();

}  // namespace platform
