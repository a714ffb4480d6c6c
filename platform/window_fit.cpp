/*
 * Limits a requested window scale to what a display area can hold, using plain integer arithmetic
 * and no state.
 */
#include "platform/window_fit.hpp"

#include <algorithm>

namespace platform {

WindowFit fit_window_scale(int asked, int cw, int ch, int area_w, int area_h) {
    WindowFit f;
    f.scale = std::max(1, asked);
    if (area_w <= 0 || area_h <= 0 || cw <= 0 || ch <= 0) return f;
    // The tighter side decides: 640x360 in 1920x1000 gives min(3, 2) = 2.
    const int fits = std::max(1, std::min(area_w / cw, area_h / ch));
    if (fits < f.scale) {
        f.scale = fits;
        f.clamped = true;
    }
    return f;
}

}  // namespace platform
