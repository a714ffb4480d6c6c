// The boss's portrait in the boss introduction room.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class transicion_Jefe : public eng::Instance {
public:
    TOWER_OBJECT(transicion_Jefe)
    // The portrait of the floor's boss, animated at 0.2.
    void create() override;
};

}  // namespace game
