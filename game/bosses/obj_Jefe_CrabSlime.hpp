// The Crab Slime (boss 29), a walker of the charger family that never dashes: every 60 frames from its
// creation it throws one fireball toward the right that curves counter-clockwise through its turning
// window, with a squash and the fire sounds.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_CrabSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_CrabSlime)
    static constexpr double kPeriod = 60;

    void create() override;
    void alarmEvent(int n) override;
};

}  // namespace game
