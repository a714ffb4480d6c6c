// A tile light or shadow caster of the room shell. It takes no part in the lighting: it removes itself in
// the frame it is made and draws nothing.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Block_Caster : public eng::Instance {
public:
    TOWER_OBJECT(obj_Block_Caster)
    void create() override;
    void draw() override {}
};

}  // namespace game
