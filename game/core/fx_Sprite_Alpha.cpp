/*
 * Holds one sub-image and drifts in a random direction while it fades.
 */
#include "core/fx_Sprite_Alpha.hpp"

#include "core/effects.hpp"
#include "engine/core/api.hpp"

namespace game {

fx_Sprite_Alpha::fx_Sprite_Alpha() {
    image_speed = 0;
}

void fx_Sprite_Alpha::create() {
    alarm[0] = effect_lifetime();
    direction = eng::random(360);
    speed = 0.5 + eng::random(0.5);
}

void fx_Sprite_Alpha::step() {
    // The loss averages 0.05, so full opacity lasts about 20 steps, well before the timer's
    // minimum of 180.
    image_alpha -= eng::random(0.1);
    if (image_alpha <= 0) eng::instance_destroy(this);
}

void fx_Sprite_Alpha::alarmEvent(int n) {
    if (n == 0) eng::instance_destroy(this);
}

}  // namespace game
