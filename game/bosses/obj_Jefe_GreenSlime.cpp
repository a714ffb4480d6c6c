#include "bosses/obj_Jefe_GreenSlime.hpp"

#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"

namespace game {

void obj_Jefe_GreenSlime::create() {
    ChargerBoss::create();
    Summon_Time = 200;
    alarm[ENEMY_ALARM_SUMMON] = 100 + eng::random(100);
}

void obj_Jefe_GreenSlime::alarmEvent(int n) {
    if (n != ENEMY_ALARM_SUMMON) {
        ChargerBoss::alarmEvent(n);
        return;
    }
    // At the cap the timer is not armed again: no more summons in this fight.
    if (!below_enemy_cap()) return;
    const double id = eng::irandom(get_enemy(0, ENEMY_COUNT));
    if (parent_Enemigo* e = enemy_create(x, y, id)) e->no_drops = 1;
    alarm[ENEMY_ALARM_SUMMON] = 100 + eng::random(100);
    xscale = yscale = 1.4;
}

}  // namespace game
