/*
 * Gathers small helpers for the game's scripts: stepping and easing of numbers, chance, text
 * layout, list searches and collision queries. ease looks its curve up by name in a table built on
 * first use. string_wrap measures through text_width, which calls the replaceable g_measure, so
 * set_text_measure changes both. Several query wrappers turn "nothing found" into a value scripts
 * can test, an empty optional or -1.
 */
#include "core/helpers.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

// Steps a towards b without passing it: approach(9, 10, 3) gives 10, not 12. It expects an amount
// of zero or more.
double approach(double a, double b, double amount) {
    if (a < b) return std::min(a + amount, b);
    return std::max(a - amount, b);
}

// Covers 1/div of the remaining distance per call: from 0 towards 10 with div 4 it gives 2.5, then
// 4.375. The steps keep shrinking and nothing snaps to b, so don't wait for exact equality. div
// must not be 0.
double tween_to(double a, double b, double div) {
    if (a < b) a += std::fabs(a - b) / div;
    if (a > b) a -= std::fabs(a - b) / div;
    return a;
}

// p is a percentage, not a fraction: pass 25 for one in four.
bool chance(double p) {
    return eng::random(100) <= p;
}
bool percent_chance(double p) {
    return chance(p);
}

// Swings on a sine of the clock around the midpoint: wave(10, 20, 2, 0) moves between 10 and 20
// once every 2 seconds. offset is a share of a cycle, so 0.25 runs a quarter cycle ahead. duration
// must not be 0.
double wave(double from, double to, double duration, double offset) {
    double h = (to - from) / 2;
    double t = eng::current_time_ms() / 1000.0;
    return from + h + h * std::sin(2 * eng::kPi * (t + duration * offset) / duration);
}

