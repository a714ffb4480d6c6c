// A floor decal (blood splats, stains). Outside the arcade arena it settles into the floor-decal layer one
// frame after it is made; in the arena it lives as an instance until its timer.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Sprite_Persistent : public eng::Instance {
public:
    TOWER_OBJECT(fx_Sprite_Persistent)

    fx_Sprite_Persistent() { image_speed = 0; }  // a mark on the floor stays on the frame it was given
    void create() override;
    void alarmEvent(int n) override;
};

}  // namespace game
