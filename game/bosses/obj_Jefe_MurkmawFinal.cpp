#include "bosses/obj_Jefe_MurkmawFinal.hpp"

#include "bosses/spawn_boss.hpp"
#include "engine/core/api.hpp"

namespace game {

void FinalMurkmawForm::late_opening() {
    Ghosts = 1;
    // Full bosses at the king's own place; the floor's boss id stays the king's.
    for (int k = 0; k < 2; ++k) spawn_boss(x, y, opening_boss(k));
}

void FinalMurkmawForm::advance_phases() {
    if (eng::eq(Fase, 0) && (eng::instance_number(obj::parent_Enemigo) < 2 || HP < Max_HP * 3 / 4))
        enter_dashing();
    if (eng::eq(Fase, 1) && HP < Max_HP / 2) {
        Fase = 2;
        start_summons();
    }
    if (eng::eq(Fase, 2) && HP < Max_HP / 4) {
        Fase = 3;
        alarm[ENEMY_ALARM_SUMMON] = -1;
        if (eng::eq(Ghosts, 1)) {
            HP = Max_HP / 2;
            Ghosts = 0;
            for (int k = 0; k < 2; ++k) spawn_boss(x, y, kGhostMurkmaw);
        }
    }
}

}  // namespace game
