#include "bosses/obj_Jefe_SuperSlime.hpp"

#include "core/helpers.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"

namespace game {

void obj_Jefe_SuperSlime::create() {
    JumpBoss::create();
    image_speed = 0.2;
    Velocidad_Max = 3;
}

void obj_Jefe_SuperSlime::jump_start() {
    // The enemies are counted once, before the calls: with 8 standing, three more may come.
    if (chance(50) && eng::instance_number(obj::parent_Enemigo) < kCallCap) {
        const int calls = int(eng::irandom_range(1, 3));
        for (int k = 0; k < calls; ++k) {
            const double id = eng::choose({3.0, 4.0});
            if (parent_Enemigo* e = spawn(x, y, id)) e->no_drops = 1;
        }
    }
    alarm[kAlarmJump] = 100 + eng::random(200);
}

}  // namespace game
