// Spikes on a layout cell: a hazard that players and enemies walk onto, in one of four fixed looks (its
// frame).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Pinchos : public eng::Instance {
public:
    TOWER_OBJECT(obj_Pinchos)
    void create() override;
    // Whatever removes them: four smoke puffs about the cell's centre.
    void destroy() override;
};

}  // namespace game
