/*
 * One repeating alarm toggles a saved flag, and each step picks the sprite from it.
 */
#include "bosses/obj_Jefe_GlowSlime.hpp"

#include "assets.hpp"
#include "engine/store/archive.hpp"

namespace game {

void obj_Jefe_GlowSlime::create() {
    ChargerBoss::create();
    Regenerando = 0;
    alarm[kWindowTimer] = kWindow;
}

void obj_Jefe_GlowSlime::step() {
    ChargerBoss::step();
    if (!alive()) return;
    // Set after the base step, so this choice overrides a sprite chosen there.
    sprite_index = regenerating() ? spr::spr_Jefe_GlowSlime : spr::spr_Jefe_GlowSlime_Not;
}

void obj_Jefe_GlowSlime::alarmEvent(int n) {
    if (n != kWindowTimer) {
        ChargerBoss::alarmEvent(n);
        return;
    }
    // From 0 at creation, the flag turns 1 at frame 300, 0 at 600 and 1 at 900.
    Regenerando = regenerating() ? 0 : 1;
    alarm[kWindowTimer] = kWindow;
}

void obj_Jefe_GlowSlime::fields(eng::Archive& a) {
    ChargerBoss::fields(a);
    a("Regenerando", Regenerando);
}

}  // namespace game
