// A spiked ball sitting on a block at a layout cell's centre: drawn at full size, it hurts through a mask
// scaled by 0.75 at its creation and by 0.6 from its first drawing on.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_BallBlock : public eng::Instance {
public:
    TOWER_OBJECT(obj_BallBlock)
    void create() override;
    void draw() override;
};

}  // namespace game
