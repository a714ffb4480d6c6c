// How large a window may be: the decision behind `--window-scale`, apart from SDL (sdl_window.cpp asks SDL
// for the display's usable area and acts on the answer).
#pragma once

namespace platform {

struct WindowFit {
    int scale = 1;         // the whole multiple of the canvas the window opens at
    bool clamped = false;  // smaller than asked: the asked size does not fit the display
};

// The largest whole scale, at most `asked` (and at least 1), at which a canvas of cw x ch fits an area of
// area_w x area_h. An unknown area (a side of 0 or less) keeps the scale asked for.
WindowFit fit_window_scale(int asked, int cw, int ch, int area_w, int area_h);

}  // namespace platform
