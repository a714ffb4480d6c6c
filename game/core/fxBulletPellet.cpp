/*
 * Step drives the whole life: it takes spp off the speed until nothing is left, then hands the
 * casing to settle_into_floor, which destroys it.
 */
#include "core/fxBulletPellet.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

fxBulletPellet::fxBulletPellet() {
    sprite_index = spr::sprBulletPellet;
    image_speed = 0;
}

void fxBulletPellet::create() {
    speed = 1;
    direction = eng::random(360);
    image_angle = eng::random(360);
    g = 5 + eng::random(20);
    // From a speed of 1 this gives roughly 10 to 100 frames of flight.
    spp = eng::random_range(0.01, 0.1);
}

void fxBulletPellet::step() {
    if (alarm[0] <= 0) alarm[0] = 10;
    speed -= spp;
    image_angle += g;
    depth = 179;
    // A casing stopped by the alarm also ends here, on its next Step.
    if (speed <= 0) {
        speed = 0;
        settle_into_floor(*this, false);
    }
}

void fxBulletPellet::alarmEvent(int n) {
    if (n == 0 && place_meeting(x, y, obj::parent_Solid)) speed = 0;
}

void fxBulletPellet::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("g", g)("spp", spp);
}

}  // namespace game
