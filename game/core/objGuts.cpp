/*
 * Sets up a gib with a random sub-image and a limited life; movement and drawing are left to the
 * root class.
 */
#include "core/objGuts.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

objGuts::objGuts() {
    sprite_index = spr::sprGuts;
}

void objGuts::create() {
    objObject::create();
    // The root's create has set image_speed to 0, so the sub-image picked here stays.
    image_index = eng::irandom(image_number() - 1);
    alarm[0] = effect_lifetime();
    // Quality 0 gives a cap of 10, and each step of Quality adds 10.
    if (eng::Instance* oldest = oldest_over_cap(kIndex, 10 + 10 * global.Quality))
        eng::instance_destroy(oldest);
}

void objGuts::alarmEvent(int n) {
    if (n == 0) eng::instance_destroy(this);
}

void objGuts::fields(eng::Archive& a) {
    objObject::fields(a);
    a("blood_colour", blood_colour);
}

}  // namespace game
