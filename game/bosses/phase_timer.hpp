// The phase timer the phase-timer bosses and the Skeleton King count by: `timer` rises by 1 a counted frame
// while below `length`; on the counted frame after it reached `length` it returns to 0 and `phase` advances
// by 1, so the very first phase lasts `length` counted frames and every later one `length` + 1. Where the
// phase goes past the wrap's `last` it starts again at `first`; a counter without a wrap rises without bound.
#pragma once
#include <limits>

namespace game {

struct PhaseWrap {
    double last = std::numeric_limits<double>::infinity();  // the highest phase
    double first = 1;                                       // the phase after `last`
};

// One counted frame of the phase timer; answers whether the phase advanced.
inline bool count_phase(double& phase, double& timer, double length, PhaseWrap wrap) {
    if (timer < length) {
        timer += 1;
        return false;
    }
    timer = 0;
    phase += 1;
    if (phase > wrap.last) phase = wrap.first;
    return true;
}

}  // namespace game
