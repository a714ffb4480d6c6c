/*
 * Runs a moving point across the room and, from an alarm that rearms itself, drops a spike and a
 * puff of smoke wherever the point has reached. Distance between spikes is spd times timer: 5
 * times 5, or 25 pixels, at the defaults.
 */
#include "enemies/objBossSpikeTrail.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"

namespace game {

void objBossSpikeTrail::create() {
    timer = 5;
    dir = 0;
    spd = 5;
    hit_enemies = 0;
    // This first wait uses the timer set above; a timer changed after creation counts from the
    // next rearming.
    alarm[0] = timer;
}

void objBossSpikeTrail::alarmEvent(int n) {
    if (n != 0) return;
    alarm[0] = timer;
    lay_floor_spike(x, y, 20, eng::truthy(hit_enemies));
    if (fx_Sprite* s = create_effect(*this, x, y, spr::sprFxSmoke, 0.5)) {
        double size = eng::random_range(0.2, 0.7);
        s->image_xscale = size;
        s->image_yscale = size;
    }
}

void objBossSpikeTrail::step() {
    x = x + eng::dcos(dir) * spd;
    // Subtracted because y grows downwards while dir turns anticlockwise, so 90 runs up the
    // screen.
    y = y - eng::dsin(dir) * spd;
}

void objBossSpikeTrail::outsideRoom() {
    eng::instance_destroy(this);
}

void objBossSpikeTrail::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("timer", timer)("dir", dir)("spd", spd)("hit_enemies", hit_enemies);
}

}  // namespace game
