/*
 * Alternates between teleporting and merely sounding each time its summon alarm fires, with
 * teleport_toggle remembering whose turn it is. Other alarms go to the charger base.
 */
#include "bosses/obj_Jefe_RealBlackSlime.hpp"

#include "assets.hpp"
#include "bosses/boss_teleport.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void obj_Jefe_RealBlackSlime::create() {
    ChargerBoss::create();
    alarm[ENEMY_ALARM_SUMMON] = kPeriod;
    teleport_toggle = 1;
}

void obj_Jefe_RealBlackSlime::alarmEvent(int n) {
    if (n != ENEMY_ALARM_SUMMON) {
        ChargerBoss::alarmEvent(n);
        return;
    }
    alarm[ENEMY_ALARM_SUMMON] = kPeriod;
    const bool teleports = eng::eq(teleport_toggle, 1);
    // Flipped before the search for a spot, so a failed search still uses up the turn and the next
    // try comes two firings, or 400 frames, later.
    teleport_toggle = teleports ? 0 : 1;
    double tx = 0, ty = 0;
    if (teleports && teleport_spot(*this, tx, ty)) {
        teleport_smoke(*this);
        // Checked once for the whole group: with 9 enemies counted, a draw of 8 may bring 17. The
        // spawns come before x and y change, which puts them at the old place.
        if (below_enemy_cap()) {
            const bool bats = eng::irandom(1) == 0;
            const int count = int(bats ? eng::irandom_range(5, 8) : eng::irandom_range(2, 3));
            for (int k = 0; k < count; ++k)
                if (parent_Enemigo* e = spawn(x, y, bats ? kBatJockey : kShadowSpawn)) e->no_drops = 1;
        }
        x = tx;
        y = ty;
    }
    eng::audio_play_sound(snd::sndUseItem, 0, false);
}

void obj_Jefe_RealBlackSlime::fields(eng::Archive& a) {
    ChargerBoss::fields(a);
    a("teleport_toggle", teleport_toggle);
}

}  // namespace game
