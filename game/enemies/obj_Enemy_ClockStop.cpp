/*
 * Shows an effect that lives for one pass of its sprite: the end of the animation destroys it,
 * with no timer involved.
 */
#include "enemies/obj_Enemy_ClockStop.hpp"

#include "assets.hpp"
#include "core/net.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void obj_Enemy_ClockStop::create() {
    sprite_index = spr::sprClockStop;
    image_xscale = 2;
    image_yscale = 2;
    // Lower depths draw in front, so the extra 50 lifts it over things at the same y that use -y.
    depth = -double(y) - 50;
    netid = network_generate_id();
}

void obj_Enemy_ClockStop::animationEnd() {
    eng::instance_destroy(this);
}

void obj_Enemy_ClockStop::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("netid", netid);
}

}  // namespace game
