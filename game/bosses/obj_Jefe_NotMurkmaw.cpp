#include "bosses/obj_Jefe_NotMurkmaw.hpp"

#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"

namespace game {

void obj_Jefe_NotMurkmaw::opening() {
    control_Dungeon* d = dungeon();
    const double found = d ? d->Dungeon_Boss : -1;
    MurkmawKing::opening();
    // The floor's boss stays the decoy: a fight left by the pause menu's SAVE ME meets the decoy again, not
    // the king, whose death would be counted as a victory.
    if (d) d->Dungeon_Boss = found;
}

void obj_Jefe_NotMurkmaw::advance_phases() {
    if (eng::eq(Fase, 0)) enter_dashing();
    if (eng::eq(Fase, 1) && HP < Max_HP / 4) {
        Fase = 2;
        start_summons();
    }
}

void obj_Jefe_NotMurkmaw::destroy() {
    parent_Jefe::destroy();
    // Anything else alive (its sub-boss, a Charge Slime): it only vanishes.
    if (eng::instance_number(obj::parent_Enemigo) > 0) return;
    skeleton_destroy(boss_splash_sprite(charger_traits(object_index).splash));
}

}  // namespace game
