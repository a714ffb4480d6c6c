// Ice on a layout cell: the player's movement slides on it; it has no behaviour of its own.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Hielo : public eng::Instance {
public:
    TOWER_OBJECT(obj_Hielo)
    void create() override;
};

}  // namespace game
