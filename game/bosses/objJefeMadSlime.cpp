#include "bosses/objJefeMadSlime.hpp"

#include "enemies/enemy_spawn.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void objJefeMadSlime::create() {
    JumpBoss::create();
    image_speed = 0.3;
    Velocidad_Max = 2;
    saltos_consecutivos = 0;
}

void objJefeMadSlime::jump_start() {
    alarm[kAlarmJump] = kSeriesRest;
    // A fresh choice at each jump: counts 0 to 2 always go on, 3 goes on by half, 4 ends the series.
    if (saltos_consecutivos < eng::choose({3.0, 4.0})) {
        alarm[kAlarmJump] = kSeriesGap;
        saltos_consecutivos += 1;
    } else {
        saltos_consecutivos = 0;
    }
    if (eng::instance_number(obj::parent_Enemigo) < kLittleSlimeCap) enemy_create(x, y, kLittleSlime);
}

void objJefeMadSlime::fields(eng::Archive& a) {
    JumpBoss::fields(a);
    a("saltos_consecutivos", saltos_consecutivos);
}

}  // namespace game
