// A spark thrown off a laser's end point in a random direction, size and opacity.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Laser_Particle : public eng::Instance {
public:
    TOWER_OBJECT(fx_Laser_Particle)

    fx_Laser_Particle();
    void create() override;
    void alarmEvent(int n) override;
    void animationEnd() override;
};

}  // namespace game
