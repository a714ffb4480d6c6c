// A drifting afterimage (the scythe shot's) that fades by a random amount every frame.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Sprite_Alpha : public eng::Instance {
public:
    TOWER_OBJECT(fx_Sprite_Alpha)

    fx_Sprite_Alpha();
    void create() override;
    void step() override;
    void alarmEvent(int n) override;
};

}  // namespace game
