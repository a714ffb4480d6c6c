/*
 * Adds a repeating snake alarm and a health-based walking speed to the charger base.
 */
#include "bosses/obj_Jefe_YellowSlime.hpp"

#include "core/helpers.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"

namespace game {

void obj_Jefe_YellowSlime::create() {
    ChargerBoss::create();
    // Follows the base create so that the zero is what remains.
    Fuerza = 0;
    alarm[kSnakeTimer] = kSnakePeriod;
}

void obj_Jefe_YellowSlime::alarmEvent(int n) {
    if (n != kSnakeTimer) {
        ChargerBoss::alarmEvent(n);
        return;
    }
    alarm[kSnakeTimer] = kSnakePeriod;
    if (chance(25) && below_enemy_cap())
        if (parent_Enemigo* s = spawn(x, y, kSnake)) s->no_drops = 1;
}

double obj_Jefe_YellowSlime::walk_intent() const {
    // A Max_HP of 0 counts as full health, avoiding the division. At 25 of 100 the result is 1.5 +
    // 1.5 * 0.75 = 2.625.
    const double health = Max_HP != 0 ? HP / Max_HP : 1;
    return 1.5 + 1.5 * (1 - health);
}

}  // namespace game
