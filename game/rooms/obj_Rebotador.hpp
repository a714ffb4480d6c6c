// A bumper on a layout cell: the player's movement bounces off it; it has no behaviour of its own.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Rebotador : public eng::Instance {
public:
    TOWER_OBJECT(obj_Rebotador)
    void create() override;
};

}  // namespace game
