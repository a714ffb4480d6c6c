/*
 * Times and picks the fire attacks of a charger through two alarms. The summon alarm draws one of
 * three attacks and rearms itself; the wall attack only shows its warning there and leaves the
 * fireballs to kWallTimer. Both rings and the wall build their shots through boss_fireball.
 */
#include "bosses/obj_Jefe_RedSlime.hpp"

#include "bosses/boss_sprites.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "engine/core/api.hpp"

namespace game {

void boss_fireball(double x, double y, double direction, double turning) {
    if (auto* f = eng::instance_create<obj_Jefe_Fuego>(x, y)) {
        // Set after the creation call, so the fireball's own create has already run and these
        // values replace what it left.
        f->Direction = direction;
        f->Velocidad_Direction = turning;
    }
}

void obj_Jefe_RedSlime::create() {
    ChargerBoss::create();
    Summon_Time = 350;
    // Half of Summon_Time plus a random half, written as literals here and again in alarmEvent; a
    // new period has to be entered in each place.
    alarm[ENEMY_ALARM_SUMMON] = 175 + eng::random(175);
}

void obj_Jefe_RedSlime::alarmEvent(int n) {
    if (n == kWallTimer) {
        fire_wall();
        return;
    }
    if (n != ENEMY_ALARM_SUMMON) {
        ChargerBoss::alarmEvent(n);
        return;
    }
    switch (int(eng::irandom(2))) {
        case 0:
            fire_ring(0);
            break;
        case 1:
            fire_ring(2);
            break;
        default:
            wall_warning();
            break;
    }
    play_fire_sounds();
    alarm[ENEMY_ALARM_SUMMON] = 175 + eng::random(175);
    xscale = yscale = 1.4;
}

void obj_Jefe_RedSlime::fire_ring(double turning) {
    for (int k = 0; k < 8; ++k) boss_fireball(x, y, k * 45, turning);
}

void obj_Jefe_RedSlime::wall_warning() {
    for (int k = 0; k < 8; ++k) {
        const double wx = x - 10 + eng::random(20);
        const double wy = y - 10 + eng::random(20);
        const double speed = 0.5 + eng::random(0.5);
        if (fx_Sprite* fx = create_effect(*this, wx, wy, spr::sprFireWallWarning, speed)) fx->depth = -1000;
    }
    // The delay of 80 is shorter than the 175 frames at least between attacks, so a wall enters
    // before the next attack is drawn.
    alarm[kWallTimer] = kWallDelay;
}

void obj_Jefe_RedSlime::fire_wall() {
    const bool from_left = eng::irandom(1) == 0;
    const double wx = from_left ? kWallLeft : kWallRight, dir = from_left ? 0 : 180;
    for (double row : kWallRows) {
        // Drawn per row, so neighbouring fireballs can curve toward or away from each other.
        const double turning = eng::choose({1.0, -1.0});
        boss_fireball(wx, row, dir, turning);
    }
}

}  // namespace game
