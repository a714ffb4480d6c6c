// The engine's maths on reals: angles in degrees counter-clockwise with y growing downward.
#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

constexpr double kPi = 3.14159265358979323846;

inline double degtorad(double d) {
    return d * kPi / 180.0;
}
inline double radtodeg(double r) {
    return r * 180.0 / kPi;
}
inline double dcos(double deg) {
    return std::cos(degtorad(deg));
}
inline double dsin(double deg) {
    return std::sin(degtorad(deg));
}

// x = len * cos(dir), y = -len * sin(dir): direction 90 points up the screen.
inline double lengthdir_x(double len, double dir) {
    return len * dcos(dir);
}
inline double lengthdir_y(double len, double dir) {
    return -len * dsin(dir);
}

inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}
// Direction from (x1,y1) to (x2,y2) in [0, 360).
inline double point_direction(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    double d = radtodeg(std::atan2(-(y2 - y1), x2 - x1));
    if (d < 0) d += 360;
    if (d >= 360) d -= 360;
    return d;
}
// The shorter signed angle from `b` to `a`, in (-180, 180].
inline double angle_difference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

inline double sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
inline double frac(double v) {
    return v - std::trunc(v);
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline double clamp(double v, double lo, double hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline double min(double a, double b) {
    return a < b ? a : b;
}
inline double max(double a, double b) {
    return a > b ? a : b;
}
inline double min(double a, double b, double c) {
    return min(min(a, b), c);
}
inline double max(double a, double b, double c) {
    return max(max(a, b), c);
}
inline double sqr(double v) {
    return v * v;
}
inline double wrap_angle(double d) {
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360 : d;
}

}  // namespace eng
