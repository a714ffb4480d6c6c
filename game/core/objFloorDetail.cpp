/*
 * Throws a debris fragment in a random direction and brings it to rest. The end step moves it
 * through the root class, then applies friction and spin; Desactivar turns to 1 at rest and stops
 * all of that. A resting fragment goes to the decal layer or waits for its timer.
 */
#include "core/objFloorDetail.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

objFloorDetail::objFloorDetail() {
    sprite_index = spr::sprFloorDetail;
}

void objFloorDetail::create() {
    objObject::create();
    alarm[0] = effect_lifetime();
    ground_frict = 0.4;
    double s = eng::random_range(2, 5);
    // The doubled range is 4 to 10, which the root's default v_max of 10 still lets through.
    if (percent_chance(10)) s *= 2;
    set_speed(*this, s, eng::random(360));
    Desactivar = 0;
    // With Quality 2 the cap is 30; one creation removes at most one old fragment.
    if (eng::Instance* oldest = oldest_over_cap(kIndex, 10 + 10 * global.Quality))
        eng::instance_destroy(oldest);
}

void objFloorDetail::endStep() {
    if (eng::eq(Desactivar, 0)) {
        objObject::endStep();
        if (!alive()) return;
    }
    if (eng::eq(Desactivar, 1)) return;
    if (eng::eq(vx, 0) && eng::eq(vy, 0)) {
        Desactivar = 1;
        // Without the decal layer a settled fragment simply lies there until its timer.
        if (eng::truthy(global.COMPRESS_DETAILS)) {
            settle_into_floor(*this, false);
            return;
        }
    }
    // Each axis slows alone, so the path bends: from (3, 1) at friction 0.4, vy is 0 after 3
    // frames and vx after 8.
    vx = approach(vx, 0, ground_frict);
    vy = approach(vy, 0, ground_frict);
    image_angle += eng::point_distance(0, 0, vx, vy);
    // Replaces the depth the root has just taken from the bottom edge, so fragments are not sorted
    // among standing things.
    depth = 180;
}

void objFloorDetail::alarmEvent(int n) {
    if (n == 0 || n == 10) eng::instance_destroy(this);
}

void objFloorDetail::fields(eng::Archive& a) {
    objObject::fields(a);
    a("ground_frict", ground_frict)("Desactivar", Desactivar);
}

}  // namespace game
