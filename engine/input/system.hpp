// The operating system as the game asks for it. The game branches by system in a few places (keyboard
// and mouse or touch, the desktop controls card); on the desktop it takes its Windows branch, without the
// Steam client.
#pragma once

namespace eng {

constexpr int os_windows = 0, os_macosx = 1, os_linux = 6, os_android = 4, os_ios = 3, os_unknown = -1;
inline int os_type() {
    return os_windows;
}

}  // namespace eng
