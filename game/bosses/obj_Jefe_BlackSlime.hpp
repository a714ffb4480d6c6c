// The Gray Slime (boss 1), the plainest charger: every 150 frames from its creation it raises a ring of
// floor spikes around itself or brings down a shower of falling rocks, one or the other by chance.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_BlackSlime : public ChargerBoss {
public:
    TOWER_OBJECT(obj_Jefe_BlackSlime)
    static constexpr int kHazardTimer = 8;
    static constexpr double kHazardPeriod = 150;

    void create() override;
    void alarmEvent(int n) override;

    // The two hazards: 10 to 16 floor spikes within about 32 pixels, or 10 to 16 rocks within about 64,
    // on the 24-pixel lattice.
    void floor_spikes();
    void falling_rocks();
};

}  // namespace game
