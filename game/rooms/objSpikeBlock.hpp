// A spike block: it moves itself from its layout cell's corner to the cell's centre, its home, from which it
// charges along its row or column at a player lined up with it.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objSpikeBlock : public eng::Instance {
public:
    TOWER_OBJECT(objSpikeBlock)
    void create() override;
    void fields(eng::Archive& a) override;

    double move = 0;  // 0 idle, 1 charging, 2 returning
    double dir = 0;   // direction of travel in degrees
    double sight = 10;
    double spd = 2;
};

}  // namespace game
