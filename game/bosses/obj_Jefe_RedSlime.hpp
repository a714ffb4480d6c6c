// The Red Slime (boss 5), a shooting charger: every 175 to 350 frames one of three fire attacks, with a
// squash and the fire sounds: a ring of 8 fireballs, the same ring turning counter-clockwise, or the
// warning of a fire wall, which 80 frames later sends five fireballs in across the arena from its left or
// right edge at fixed rows, wherever the boss stands. The wall's timer is the boss's own, so a Red Slime
// that dies in between sends no wall.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_RedSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_RedSlime)
    static constexpr int kWallTimer = 8;
    static constexpr double kWallDelay = 80;
    // The wall's arena coordinates: the two edges it enters from and its five rows.
    static constexpr double kWallLeft = 164, kWallRight = 460;
    static constexpr double kWallRows[5] = {108, 132, 156, 180, 204};

    void create() override;
    void alarmEvent(int n) override;

    void fire_ring(double turning);
    void wall_warning();
    void fire_wall();
};

// A boss fireball at (x, y) flying along `direction` and turning by `turning` degrees per frame through its
// turning window.
void boss_fireball(double x, double y, double direction, double turning);

}  // namespace game
