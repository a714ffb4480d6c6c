// A warp pad at a layout cell's centre: its frame is its identity (0 pairs with 1, 2 with 3); it sends what
// steps on it to its partner.
#pragma once
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objWarpBlock : public eng::Instance {
public:
    TOWER_OBJECT(objWarpBlock)
    void create() override;
    void fields(eng::Archive& a) override;

    std::vector<double> targets;  // ids of the instances this pad ignores until its timer empties the list
};

}  // namespace game
