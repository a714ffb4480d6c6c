/*
 * Draws itself through its own event so that a pause can hide it.
 */
#include "core/fx_Sprite.hpp"

#include "core/effects.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"

namespace game {

void fx_Sprite::create() {
    // This timer still ends an effect whose image_speed is 0 and whose animation therefore never
    // finishes.
    alarm[0] = effect_lifetime();
}

void fx_Sprite::alarmEvent(int n) {
    if (n == 0) eng::instance_destroy(this);
}

void fx_Sprite::animationEnd() {
    eng::instance_destroy(this);
}

void fx_Sprite::draw() {
    if (!eng::truthy(global.Pausado)) eng::draw_self_now(*this);
}

void fx_Sprite::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("vx", vx)("vy", vy);
}

}  // namespace game
