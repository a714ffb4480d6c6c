// Basic engine types: instance ids, object indices, the number conventions.
#pragma once
#include <cmath>
#include <cstdint>

namespace eng {

// Instance ids are never reused within a process. They start above every object index, so that a single
// number can name either an object type (its oldest instance) or one instance, as stored fields expect.
using InstanceId = double;
using ObjIndex = int;

constexpr InstanceId noone = -4;
constexpr InstanceId all = -3;
constexpr double kFirstInstanceId = 100001;

// Numbers are 64-bit reals. Equality is tolerant (|a - b| < 0.00001); ordered comparisons stay exact, so
// ten steps of 0.1 from 0 remain below 1. Every equality test on game reals goes through these two.
constexpr double kEqualityEpsilon = 0.00001;
inline bool eq(double a, double b) {
    return std::fabs(a - b) < kEqualityEpsilon;
}
inline bool neq(double a, double b) {
    return !eq(a, b);
}
// A real used as a truth value: true when >= 0.5, as scripts answer yes and no as 1 and 0.
inline bool truthy(double v) {
    return v >= 0.5;
}

constexpr int kAlarmCount = 12;
constexpr int kUserEventCount = 16;

}  // namespace eng
