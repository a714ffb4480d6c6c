// The follow marker every enemy and boss makes for itself: it tells the camera that the room has enemies.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Seguido_Por_Camara : public eng::Instance {
public:
    TOWER_OBJECT(obj_Seguido_Por_Camara)
    // Follows its enemy; removes itself in its first Step after the enemy is gone.
    void step() override;
    void fields(eng::Archive& a) override;

    eng::InstanceId ID = eng::noone;
};

}  // namespace game
