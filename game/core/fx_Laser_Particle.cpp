/*
 * Ends at its timer or after one pass of its animation, whichever comes first, and points the way
 * it flies.
 */
#include "core/fx_Laser_Particle.hpp"

#include "assets.hpp"
#include "engine/core/api.hpp"

namespace game {

fx_Laser_Particle::fx_Laser_Particle() {
    sprite_index = spr::sprFxLaserParticle;
    image_speed = 0.5;
}

void fx_Laser_Particle::create() {
    alarm[0] = 20 + eng::random(60);
    direction = eng::random(360);
    image_angle = direction;
    speed = eng::random(2);
    // The two scales are drawn separately, so sparks come out stretched as well as large or small.
    image_xscale = eng::random(1);
    image_yscale = eng::random(1);
    image_alpha = 0.5 + eng::random(0.5);
}

void fx_Laser_Particle::alarmEvent(int n) {
    if (n == 0) eng::instance_destroy(this);
}

void fx_Laser_Particle::animationEnd() {
    eng::instance_destroy(this);
}

}  // namespace game
