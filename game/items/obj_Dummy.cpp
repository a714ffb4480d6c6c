/*
 * Holds the decoy on one still frame until its life alarm destroys it, which in turn sets off the
 * smoke in the destroy event.
 */
#include "items/obj_Dummy.hpp"

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"

namespace game {

void obj_Dummy::create() {
    sprite_index = spr::sprDummy;
    image_index = 0;
    image_speed = 0;
    alarm[kAlarmLife] = 250;
}

void obj_Dummy::step() {
    depth = -y;
    // 1. A pause holds every running timer.
    if (!eng::truthy(global.Pausado)) return;
    // Adding one cancels the frame's countdown, so 250 stays 250 through a pause; timers at zero
    // or below are idle and must stay so.
    for (int k = 0; k <= 10; ++k)
        if (alarm[k] > 0) alarm[k] = alarm[k] + 1;
}

void obj_Dummy::alarmEvent(int n) {
    if (n == kAlarmLife) eng::instance_destroy(this);
}

void obj_Dummy::destroy() {
    // 2. Four puffs of either smoke.
    for (int k = 0; k < 4; ++k) {
        const double px = x + eng::random_range(-8, 8);
        const double py = y + eng::random_range(-8, 8);
        // irandom(1) gives 0 or 1, so each sprite has an even chance.
        const int sprite = eng::irandom(1) < 0.5 ? spr::sprFxSmoke : spr::sprFxSmoke2;
        create_effect(*this, px, py, sprite, eng::random_range(0.1, 0.4));
    }
}

obj_Dummy* make_decoy(double x, double y) {
    return dynamic_cast<obj_Dummy*>(create_if_known(x, y, obj::obj_Dummy));
}

}  // namespace game
