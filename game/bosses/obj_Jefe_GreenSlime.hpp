// The Green Slime (boss 4), a summoning charger: every 100 to 200 frames it brings a random basic enemy
// (ids 0 to 12) at full size that leaves nothing behind; once its timer finds 10 enemies alive it summons
// no more in that fight.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_GreenSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_GreenSlime)

    void create() override;
    void alarmEvent(int n) override;
};

}  // namespace game
