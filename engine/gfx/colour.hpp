// Colours as the game stores them: 24-bit integers with red in the low byte and blue in the high byte.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

constexpr int make_colour_rgb(int r, int g, int b) {
    return (std::clamp(r, 0, 255)) | (std::clamp(g, 0, 255) << 8) | (std::clamp(b, 0, 255) << 16);
}
constexpr int colour_get_red(int c) {
    return c & 0xFF;
}
constexpr int colour_get_green(int c) {
    return (c >> 8) & 0xFF;
}
constexpr int colour_get_blue(int c) {
    return (c >> 16) & 0xFF;
}

// Hue, saturation and value each on a 0-255 scale (a hue of 255 is a full turn).
int make_colour_hsv(double h, double s, double v);
double colour_get_hue(int c);
double colour_get_saturation(int c);
double colour_get_value(int c);
// Each channel moved from a toward b by t (0..1).
int merge_colour(int a, int b, double t);

constexpr int c_black = 0x000000, c_white = 0xFFFFFF, c_red = 0x0000FF, c_lime = 0x00FF00, c_blue = 0xFF0000,
              c_yellow = 0x00FFFF, c_aqua = 0xFFFF00, c_fuchsia = 0xFF00FF, c_gray = 0x808080,
              c_grey = 0x808080, c_silver = 0xC0C0C0, c_dkgray = 0x404040, c_ltgray = 0xC0C0C0,
              c_maroon = 0x000080, c_green = 0x008000, c_navy = 0x800000, c_olive = 0x008080,
              c_purple = 0x800080, c_teal = 0x808000, c_orange = 0x40A0FF;

}  // namespace eng
