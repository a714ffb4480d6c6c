// A conveyor belt at a layout cell's centre: it carries what stands on it along its drawing angle (0 right,
// 90 up, 180 left, 270 down), which the layout cell turns it to.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_ConveyorBelt : public eng::Instance {
public:
    TOWER_OBJECT(obj_ConveyorBelt)
    void create() override;
};

}  // namespace game