namespace {

// Four pieces of the same parabola, each shifted so that x is measured from its own low point. The
// lows rise through 0, 0.75, 0.9375 and 0.984375, and neighbouring pieces meet at 1, so the curve
// has no jumps.
double bounce(double x) {
    if (x < 1 / 2.75) return 7.5625 * x * x;
    if (x < 2 / 2.75) {
        x -= 1.5 / 2.75;
        return 7.5625 * x * x + 0.75;
    }
    if (x < 2.5 / 2.75) {
        x -= 2.25 / 2.75;
        return 7.5625 * x * x + 0.9375;
    }
    x -= 2.625 / 2.75;
    return 7.5625 * x * x + 0.984375;
}

using Curve = double (*)(double);
constexpr double kPi = eng::kPi;
constexpr double kBack = 1.70158;

// Keys must be lower case, because ease folds the name before the lookup. "instant" stays at 0
// here; its jump to 1 comes from the end test in ease.
const std::unordered_map<std::string, Curve>& curves() {
    static const std::unordered_map<std::string, Curve> table = {
        {"linear", [](double t) { return t; }},
        {"instant", [](double) { return 0.0; }},
        {"easeinquad", [](double t) { return t * t; }},
        {"easeoutquad", [](double t) { return -t * (t - 2); }},
        {"easeinoutquad",
         [](double t) {
             // v runs from 0 to 2, so each half of t plays half of the curve: t = 0.25 gives 0.125
             // and t = 0.75 gives 0.875. The cubic, quart and quint versions split the same way.
             double v = 2 * t;
             return v < 1 ? 0.5 * v * v : -0.5 * ((v - 1) * (v - 3) - 1);
         }},
        {"easeincubic", [](double t) { return t * t * t; }},
        {"easeoutcubic", [](double t) { return std::pow(t - 1, 3) + 1; }},
        {"easeinoutcubic",
         [](double t) {
             double v = 2 * t;
             return v < 1 ? 0.5 * v * v * v : 0.5 * (std::pow(v - 2, 3) + 2);
         }},
        {"easeinquart", [](double t) { return std::pow(t, 4); }},
        {"easeoutquart", [](double t) { return -(std::pow(t - 1, 4) - 1); }},
        {"easeinoutquart",
         [](double t) {
             double v = 2 * t;
             return v < 1 ? 0.5 * std::pow(v, 4) : -0.5 * (std::pow(v - 2, 4) - 2);
         }},
        {"easeinquint", [](double t) { return std::pow(t, 5); }},
        {"easeoutquint", [](double t) { return std::pow(t - 1, 5) + 1; }},
        {"easeinoutquint",
         [](double t) {
             double v = 2 * t;
             return v < 1 ? 0.5 * std::pow(v, 5) : 0.5 * (std::pow(v - 2, 5) + 2);
         }},
        {"easeinsine", [](double t) { return 1 - std::cos(t * kPi / 2); }},
        {"easeoutsine", [](double t) { return std::sin(t * kPi / 2); }},
        {"easeinoutsine", [](double t) { return -0.5 * (std::cos(kPi * t) - 1); }},
        {"easeinexpo", [](double t) { return std::pow(2, 10 * (t - 1)); }},
        {"easeoutexpo", [](double t) { return 1 - std::pow(2, -10 * t); }},
        {"easeinoutexpo",
         [](double t) {
             double v = 2 * t;
             return v < 1 ? 0.5 * std::pow(2, 10 * (v - 1)) : 0.5 * (2 - std::pow(2, -10 * (v - 1)));
         }},
        {"easeincirc", [](double t) { return 1 - std::sqrt(1 - t * t); }},
        {"easeoutcirc", [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
        {"easeinoutcirc",
         [](double t) {
             // The max in the second half keeps the root's argument from dropping below zero,
             // which would give NaN.
             double v = 2 * t;
             return v < 1 ? -0.5 * (std::sqrt(1 - v * v) - 1)
                          : 0.5 * (std::sqrt(std::max(0.0, 1 - (v - 2) * (v - 2))) + 1);
         }},
        {"easeinelastic",
         [](double t) {
             double p = 0.3, s = p / 4, w = t - 1;
             return -std::pow(2, 10 * w) * std::sin((w - s) * 2 * kPi / p);
         }},
        {"easeoutelastic",
         [](double t) {
             double p = 0.3, s = p / 4;
             return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
         }},
        {"easeinoutelastic",
         [](double t) {
             // Halfway, u is 0 and k is sin(-pi/2) = -1, so both formulas give 0.5 and the halves
             // join.
             double p = 0.45, s = p / 4, v = 2 * t, u = v - 1;
             double k = std::sin((u - s) * 2 * kPi / p);
             return v < 1 ? -0.5 * std::pow(2, 10 * u) * k : 0.5 * std::pow(2, -10 * u) * k + 1;
         }},
        {"easeinback", [](double t) { return t * t * ((kBack + 1) * t - kBack); }},
        {"easeoutback",
         [](double t) {
             double w = t - 1;
             return w * w * ((kBack + 1) * w + kBack) + 1;
         }},
        {"easeinoutback",
         [](double t) {
             double r = kBack * 1.525, v = 2 * t;
             if (v < 1) return 0.5 * v * v * ((r + 1) * v - r);
             double q = v - 2;
             return 0.5 * (q * q * ((r + 1) * q + r) + 2);
         }},
        {"easeoutbounce", [](double t) { return bounce(t); }},
        {"easeinbounce", [](double t) { return 1 - bounce(1 - t); }},
        {"easeinoutbounce",
         [](double t) { return t < 0.5 ? 0.5 * (1 - bounce(1 - 2 * t)) : 0.5 * bounce(2 * t - 1) + 0.5; }},
    };
    return table;
}

}  // namespace

// The ends are settled before the lookup, so each curve starts at exactly 0 and finishes at
// exactly 1; the easeinexpo formula alone would give 2^-10 at t = 0. An unknown name acts as
// linear.
double ease(std::string_view name, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    auto it = curves().find(key);
    return it == curves().end() ? t : it->second(t);
}

// change is the distance to travel, not the end value: start 10, change 20 at half the duration
// gives 10 + 20 * 0.875 = 27.5. Unlike ease, t is not clamped.
double EaseOutCubic(double t, double start, double change, double duration) {
    return start + change * (std::pow(t / duration - 1, 3) + 1);
}

void string_explode(std::string_view text, std::string_view separator, std::vector<std::string>& level) {
    // The separator's first character alone cuts; the text is read as code points (a malformed byte as
    // U+FFFD) like every text function of the scripts.
    const std::u32string sep = eng::utf8_decode(separator);
    const std::string cut = sep.empty() ? std::string() : eng::utf8_encode(sep[0]);
    std::vector<std::string> fields =
        eng::split(eng::utf8_encode(eng::utf8_decode(text)), cut, eng::TrailingEmpty::Drop);
    // The list grows but never shrinks: two pieces written into a list of five leave elements 2 to
    // 4 as they were, so a caller that reuses a list can't take its size as the number of pieces.
    if (level.size() < fields.size()) level.resize(fields.size());
    std::move(fields.begin(), fields.end(), level.begin());
}

// Builds the result backwards from the last character so that groups of three count from the
// right: "1234567" becomes "1.234.567". The test on i keeps a dot from leading the text when the
// length is a multiple of three.
std::string string_comma(std::string_view text) {
    std::u32string in = eng::utf8_decode(text), out;
    size_t taken = 0;
    for (size_t i = in.size(); i-- > 0;) {
        out.push_back(in[i]);
        if (++taken % 3 == 0 && i != 0) out.push_back(U'.');
    }
    return eng::utf8_encode(std::u32string(out.rbegin(), out.rend()));
}

namespace {
double font_width(std::string_view line) {
    return eng::string_width(std::string(line));
}
TextMeasure g_measure = font_width;
}  // namespace

// An empty m brings the font measure back, so text_width still has something to call.
void set_text_measure(TextMeasure m) {
    g_measure = m ? std::move(m) : TextMeasure(font_width);
}

// Returns the width of the widest line. Empty text, or the part after a final newline, is still
// measured as an empty line.
double text_width(std::string_view text) {
    double widest = 0;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? text.npos : nl - start);
        widest = std::max(widest, g_measure(line));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return widest;
}

// Grows a prefix one code point at a time and, when it gets too wide, turns the latest space into
// a newline. At one unit a character and a limit of 5, "ab cd ef" breaks at its second space. A
// word is never cut, so one without a space before it can stay too wide.
std::string string_wrap(std::string_view text, double max_width) {
    std::u32string cps = eng::utf8_decode(text);
    size_t last_space = 0;  // 1-based; 0 = none seen yet
    for (size_t count = 1; count <= cps.size(); ++count) {
        if (cps[count - 1] == U' ') last_space = count;
        std::u32string head(cps.begin(), cps.begin() + long(count));
        // Swapping one character for another keeps the length, so count and last_space stay valid.
        // Until another space turns up, last_space points at the newline just made, and writing it
        // again changes nothing.
        if (text_width(eng::utf8_encode(head)) > max_width && last_space > 0) cps[last_space - 1] = U'\n';
    }
    return eng::utf8_encode(cps);
}

bool array_exists(const std::vector<double>& array, double value) {
    for (double v : array)
        if (eng::eq(v, value)) return true;
    return false;
}

bool array_exists(const std::vector<std::vector<double>>& array, double value) {
    for (const auto& row : array)
        if (array_exists(row, value)) return true;
    return false;
}

eng::Instance* instance_nearest_notme(const eng::Instance& self, double x, double y, eng::ObjIndex type) {
    return eng::world().nearest(x, y, type, &self);
}

// A list that is returned holds at least one instance; no hit gives an empty optional instead.
std::optional<std::vector<eng::Instance*>> instance_place_list(const eng::Instance& self, double x, double y,
                                                               eng::ObjIndex type) {
    std::vector<eng::Instance*> v = self.instance_place_list(x, y, type);
    if (v.empty()) return std::nullopt;
    return v;
}

std::optional<std::vector<eng::Instance*>> collision_line_list(const eng::Instance* self, double x1,
                                                               double y1, double x2, double y2,
                                                               eng::ObjIndex type, bool precise, bool notme) {
    // self matters only with notme set; otherwise no instance is left out of the search.
    auto v = eng::collision_line_list(x1, y1, x2, y2, type, precise, notme ? self : nullptr, false);
    if (v.empty()) return std::nullopt;
    return v;
}

// Finds the distance to the first obstacle by halving, or -1 when the whole line is clear. With
// range 100 and an obstacle at 30, the end moves through 100, 50, 25, 37.5, 31.25 and on to about
// 30.5. The search stops once the step is below 1 on both axes, so the result is close but not
// exact.
double range_finder(const eng::Instance* self, double x, double y, double direction, double range,
                    eng::ObjIndex type, bool precise, bool notme) {
    const eng::Instance* skip = notme ? self : nullptr;
    double sx = eng::lengthdir_x(range, direction), sy = eng::lengthdir_y(range, direction);
    double ex = x + sx, ey = y + sy;
    if (!eng::collision_line(x, y, ex, ey, type, precise, skip)) return -1;
    while (std::fabs(sx) >= 1 || std::fabs(sy) >= 1) {
        sx /= 2;
        sy /= 2;
        // A clear line means the obstacle lies further out, so the end moves away; a hit pulls it
        // back.
        if (!eng::collision_line(x, y, ex, ey, type, precise, skip)) {
            ex += sx;
            ey += sy;
        } else {
            ex -= sx;
            ey -= sy;
        }
    }
    return eng::point_distance(x, y, ex, ey);
}

double instance_random(eng::ObjIndex type) {
    eng::Instance* i = eng::instance_random(type);
    return i ? i->id : -1;
}

// The edges themselves count as outside, and the corners must come in ascending order: with x1
// above x2 or y1 above y2 the result is false.
bool mouse_over(double x1, double y1, double x2, double y2) {
    double mx = eng::mouse_x(), my = eng::mouse_y();
    return x1 < mx && mx < x2 && y1 < my && my < y2;
}

}  // namespace game
