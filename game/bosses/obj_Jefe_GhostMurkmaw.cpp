/*
 * Loads the summon fields with a Bouncyslime and adds facing to the charge behaviour.
 */
#include "bosses/obj_Jefe_GhostMurkmaw.hpp"

#include "engine/core/api.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Jefe_GhostMurkmaw::create() {
    ChargerBoss::create();
    Summoner = kBouncyslime;
    Summon_Time = 180;
    alarm[ENEMY_ALARM_SUMMON] = 90 + eng::random(90);
}

// Calls objEntity's endStep directly, so the charge behaviour has to be run explicitly here.
void obj_Jefe_GhostMurkmaw::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    if (!skeleton_guarded())
        if (obj_Jugador* p = player()) image_xscale = p->x < x ? 1 : -1;
    charge_behaviour();
}

}  // namespace game
