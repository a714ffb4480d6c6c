// Floor spikes at a layout cell's centre: created sunk and harmless, they rise for 30 frames after every 120.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Pinchos_Suelo : public eng::Instance {
public:
    TOWER_OBJECT(obj_Pinchos_Suelo)
    void create() override;
    void fields(eng::Archive& a) override;

    double Abierto = 0;                   // 0 sunk, 1 raised
    double Damage = 0;                    // 1 while touching them hurts
    double hit_enemies = 0;               // 1 for spikes of the player's own spike trail
    double destroy_on_animation_end = 0;  // 1 for short-lived spikes that vanish once fully raised
};

}  // namespace game
