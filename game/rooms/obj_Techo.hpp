// The ceiling beyond a room's walls: an ordinary drawn object wearing the room's ceiling look for the life
// of the room.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Techo : public eng::Instance {
public:
    TOWER_OBJECT(obj_Techo)
    void create() override;
};

}  // namespace game
