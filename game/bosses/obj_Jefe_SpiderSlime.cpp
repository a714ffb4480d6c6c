/*
 * Fits the phase-timer base to a boss that stands still and fires along random rows. Its create
 * sets the timing and the positions, and the base step then calls act while a player exists.
 */
#include "bosses/obj_Jefe_SpiderSlime.hpp"

#include "enemies/objBossSpikeTrail.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Jefe_SpiderSlime::create() {
    PhaseBoss::create();
    phase_max = 1;
    spawn_timer_max = 30;
    x = eng::room_width() / 2 - 9;
    y = eng::room_height() / 2 - 50;
    if (obj_Jugador* p = player()) p->y = eng::room_height() / 2 + 24;
}

void obj_Jefe_SpiderSlime::act(obj_Jugador&) {
    // With a limit of 30 and a reset to 0, thirty calls only count and the 31st fires.
    if (!count_then_act(spawn_timer_max, 0)) return;
    if (auto* t =
            eng::instance_create<objBossSpikeTrail>(kTrailX, eng::random_range(kTrailTop, kTrailBottom)))
        t->dir = 180;
    squash();
}

int obj_Jefe_SpiderSlime::blood() const {
    return eng::make_colour_rgb(251, 242, 54);
}
int obj_Jefe_SpiderSlime::splash_sprite() const {
    return spr::sprBossSplashBulb;
}

}  // namespace game
