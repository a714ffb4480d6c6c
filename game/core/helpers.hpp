// The shared helper scripts every subsystem calls: smoothing and easing, chance rolls, the time-based
// wave, text splitting, grouping and wrapping, instance queries and the movement family's velocity setters.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/core/mathx.hpp"

namespace game {

// a moved toward b by at most `amount`, never past b.
double approach(double a, double b, double amount);
// a moved toward b by 1/div of the gap (callers pass div >= 1).
double tween_to(double a, double b, double div);
// Each consumes one draw of the game's generator, whatever p is: yes when random(100) <= p.
bool chance(double p);
bool percent_chance(double p);
// A value swinging between from and to with a period of `duration` seconds of real time; `offset` shifts
// the phase by that fraction of a period. Runs on the clock, so it keeps moving while paused.
double wave(double from, double to, double duration, double offset);
// The easing curve `name` (letter case ignored) at t clamped to 0..1; an unknown name is linear.
double ease(std::string_view name, double t);
// start + change * ((t / duration - 1)^3 + 1), unclamped.
double EaseOutCubic(double t, double start, double change, double duration);

// Splits text at a one-character separator into `level` from index 0. A last empty field is not stored;
// elements beyond the ones stored keep what they held (the array never shrinks).
void string_explode(std::string_view text, std::string_view separator, std::vector<std::string>& level);
// The text with "." as a thousands separator, counted from the right ("16777215" -> "16.777.215").
std::string string_comma(std::string_view text);

// Width in pixels of one line of text. string_wrap measures in the current drawing font; tests may put a
// measure of their own in its place (an empty one puts the font back).
using TextMeasure = std::function<double(std::string_view line)>;
void set_text_measure(TextMeasure m);
// Width of a text in the current font: the widest of its lines ("\n" separates lines).
double text_width(std::string_view text);
// Spaces turned into line breaks ("\n") so no line is wider than max_width; a word wider than that stays
// whole.
std::string string_wrap(std::string_view text, double max_width);

// 1 when any element equals value (tolerant equality). A two-dimensional array is searched row by row.
bool array_exists(const std::vector<double>& array, double value);
bool array_exists(const std::vector<std::vector<double>>& array, double value);

// Velocity setters of the movement family, run on the calling instance: vx/vy from a polar speed
// (degrees counter-clockwise, y down), each clamped to +-v_max; the engine's own motion speed becomes 0.
template <class T>
void set_speed(T& self, double spd, double dir) {
    self.vx = eng::clamp(eng::lengthdir_x(spd, dir), -self.v_max, self.v_max);
    self.vy = eng::clamp(eng::lengthdir_y(spd, dir), -self.v_max, self.v_max);
    self.speed = 0;
}
template <class T>
void add_speed(T& self, double spd, double dir) {
    self.vx = eng::clamp(self.vx + eng::lengthdir_x(spd, dir), -self.v_max, self.v_max);
    self.vy = eng::clamp(self.vy + eng::lengthdir_y(spd, dir), -self.v_max, self.v_max);
    self.speed = 0;
}

// Instance queries. The list queries answer a new list, or none (never an empty list), in creation order.
eng::Instance* instance_nearest_notme(const eng::Instance& self, double x, double y, eng::ObjIndex type);
std::optional<std::vector<eng::Instance*>> instance_place_list(const eng::Instance& self, double x, double y,
                                                               eng::ObjIndex type);
std::optional<std::vector<eng::Instance*>> collision_line_list(const eng::Instance* self, double x1,
                                                               double y1, double x2, double y2,
                                                               eng::ObjIndex type, bool precise, bool notme);
// Distance along `direction` to the first contact with type within range, to about a pixel; -1 when the
// whole segment touches nothing.
double range_finder(const eng::Instance* self, double x, double y, double direction, double range,
                    eng::ObjIndex type, bool precise, bool notme);
// The id of a uniformly chosen instance of type, or -1 when there is none.
double instance_random(eng::ObjIndex type);
// Mouse position in room coordinates strictly inside the rectangle.
bool mouse_over(double x1, double y1, double x2, double y2);

}  // namespace game
