// The time-stop flash of the clock slime and the Shiftslime's death: a clock face at double size for one
// play of its animation; a player touching it is held still (the player's side).
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Enemy_ClockStop : public eng::Instance {
public:
    TOWER_OBJECT(obj_Enemy_ClockStop)

    void create() override;
    void animationEnd() override;
    void fields(eng::Archive& a) override;

    std::string netid;
};

}  // namespace game
