/*
 * Converts between packed colours and hue, saturation and value, and blends two colours, working
 * per channel in floating point and rounding only when the result is packed again.
 */
#include "engine/gfx/colour.hpp"

namespace eng {

int make_colour_hsv(double h, double s, double v) {
    // The hue becomes a position from 0 up to but not including 6; the outer fmod brings 255 back
    // to 0, so both ends give red. With full saturation and value, hue 85 lands at 2 and gives
    // pure green.
    h = std::fmod(std::clamp(h, 0.0, 255.0) / 255.0 * 6.0, 6.0);
    s = std::clamp(s, 0.0, 255.0) / 255.0;
    v = std::clamp(v, 0.0, 255.0) / 255.0;
    int sector = int(h);
    double f = h - sector;
    double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (sector) {
        case 0:
            r = v, g = t, b = p;
            break;
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        default:
            r = v, g = p, b = q;
            break;
    }
    return make_colour_rgb(int(std::lround(r * 255)), int(std::lround(g * 255)), int(std::lround(b * 255)));
}

namespace {
void channels(int c, double& r, double& g, double& b) {
    r = colour_get_red(c) / 255.0;
    g = colour_get_green(c) / 255.0;
    b = colour_get_blue(c) / 255.0;
}
}  // namespace

double colour_get_value(int c) {
    double r, g, b;
    channels(c, r, g, b);
    return std::max({r, g, b}) * 255;
}

double colour_get_saturation(int c) {
    double r, g, b;
    channels(c, r, g, b);
    double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    // Black has no largest channel to divide by, so it counts as unsaturated.
    return mx <= 0 ? 0 : (mx - mn) / mx * 255;
}

double colour_get_hue(int c) {
    double r, g, b;
    channels(c, r, g, b);
    double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    // Greys have no hue; answering 0 also avoids dividing by zero.
    if (d <= 0) return 0;
    double h;
    if (mx == r)
        h = std::fmod((g - b) / d, 6.0);
    else if (mx == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    // Reds leaning to blue come out negative: (255, 0, 128) gives about -0.5, which becomes 5.5
    // and a hue near 234.
    if (h < 0) h += 6;
    return h / 6 * 255;
}

int merge_colour(int a, int b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Rounds to the nearest integer: 10 to 20 at t 0.25 is 12.5, stored as 13.
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return make_colour_rgb(mix(colour_get_red(a), colour_get_red(b)),
                           mix(colour_get_green(a), colour_get_green(b)),
                           mix(colour_get_blue(a), colour_get_blue(b)));
}

}  // namespace eng
