#include "bosses/objJefeCreep.hpp"

#include "bosses/spawn_boss.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"

namespace game {

void objJefeCreep::create() {
    ChargerBoss::create();
    Summon_Time = 200;
    alarm[ENEMY_ALARM_SUMMON] = 100 + eng::random(100);
}

void objJefeCreep::alarmEvent(int n) {
    if (n != ENEMY_ALARM_SUMMON) {
        ChargerBoss::alarmEvent(n);
        return;
    }
    // At the cap the timer is not armed again: no more summons in this fight.
    if (!below_enemy_cap()) return;
    if (eng::instance_number(obj::parent_Jefe) < 2 && !is_miniboss()) {
        spawn_boss(x, y, kGraySlime);
        alarm[ENEMY_ALARM_SUMMON] = 100 + eng::random(100);
        return;
    }
    enemy_create(x, y, kChainSlime);
    alarm[ENEMY_ALARM_SUMMON] = 100 + eng::random(100);
    xscale = yscale = 1.4;
}

}  // namespace game
