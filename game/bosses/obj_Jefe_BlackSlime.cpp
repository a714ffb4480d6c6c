/*
 * Adds a hazard alarm that rearms itself to the charger, while other alarms pass through to the
 * base class. Each firing picks one of two scatter attacks, and both roll a count and then random
 * spots around the boss, snapped to a common grid.
 */
#include "bosses/obj_Jefe_BlackSlime.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/effects.hpp"
#include "enemies/objFallingRock.hpp"
#include "engine/core/api.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"

namespace game {

namespace {

// Rounds to the nearest multiple of 24: 100 becomes 96 and 110 becomes 120. Snapping can move a
// spot up to 12 pixels per axis.
double lattice(double v) {
    return std::round(v / 24) * 24;
}

}  // namespace

void obj_Jefe_BlackSlime::create() {
    ChargerBoss::create();
    alarm[kHazardTimer] = kHazardPeriod;
}

void obj_Jefe_BlackSlime::alarmEvent(int n) {
    if (n != kHazardTimer) {
        ChargerBoss::alarmEvent(n);
        return;
    }
    // The hazard comes every 150 frames whatever the freeze and the room transition do.
    alarm[kHazardTimer] = kHazardPeriod;
    if (eng::irandom(1) == 0)
        floor_spikes();
    else
        falling_rocks();
}

void obj_Jefe_BlackSlime::floor_spikes() {
    const int n = int(eng::irandom_range(10, 16));
    // A rejected spot still uses up its turn, so fewer than n spikes may appear, and two rolls can
    // land on the same point.
    for (int k = 0; k < n; ++k) {
        const double sx = lattice(x - 32 + eng::random(64));
        const double sy = lattice(y - 32 + eng::random(64));
        // A spot where the slime itself would not fit (a wall) gets no spike.
        if (!place_free(sx, sy) || place_meeting(sx, sy, obj::parent_Solid)) continue;
        eng::Instance* spike = lay_floor_spike(sx, sy, 20, false);
        const double puff_speed = 0.2 + eng::random(0.5);
        if (spike) create_effect(*spike, sx, sy, spr::sprFxSmoke, puff_speed);
    }
}

void obj_Jefe_BlackSlime::falling_rocks() {
    const int n = int(eng::irandom_range(10, 16));
    for (int k = 0; k < n; ++k) {
        const double rx = lattice(x - 64 + eng::random(128));
        const double ry = lattice(y - 64 + eng::random(128));
        // Each rock gets its own extra 0 to 100 on y2, so one shower's rocks differ.
        const double lower = eng::random(100);
        if (auto* rock = eng::instance_create<objFallingRock>(rx, ry)) rock->y2 += lower;
    }
}

}  // namespace game
