// A mini copy of the player, made by the items 280 to 284 and 296, one for each such item held.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_LittleMe : public eng::Instance {
public:
    TOWER_OBJECT(obj_LittleMe)

    void fields(eng::Archive& a) override;

    double ID = -1;         // the item whose mini this is
    double shootRate = 60;  // frames between its shots
    std::string shootDirection;
    // The kind of its shots.
    double ghost_bullets = 0, pierce_bullets = 0, lazer = 0, shurikens = 0, rockets = 0;
};

}  // namespace game
