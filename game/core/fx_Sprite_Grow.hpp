// A sprite at the centre of the view that grows and fades away (a special heart being used).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Sprite_Grow : public eng::Instance {
public:
    TOWER_OBJECT(fx_Sprite_Grow)

    void create() override;
    void step() override;
    // Sub-image 0, placed at the centre of the view as it stands when drawn.
    void draw() override;
};

}  // namespace game
