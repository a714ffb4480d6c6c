// The Chain Slime's spiked ball: it sits on its `parent` and dies with it. On a co-op guest the host's
// messages place it.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_ChainSlimeChainBall : public eng::Instance {
public:
    TOWER_OBJECT(obj_ChainSlimeChainBall)

    void create() override;
    void step() override;
    void fields(eng::Archive& a) override;

    double parent = eng::noone;
    double Fuerza = 2;  // what a touch costs a local co-op companion: the main player's fixed cost
    std::string netid;
};

}  // namespace game
