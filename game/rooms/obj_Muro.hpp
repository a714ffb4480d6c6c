// A straight wall cell of a room's shell, turned by its angle (90: the left wall, -90: the right wall) and
// mirrored or stretched by its scales. While a player exists its creation stamps the matching cell of the
// wall sheet into the wall layer and removes the object; without a player it stays and is drawn as itself.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Muro : public eng::Instance {
public:
    TOWER_OBJECT(obj_Muro)
    void create() override;
};

}  // namespace game
