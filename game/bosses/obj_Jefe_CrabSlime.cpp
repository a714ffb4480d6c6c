/*
 * Uses the summon alarm as a fire timer, handing other alarms to the charger base.
 */
#include "bosses/obj_Jefe_CrabSlime.hpp"

#include "bosses/obj_Jefe_RedSlime.hpp"

namespace game {

void obj_Jefe_CrabSlime::create() {
    ChargerBoss::create();
    alarm[ENEMY_ALARM_SUMMON] = kPeriod;
}

void obj_Jefe_CrabSlime::alarmEvent(int n) {
    if (n != ENEMY_ALARM_SUMMON) {
        ChargerBoss::alarmEvent(n);
        return;
    }
    boss_fireball(x, y, 0, 2);
    play_fire_sounds();
    // An alarm fires once, so without this the fireballs would stop.
    alarm[ENEMY_ALARM_SUMMON] = kPeriod;
    xscale = yscale = 1.4;
}

}  // namespace game
