// A layout marker for a point that would pull the player and lit bombs; it removes itself as soon as it is
// made, so the pull never acts.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Atractor : public eng::Instance {
public:
    TOWER_OBJECT(obj_Atractor)
    void create() override;
};

}  // namespace game
