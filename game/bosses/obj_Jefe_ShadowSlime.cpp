/*
 * Uses one alarm to darken the room once and another to teleport again and again, passing the rest
 * to the charger base.
 */
#include "bosses/obj_Jefe_ShadowSlime.hpp"

#include "bosses/boss_teleport.hpp"
#include "core/control_Ambiental.hpp"
#include "engine/core/api.hpp"

namespace game {

void obj_Jefe_ShadowSlime::create() {
    ChargerBoss::create();
    alarm[kDarknessTimer] = kDarknessDelay;
    alarm[ENEMY_ALARM_SUMMON] = kPeriod;
}

void obj_Jefe_ShadowSlime::alarmEvent(int n) {
    if (n == kDarknessTimer) {
        // A room without an ambient layer stays as it is.
        eng::with<control_Ambiental>([](control_Ambiental& a) { a.Alpha = kDarkness; });
        return;
    }
    if (n != ENEMY_ALARM_SUMMON) {
        ChargerBoss::alarmEvent(n);
        return;
    }
    // Rearmed before the search, so a failed one only skips this jump and the next try comes 200
    // frames later.
    alarm[ENEMY_ALARM_SUMMON] = kPeriod;
    double tx = 0, ty = 0;
    if (!teleport_spot(*this, tx, ty)) return;
    teleport_smoke(*this);
    x = tx;
    y = ty;
}

}  // namespace game
